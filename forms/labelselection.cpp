#include "forms/labelselection.h"

#include "forms/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace forms {

LabelSelection::LabelSelection(Label& label, QString copyText)
    : m_label(label), m_copyText(std::move(copyText)) {
    qApp->installEventFilter(this);
}

LabelSelection::~LabelSelection() {
    qApp->removeEventFilter(this);
}

QString LabelSelection::selectedText() const {
    return m_label.caption().mid(start(), end() - start());
}

void LabelSelection::select(int anchor, int cursor) {
    const auto size = static_cast<int>(m_label.caption().size());
    anchor = std::clamp(anchor, 0, size);
    cursor = std::clamp(cursor, 0, size);
    if (anchor == m_anchor && cursor == m_cursor)
        return;
    m_anchor = anchor;
    m_cursor = cursor;
    m_label.selectionChanged();
    if (!isEmpty())
        followFieldSelections();
    // As on any X11 desktop, what is selected can be pasted with the middle button.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!isEmpty() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void LabelSelection::followFieldSelections() {
    // The copy keys copy what the player selected last: a selection made in a field after this
    // one replaces it, as a new selection does on any desktop.
    QWidget* client = m_label.container();
    if (m_followingFields || client == nullptr)
        return;
    m_followingFields = true;
    for (QLineEdit* field : client->window()->findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            if (field->hasSelectedText())
                clear();
        });
    }
}

void LabelSelection::clear() {
    select(0, 0);
}

void LabelSelection::mouseDown(QPoint at, bool doubleClick) {
    // Label::selectAll() comes this way with a null point, so the point must stay unused here.
    if (doubleClick) {
        select(0, static_cast<int>(m_label.caption().size()));
        return;
    }
    const int position = m_label.cursorAt(at);
    select(position, position);
}

void LabelSelection::mouseDrag(QPoint at) {
    // The anchor stays where the press put it: pressed at 6 and dragged to 2, the range runs
    // backwards.
    select(m_anchor, m_label.cursorAt(at));
}

void LabelSelection::contextMenu(QPoint globalPos) {
    auto* menu = new QMenu(m_label.container());
    // popup() returns at once, so the menu has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_copyText, [this] { copy(m_label.caption()); });
    menu->popup(globalPos);
}

void LabelSelection::copy(const QString& text) const {
    QGuiApplication::clipboard()->setText(text);
}

bool LabelSelection::eventFilter(QObject* watched, QEvent* event) {
    if (isEmpty() || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* client = m_label.container();
    if (client == nullptr || widget->window() != client->window())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const bool onLabel =
            widget == client && m_label.pixelRect().contains(press->position().toPoint());
        if (!onLabel)
            clear();
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Selected still, the caption is what the player selected last, whatever the focused
        // field shows selected from before.
        copy(selectedText());
        return true;
    }
    return false;
}

} // namespace forms
