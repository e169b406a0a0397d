#pragma once
// The control kinds the window is built from.

#include "control.h"

#include <QtGlobal>

#include <functional>
#include <limits>

namespace forms {

// KeyAscii of the keys that are no printable characters.
inline constexpr qint16 KeyAsciiBackspace = 8;
inline constexpr qint16 KeyAsciiEnter = 13;
inline constexpr qint16 KeyAsciiEscape = 27;

// The framework's 16-bit limit: the longest text a text box holds, a scroll bar's default maximum.
inline constexpr qint16 Int16Max = std::numeric_limits<qint16>::max();

class Label : public Control {
public:
    explicit Label(Container& parent);
    QString caption() const;
    void setCaption(const QString& caption);
    void setAlignment(Qt::Alignment alignment); // horizontal; text is vertically at the top
    void setTransparent(bool transparent);      // no background of its own
    // Sizes itself to its caption (width and height) whenever the caption or font changes.
    void setAutoSize(bool autoSize);
    // Wraps words; keeps the width it is given and takes the height of its caption wrapped at
    // that width as soon as the width (or caption, or font) is set.
    void setWordWrap(bool wrap);
    // Assistive technology reads the label's name as this format with its live caption as %1,
    // so that a changing caption (a count, a code) is heard with what it means.
    void setAccessibleNameFormat(const QString& format);
    // Read as a link that a press follows (the press is a click).
    void setAccessibleLink(bool link);
    // A label that sizes itself keeps the size of its caption whatever size it is given.
    void setWidth(float twips) override;
    void setHeight(float twips) override;

    std::function<void()> click;

protected:
    bool paintsOwnBackground() const override;

private:
    void fit();
    bool m_autoSize = false;
    bool m_wordWrap = false;
};

// A one-line text box: a line break pasted or dropped into it becomes a space (singleline.h).
class TextBox : public Control {
public:
    explicit TextBox(Container& parent);
    QString text() const;
    void setText(const QString& text); // the caret goes to the start, unless typing goes on
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void setMaxLength(int length); // 0: no limit of its own, which is Int16Max
    void setAlignment(Qt::Alignment alignment);
    void setBorder(bool border);

    // Character keys, Enter, Backspace and Esc only: KeyAscii is the key's Windows-1252 code;
    // setting it to 0 cancels the key, another value types that character.
    std::function<void(qint16& KeyAscii)> keyPress;
    std::function<void()> gotFocus;  // not for the window becoming active again
    std::function<void()> lostFocus; // not for the window becoming inactive or a popup menu
};

class PictureBox : public Control, public Container {
public:
    explicit PictureBox(Container& parent);
    QWidget* client() const override;
    void setBorder(bool border); // the standard single-line border, inside the control's size

    std::function<void()> click;
};

// A filled rectangle, painted by its container under the container's other controls (see
// shapewidget.h); the mouse passes through it.
class Shape : public Control {
public:
    explicit Shape(Container& parent);
    ~Shape() override;
    void setFillColor(const QColor& colour);
    QColor fillColor() const;
    void zOrderBack() override; // under every other shape; every widget is above it anyway

protected:
    bool paintsOwnBackground() const override { return true; }
    void applyGeometry() override;
    void applyVisible(bool visible) override;
};

// Vertical scroll bar with the framework's 16-bit properties. The value stays between min and
// max whichever is larger (a maximum below the minimum is allowed, as the layout may set it);
// setting a range that excludes the value brings the value into range and raises change.
// It ignores the wheel: the wheel reaches the list through the hook.
class VScrollBar : public Control {
public:
    explicit VScrollBar(Container& parent);
    qint16 value() const;
    void setValue(qint16 value); // raises change synchronously when it differs
    qint16 min() const;
    void setMin(qint16 min);
    qint16 max() const;
    void setMax(qint16 max);
    qint16 smallChange() const;
    void setSmallChange(qint16 step);
    qint16 largeChange() const;
    void setLargeChange(qint16 step);

    std::function<void()> change; // value changed, by the player or the program
    std::function<void()> scroll; // the player drags the thumb (repeatedly during the drag)

private:
    int sign() const;
    void syncWidget();
    void playerMoved(int widgetValue);
    void playerReleased();
    void raiseChange();

    qint16 m_value = 0;
    qint16 m_min = 0;
    qint16 m_max = Int16Max;
    qint16 m_smallChange = 1;
    qint16 m_largeChange = 1;
    qint16 m_dragStart = 0;
    bool m_syncing = false;
};

} // namespace forms
