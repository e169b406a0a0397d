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

class QAccessibleInterface;

namespace forms {

class Container;

struct FontSpec {
    QString family; // asked-for family; substitutes are chosen once (see fonts.h)
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float left() const { return m_left; }
    float top() const { return m_top; }
    float width() const { return m_width; }
    float height() const { return m_height; }
    virtual void setLeft(float twips);
    virtual void setTop(float twips);
    virtual void setWidth(float twips);
    virtual void setHeight(float twips);
    void setGeometry(float left, float top, float width, float height);

    bool isVisible() const; // the control's own visibility flag, as set
    void setVisible(bool visible);

    virtual void setToolTip(const QString& tip) = 0;
    virtual QString toolTip() const = 0;
    virtual void setBackColor(const QColor& colour) = 0;
    virtual QColor backColor() const = 0;
    virtual void setForeColor(const QColor& colour) = 0;
    virtual QColor foreColor() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual QFont font() const = 0;
    void setBold(bool bold);
    bool isBold() const;
    virtual void setCursor(const QCursor& cursor) = 0;
    virtual void zOrderBack() = 0; // drawn under every sibling of its kind

    // The control's rectangle in logical pixels, in its container's client widget.
    virtual QRect pixelRect() const = 0;
    // What assistive technology is given for the control (made when first asked for).
    virtual QAccessibleInterface* accessibleInterface() const = 0;

protected:
    Control() = default;
    virtual void applyGeometry() = 0; // twips -> pixels
    virtual void applyVisible(bool visible) = 0;
    virtual void applyFont(const QFont& font) = 0;

    static QWidget* clientOf(Container& parent);

private:
    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_visible = true;
};

// A control with a Qt widget of its own.
class WindowedControl : public Control {
public:
    ~WindowedControl() override;

    void setToolTip(const QString& tip) override;
    QString toolTip() const override;
    void setBackColor(const QColor& colour) override;
    QColor backColor() const override;
    void setForeColor(const QColor& colour) override;
    QColor foreColor() const override;
    void setFont(const FontSpec& font) override;
    QFont font() const override;
    void setCursor(const QCursor& cursor) override;
    void setFocus();
    // Whether Tab stops at the control; a control that takes no focus at all stays without it.
    void setTabStop(bool stop);
    // What assistive technology reads for the control besides its text.
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);
    void zOrderBack() override;
    QRect pixelRect() const override;
    QAccessibleInterface* accessibleInterface() const override;

    // The real Qt widget, for tests and for the layer's own use.
    QWidget* widget() const { return m_widget; }

protected:
    // widget: created by the subclass as a child of the container's client widget.
    explicit WindowedControl(QWidget* widget);
    void applyGeometry() override;
    void applyVisible(bool visible) override;
    void applyFont(const QFont& font) override;
    // Widgets that paint their own background (from the palette) must not be auto-filled too.
    virtual bool paintsOwnBackground() const { return false; }

private:
    QPointer<QWidget> m_widget;
};

// Tab goes from first to second (and Shift+Tab back), as the framework's tab indexes order them.
void setTabOrder(const WindowedControl& first, const WindowedControl& second);

// A control that holds other controls (the form, a picture box). Its client widget paints the
// windowless controls placed in it.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* client() const = 0;
};

} // namespace forms
