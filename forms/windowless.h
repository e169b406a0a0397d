#pragma once
// A control without a window of its own (a label, a shape): an item of its container, kept in
// the container's list in creation order, which is the order they are drawn in (later ones
// above). The container paints its items under its windowed children, finds the item under the
// mouse for clicks, cursors and tooltips, and tells assistive technology about them (see
// itemlayer.h). A change repaints only the item's rectangle.

#include "forms/control.h"

#include <QAccessible>
#include <QCursor>
#include <QFont>

#include <optional>

class QPainter;

namespace forms {

class ItemLayer;

class WindowlessControl : public Control {
public:
    ~WindowlessControl() override;

    void setToolTip(const QString& tip);
    QString toolTip() const { return m_toolTip; }
    void setBackColor(const QColor& colour);
    QColor backColor() const;
    void setForeColor(const QColor& colour);
    QColor foreColor() const;
    void setFont(const FontSpec& font);
    QFont font() const; // its own, or its container's
    void setCursor(const QCursor& cursor);
    const std::optional<QCursor>& cursor() const { return m_cursor; }
    void zOrderBack(); // under every other item of its container
    void setBold(bool bold);
    bool isBold() const;
    bool isVisible() const { return m_visible; } // its own flag, as set
    void setVisible(bool visible);
    QRect pixelRect() const override { return m_rect; }
    QAccessibleInterface* accessibleInterface() const override;

    // The widget that draws it: its container's client.
    QWidget* container() const;

    // What assistive technology hears of it besides its text; a hidden item is left out of its
    // container's children.
    void setAccessibleName(const QString& name);
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleDescription(const QString& description);
    QString accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleHidden(bool hidden) { m_accessibleHidden = hidden; }
    bool isAccessibleHidden() const { return m_accessibleHidden; }

    // What the container asks of its items.
    virtual void paint(QPainter& painter) const = 0; // clipped to pixelRect()
    virtual bool takesMouse() const { return false; }
    virtual void clicked() {}
    // The left button went down on it (twice: a double click), moved while down, or the player
    // asked for its context menu (false: it has none).
    virtual void mouseDown(QPoint /*at*/, bool /*doubleClick*/) {}
    virtual void mouseDrag(QPoint /*at*/) {}
    virtual bool contextMenu(QPoint /*globalPos*/) { return false; }
    virtual QAccessible::Role accessibleRole() const = 0;
    virtual QString accessibleText() const { return {}; }

protected:
    explicit WindowlessControl(Container& parent);
    void applyGeometry() override;
    void applyFont(const QFont& font);
    // The font changed (its own or, when it has none, its container's).
    virtual void fontChanged() {}

    double dpi() const;
    QBrush backBrush() const;
    QBrush containerBrush(QPalette::ColorRole (QWidget::*role)() const) const;
    void repaint() const; // its rectangle

private:
    friend class ItemLayer;
    QPointer<ItemLayer> m_layer;
    QRect m_rect;
    std::optional<QFont> m_font;
    std::optional<QColor> m_fore;
    std::optional<QColor> m_back;
    std::optional<QCursor> m_cursor;
    QString m_toolTip;
    QString m_accessibleName;
    QString m_accessibleDescription;
    bool m_visible = true;
    bool m_accessibleHidden = false;
    mutable QAccessible::Id m_accessibleId = 0; // 0: no interface made yet
};

} // namespace forms
