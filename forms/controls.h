#pragma once
// The control kinds the window is built from.

#include "forms/control.h"
#include "forms/windowless.h"
#include "forms/wrappedtext.h"

#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>

class QTextLine;

namespace forms {

class LabelSelection;

// KeyAscii of the keys that are no printable characters.
inline constexpr qint16 KeyAsciiBackspace = 8;
inline constexpr qint16 KeyAsciiEnter = 13;
inline constexpr qint16 KeyAsciiEscape = 27;

// Text drawn by its container. Its caption is shaped once for each font and width it is shown
// at, and the very lines that measure it are drawn, so the wrapping drawn is the wrapping
// measured.
class Label : public WindowlessControl {
public:
    explicit Label(Container& parent);
    ~Label() override;
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setAlignment(Qt::Alignment alignment); // horizontal; text is vertically at the top
    void setTransparent(bool transparent);      // no background of its own
    // Sizes itself to its caption (width and height) whenever the caption or font changes.
    void setAutoSize(bool autoSize);
    // Wraps words; keeps the width it is given and takes the height of its caption wrapped at
    // that width as soon as the width (or caption, or font) is set.
    void setWordWrap(bool wrap);
    // A label that sizes itself keeps the size of its caption whatever size it is given.
    void setWidth(float twips) override;
    void setHeight(float twips) override;
    // Shown as a link to assistive technology: following it clicks the label.
    void setLink(bool link) { m_link = link; }
    // The player may select the caption with the mouse and copy it (see labelselection.h);
    // copyText names the context menu's entry that copies the whole caption.
    void setSelectable(const QString& copyText);
    QString selectedText() const;
    void selectAll();
    // The caption position nearest a point of the container, for the selection.
    int cursorAt(QPoint at) const;
    void selectionChanged() const { repaint(); }

    // How many times its caption was really laid out (a width not kept from before), to measure
    // or to paint, since the label was made.
    int measureCount() const { return m_text.measureCount(); }

    std::function<void()> click;

    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }
    void clicked() override;
    void mouseDown(QPoint at, bool doubleClick) override;
    void mouseDrag(QPoint at) override;
    bool contextMenu(QPoint globalPos) override;
    QAccessible::Role accessibleRole() const override;
    QString accessibleText() const override { return m_caption; }

protected:
    void fontChanged() override;

private:
    int textFlags() const;
    qreal lineX(const QTextLine& line) const;
    void paintSelection(QPainter& painter, const QTextLine& line, QPointF at) const;
    void contentChanged();
    void fit();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_link = false;
    mutable WrappedText m_text;
    std::unique_ptr<LabelSelection> m_selection; // null: not selectable
};

// A one-line text box: a line break pasted or dropped into it becomes a space (singleline.h).
// It hands character keys to KeyPress first and reports focus changes as the player makes them:
// a focus lost to a popup or to another window and then given back to the same field is neither
// a LostFocus nor a GotFocus.
class TextBox final : public Windowed<QLineEdit> {
    Q_OBJECT
public:
    explicit TextBox(Container& parent) : TextBox(parent.client()) {}
    explicit TextBox(QWidget* parent);
    void setText(const QString& text); // the caret goes to the start, unless typing goes on
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    void setMaxLength(int length); // 0: no limit of its own, which is 32767 (16 bits)
    void setAlignment(Qt::Alignment alignment);
    void setBorder(bool border) { setFrame(border); }
    // Where the caret is drawn, in the widget's coordinates.
    QRect caretRect() const { return cursorRect(); }

    // Character keys, Enter, Backspace and Esc only: KeyAscii is the key's Windows-1252 code;
    // setting it to 0 cancels the key, another value types that character.
    std::function<void(qint16& KeyAscii)> keyPress;
    std::function<void()> gotFocus;  // not for the window becoming active again
    std::function<void()> lostFocus; // not for the window becoming inactive or a popup menu

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A container with an optional sunken border. Its controls are in its client widget, which
// fills the box inside the border: Qt clips a child widget to its parent's rectangle, not to the
// parent's contents, and the content panel, taller and wider than the viewport, would otherwise
// paint over the viewport's border as it scrolls (as QAbstractScrollArea has its viewport). The
// client is made with the first control placed in the box: a box that holds none has none.
class PictureBox : public Windowed<QFrame>, public Container {
    Q_OBJECT
public:
    explicit PictureBox(Container& parent);
    QWidget* client() const override;
    void setBorder(bool border); // the standard single-line border, inside the control's size

    std::function<void()> click;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QWidget* m_client = nullptr;
};

// A filled rectangle drawn by its container; the mouse passes through it and assistive
// technology does not see it.
class Shape : public WindowlessControl {
public:
    explicit Shape(Container& parent);
    void setFillColor(const QColor& colour);
    QColor fillColor() const { return m_fill; }

    void paint(QPainter& painter) const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

private:
    QColor m_fill = Qt::white;
};

// Vertical scroll bar with the framework's 16-bit properties. The value stays between min and
// max whichever is larger: Qt knows no range whose maximum is below its minimum, and such a
// range (as the layout may set it) is held negated, so that the top of the bar is still the
// minimum and the down arrow still moves towards the maximum. Setting a range that excludes the
// value brings the value into range and raises change. It ignores the wheel: the wheel reaches
// the list through the hook. As in the framework, a click on the bar gives it the focus, so that
// the field the player was in is left (and judged); Tab never reaches it.
class VScrollBar final : public Windowed<QScrollBar> {
    Q_OBJECT
public:
    explicit VScrollBar(Container& parent);
    qint16 value() const { return qint16(m_sign * QScrollBar::value()); }
    void setValue(qint16 value) { QScrollBar::setValue(m_sign * value); }
    qint16 min() const { return qint16(m_sign * minimum()); }
    void setMin(qint16 min) { setRange16(min, max()); }
    qint16 max() const { return qint16(m_sign * maximum()); }
    void setMax(qint16 max) { setRange16(min(), max); }
    qint16 smallChange() const { return qint16(singleStep()); }
    void setSmallChange(qint16 step) { setSingleStep(step); }
    qint16 largeChange() const { return qint16(pageStep()); }
    void setLargeChange(qint16 step) { setPageStep(std::max<int>(0, step)); }

    std::function<void()> change; // value changed, by the player or the program
    std::function<void()> scroll; // the player drags the thumb (repeatedly during the drag)

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void setRange16(qint16 min, qint16 max);

    int m_sign = 1; // -1: the range is held negated
    int m_dragStart = 0;
};

} // namespace forms
