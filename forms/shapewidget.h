#pragma once
// What stands behind a Shape: no painting widget but a record, a child of the container's client
// widget that is never shown. It keeps the shape's pixel rectangle (its geometry), its place among
// its siblings (its place in the client's children) and its fill, so that the client paints it
// (see shapelayer.h). A shape is drawn under every widget of its container, as the framework draws
// its graphical controls; move to back orders it among the other shapes.

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace forms {

class ShapeLayer;

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* client);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& colour);
    // Whether the client paints it; the widget itself always stays hidden.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);
    // Puts it under the other shapes of its client; only where it overlaps a shape that was under
    // it does the picture change.
    void toBack();
    // Asks the client to paint again where the shape was before its geometry changed and where it
    // is now.
    void moved(const QRect& before);

private:
    void repaintArea(const QRect& area) const;

    QPointer<ShapeLayer> m_layer;
    QColor m_fill = Qt::white;
    bool m_shown = true;
};

} // namespace forms
