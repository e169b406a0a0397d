#pragma once
// The widget behind a TextBox: a frameless line edit that hands character keys to KeyPress
// first and reports focus changes as the player makes them: a focus lost to a popup or to another
// window and then given back to the same field is neither a LostFocus nor a GotFocus.

#include <QLineEdit>

#include <functional>

namespace forms {

class TextBoxWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxWidget(QWidget* parent);

    // Where the caret is drawn, in the widget's coordinates.
    QRect caretRect() const { return cursorRect(); }

    std::function<void(qint16& keyAscii)> keyPressed;
    std::function<void()> focusGained;
    std::function<void()> focusLost;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace forms
