#pragma once
// Base of every control: place and size in twips (float, relative to the container's client
// area), kept exactly as set and shown at the nearest logical pixel. Twips become pixels here and
// nowhere else: pixels = twips * logicalDpi / 1440.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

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
    virtual ~Control();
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
    void setEnabled(bool enabled);
    void setToolTip(const QString& tip);
    QString toolTip() const;
    // What assistive technology reads for the control besides its text.
    void setAccessibleName(const QString& name);
    void setAccessibleDescription(const QString& description);
    void setBackColor(const QColor& colour);
    QColor backColor() const;
    void setForeColor(const QColor& colour);
    QColor foreColor() const;
    void setFont(const FontSpec& font);
    void setBold(bool bold);
    bool isBold() const;
    void setCursor(const QCursor& cursor);
    void setFocus();
    // Whether Tab stops at the control; a control that takes no focus at all stays without it.
    void setTabStop(bool stop);
    virtual void zOrderBack(); // drawn under every sibling

    // The real Qt widget, for tests and for the layer's own use.
    QWidget* widget() const { return m_widget; }

protected:
    // widget: created by the subclass as a child of the container's client widget.
    explicit Control(QWidget* widget);
    virtual void applyGeometry(); // twips -> widget geometry
    virtual void applyVisible(bool visible);
    // Widgets that paint their own background (from the palette) must not be auto-filled too.
    virtual bool paintsOwnBackground() const { return false; }

    static QWidget* clientOf(Container& parent);

private:
    QPointer<QWidget> m_widget;
    float m_left = 0;
    float m_top = 0;
    float m_width = 0;
    float m_height = 0;
    bool m_visible = true;
};

// Tab goes from first to second (and Shift+Tab back), as the framework's tab indexes order them.
void setTabOrder(const Control& first, const Control& second);

// A control that holds other controls (the form, a picture box).
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* client() const = 0;
};

} // namespace forms
