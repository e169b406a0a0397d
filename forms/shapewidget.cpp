/*
 * Turns changes to a shape's fill, shown flag, place and stacking order into repaint requests to
 * the client's layer, limited to the area affected. The requests stop once the layer is gone,
 * since the guarded pointer m_layer then reads null.
 */
#include "shapewidget.h"

#include "shapelayer.h"

namespace forms {

ShapeWidget::ShapeWidget(QWidget* client) : QWidget(client), m_layer(ShapeLayer::of(client)) {
    // Hidden explicitly, so that showing the client does not show it.
    setVisible(false);
}

void ShapeWidget::setFillColor(const QColor& colour) {
    if (colour == m_fill)
        return;
    m_fill = colour;
    if (m_shown)
        repaintArea(geometry());
}

void ShapeWidget::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    repaintArea(geometry());
}

void ShapeWidget::toBack() {
    const QWidget* client = parentWidget();
    if (client == nullptr || client->children().constFirst() == this)
        return;
    QRect changed;
    // Children are kept bottom to top, so the shapes before this one lie under it. The overlaps
    // are gathered before lower() changes that order.
    for (const QObject* child : client->children()) {
        if (child == this)
            break;
        if (const auto* below = qobject_cast<const ShapeWidget*>(child); below && below->m_shown)
            changed |= below->geometry() & geometry();
    }
    lower();
    if (m_shown)
        repaintArea(changed);
}

void ShapeWidget::moved(const QRect& before) {
    if (!m_shown || before == geometry())
        return;
    repaintArea(before);
    repaintArea(geometry());
}

void ShapeWidget::repaintArea(const QRect& area) const {
    if (m_layer)
        m_layer->repaint(area);
}

} // namespace forms
