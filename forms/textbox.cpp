#include "forms/controls.h"

#include "forms/singleline.h"
#include "forms/textboxwidget.h"

#include <algorithm>

namespace forms {

namespace {

TextBoxWidget* edit(const WindowedControl& control) {
    return static_cast<TextBoxWidget*>(control.widget());
}

} // namespace

TextBox::TextBox(Container& parent) : WindowedControl(new TextBoxWidget(clientOf(parent))) {
    TextBoxWidget* w = edit(*this);
    w->setFrame(false);
    w->setMaxLength(Int16Max);
    w->setValidator(new SingleLineValidator(w));
    w->keyPressed = [this](qint16& keyAscii) {
        if (keyPress)
            keyPress(keyAscii);
    };
    w->focusGained = [this] {
        if (gotFocus)
            gotFocus();
    };
    w->focusLost = [this] {
        if (lostFocus)
            lostFocus();
    };
}

QString TextBox::text() const {
    const TextBoxWidget* w = edit(*this);
    return w ? w->text() : QString();
}

void TextBox::setText(const QString& text) {
    TextBoxWidget* w = edit(*this);
    if (w == nullptr)
        return;
    w->setText(text);
    // The framework puts the caret at the start of a text the program sets, so a field the
    // player is not in shows its text from the beginning (a long title is cut at its end, not at
    // its start). A field being typed in keeps the caret at the end, where typing goes on.
    if (!w->hasFocus())
        w->setCursorPosition(0);
}

int TextBox::selStart() const {
    const TextBoxWidget* w = edit(*this);
    if (w == nullptr)
        return 0;
    return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}

void TextBox::setSelStart(int start) {
    if (TextBoxWidget* w = edit(*this))
        w->setCursorPosition(std::clamp(start, 0, int(w->text().size())));
}

int TextBox::selLength() const {
    const TextBoxWidget* w = edit(*this);
    return w ? int(w->selectedText().size()) : 0;
}

void TextBox::setSelLength(int length) {
    TextBoxWidget* w = edit(*this);
    if (w == nullptr)
        return;
    const int start = selStart();
    const int clamped = std::clamp(length, 0, int(w->text().size()) - start);
    if (clamped == 0)
        w->setCursorPosition(start);
    else
        w->setSelection(start, clamped);
}

void TextBox::setMaxLength(int length) {
    if (TextBoxWidget* w = edit(*this))
        w->setMaxLength(length <= 0 ? Int16Max : std::min<int>(length, Int16Max));
}

void TextBox::setAlignment(Qt::Alignment alignment) {
    if (TextBoxWidget* w = edit(*this))
        w->setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TextBox::setBorder(bool border) {
    if (TextBoxWidget* w = edit(*this))
        w->setFrame(border);
}

} // namespace forms
