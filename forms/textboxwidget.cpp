#include "forms/textboxwidget.h"

#include "codepage/cp1252.h"
#include "forms/accessible.h"
#include "forms/controls.h"
#include "forms/fatal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include <optional>

namespace forms {

namespace {

// The code KeyPress sees for a key, or none for keys that are not characters (arrows, Tab,
// shortcuts).
std::optional<qint16> keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAsciiEnter;
    case Qt::Key_Backspace:
        return KeyAsciiBackspace;
    case Qt::Key_Escape:
        return KeyAsciiEscape;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    return static_cast<qint16>(mervane::cp1252::codeOf(text.at(0)));
}

// The key that types the character of a code a KeyPress handler put in place of another.
QKeyEvent replacementKey(const QKeyEvent& original, qint16 code) {
    switch (code) {
    case KeyAsciiEnter:
        return QKeyEvent(original.type(), Qt::Key_Return, Qt::NoModifier);
    case KeyAsciiBackspace:
        return QKeyEvent(original.type(), Qt::Key_Backspace, Qt::NoModifier);
    case KeyAsciiEscape:
        return QKeyEvent(original.type(), Qt::Key_Escape, Qt::NoModifier);
    default:
        return QKeyEvent(original.type(), Qt::Key_unknown, Qt::NoModifier,
                         QString(mervane::cp1252::charOf(code)));
    }
}

// Reasons that say the window or a popup menu took the focus away for a while, not that the
// player left the field.
bool isPassing(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// The field that has had GotFocus without LostFocus since: the one that gets the focus back
// when the window is activated again or a popup closes.
QPointer<TextBoxWidget>& fieldWithFocus() {
    static QPointer<TextBoxWidget> field;
    return field;
}

} // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    installAccessibility();
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<qint16> code = keyAsciiOf(*event);
    if (!code || !keyPressed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    qint16 keyAscii = *code;
    runHandler([&] { keyPressed(keyAscii); });
    if (keyAscii == *code) {
        QLineEdit::keyPressEvent(event);
    } else if (keyAscii > 0 && keyAscii <= 255) {
        QKeyEvent replaced = replacementKey(*event, keyAscii);
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
    } else {
        // 0 cancels the key; codes outside the code page have no character to type.
        event->accept();
    }
}

void TextBoxWidget::focusInEvent(QFocusEvent* event) {
    QPointer<TextBoxWidget>& current = fieldWithFocus();
    const bool gained = !isPassing(event->reason()) || current != this;
    // Before the line edit selects its text on Tab.
    if (gained)
        reportFocusEarly(this);
    QLineEdit::focusInEvent(event);
    if (!gained)
        return;
    current = this;
    runHandler(focusGained);
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isPassing(event->reason()))
        return;
    QPointer<TextBoxWidget>& current = fieldWithFocus();
    if (current == this)
        current = nullptr;
    runHandler(focusLost);
}

} // namespace forms
