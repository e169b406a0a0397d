#include "forms/controls.h"

#include "codepage/cp1252.h"
#include "forms/accessible.h"
#include "forms/fatal.h"
#include "forms/singleline.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

#include <algorithm>
#include <limits>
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

// The field of a window that has had GotFocus without LostFocus since: the one that gets the
// focus back when the window is activated again or a popup closes. Kept by the window.
constexpr char FieldWithFocus[] = "formsFieldWithFocus";

QObject* fieldWithFocus(const QWidget& field) {
    return field.window()->property(FieldWithFocus).value<QPointer<QObject>>().data();
}

void setFieldWithFocus(QWidget& field, QObject* focused) {
    field.window()->setProperty(FieldWithFocus, QVariant::fromValue(QPointer<QObject>(focused)));
}

// The framework's longest text: a 16-bit length.
constexpr int MaxLength = std::numeric_limits<qint16>::max();

} // namespace

TextBox::TextBox(QWidget* parent) : Windowed(parent) {
    makeAccessible(*this);
    setFrame(false);
    QLineEdit::setMaxLength(MaxLength);
    setValidator(new SingleLineValidator(this));
}

void TextBox::setText(const QString& text) {
    QLineEdit::setText(text);
    // The framework puts the caret at the start of a text the program sets, so a field the
    // player is not in shows its text from the beginning (a long title is cut at its end, not at
    // its start). A field being typed in keeps the caret at the end, where typing goes on.
    if (!hasFocus())
        setCursorPosition(0);
}

int TextBox::selStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start) {
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

int TextBox::selLength() const {
    return int(selectedText().size());
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    const int clamped = std::clamp(length, 0, int(text().size()) - start);
    if (clamped == 0)
        setCursorPosition(start);
    else
        setSelection(start, clamped);
}

void TextBox::setMaxLength(int length) {
    QLineEdit::setMaxLength(length <= 0 ? MaxLength : std::min(length, MaxLength));
}

void TextBox::setAlignment(Qt::Alignment alignment) {
    QLineEdit::setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const std::optional<qint16> code = keyAsciiOf(*event);
    if (!code || !keyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    qint16 keyAscii = *code;
    runHandler([&] { keyPress(keyAscii); });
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

void TextBox::focusInEvent(QFocusEvent* event) {
    const bool gained = !isPassing(event->reason()) || fieldWithFocus(*this) != this;
    // Before the line edit selects its text on Tab.
    if (gained)
        reportFocusEarly(this);
    QLineEdit::focusInEvent(event);
    if (!gained)
        return;
    setFieldWithFocus(*this, this);
    runHandler(gotFocus);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isPassing(event->reason()))
        return;
    if (fieldWithFocus(*this) == this)
        setFieldWithFocus(*this, nullptr);
    runHandler(lostFocus);
}

} // namespace forms
