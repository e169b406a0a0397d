#pragma once
// Base of every control: place and size in twips (float, relative to the container's client
// area), kept exactly as set and shown at the nearest logical pixel. Twips become pixels here and
// nowhere else: pixels = twips * logicalDpi / 1440.
//
// Two kinds of control, as in the framework the window's rules come from: windowed controls
// (the form, picture boxes, text boxes, the scroll bar) are Qt widgets; windowless ones (labels,
// shapes) are items of their container, drawn by it under its windowed children (windowless.h).

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

class QAccessibleInterface;

namespace forms {

class Container;

// A font as the design names it; by default the framework's own, for controls given none.
struct FontSpec {
    QString family = QStringLiteral("MS Sans Serif"); // substitutes: see fonts.h
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The part every control shares: place and size in twips.
class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    virtual void setLeft(float twips) { place(m_left, twips); }
    virtual void setTop(float twips) { place(m_top, twips); }
    virtual void setWidth(float twips) { place(m_width, twips); }
    virtual void setHeight(float twips) { place(m_height, twips); }
    void setGeometry(float left, float top, float width, float height);

    // The control's rectangle in logical pixels, in its container.
    virtual QRect pixelRect() const = 0;
    // What assistive technology is given for the control (made when first asked for).
    virtual QAccessibleInterface* accessibleInterface() const = 0;

protected:
    Control() = default;
    virtual void applyGeometry() = 0; // twips -> pixels
    // The rectangle in logical pixels inside the container's contents (within its border).
    QRect pixelsIn(const QWidget& container) const;

private:
    void place(float& side, float twips) {
        side = twips;
        applyGeometry();
    }

    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
};

// What the controls that are Qt widgets add to their widget: the framework's colours, fonts,
// tab stops and stacking. The rest (tooltip, cursor, visibility, focus, accessible name) is the
// widget's own.
class WindowedControl : public Control {
public:
    void setBackColor(const QColor& colour);
    QColor backColor() const;
    void setForeColor(const QColor& colour);
    QColor foreColor() const;
    void setFont(const FontSpec& font);
    void setBold(bool bold);
    bool isBold() const;
    // Whether Tab stops at the control; a control that takes no focus at all stays without it.
    void setTabStop(bool stop);
    void zOrderBack(); // drawn under every sibling widget
    QRect pixelRect() const override;
    QAccessibleInterface* accessibleInterface() const override;

    // The control as a Qt widget, for code that takes one.
    QWidget* widget() const { return m_widget; }

protected:
    explicit WindowedControl(QWidget* self) : m_widget(self) {}
    void applyGeometry() override;

private:
    QWidget* m_widget; // this very control
};

// A control that is the Qt widget `Widget`, made a child of its container.
template <class Widget> class Windowed : public Widget, public WindowedControl {
public:
    using Widget::setFont;
    using WindowedControl::height;
    using WindowedControl::setFont;
    using WindowedControl::setGeometry;
    using WindowedControl::width;

protected:
    template <class... Args>
    explicit Windowed(QWidget* parent, Args&&... args)
        : Widget(std::forward<Args>(args)..., parent), WindowedControl(this) {}
};

// Tab goes from first to second (and Shift+Tab back), as the framework's tab indexes order them.
void setTabOrder(const WindowedControl& first, const WindowedControl& second);

// A control that holds other controls (the form, a picture box). Its client widget holds the
// windowed ones and paints the windowless ones placed in it.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* client() const = 0;
};

} // namespace forms
