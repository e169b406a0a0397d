#include "shapewidget.h"

#include "shapelayer.h"

namespace forms {

ShapeWidget::ShapeWidget(QWidget* client) : QWidget(client) {
    // Hidden explicitly, so that showing the client does not show it.
    setVisible(false);
    ShapeLayer::paintShapesOf(client);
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
    lower();
    if (m_shown)
        repaintArea(geometry());
}

void ShapeWidget::moved(const QRect& before) {
    if (!m_shown || before == geometry())
        return;
    repaintArea(before);
    repaintArea(geometry());
}

void ShapeWidget::repaintArea(const QRect& area) const {
    if (QWidget* client = parentWidget(); client != nullptr && !area.isEmpty())
        client->update(area);
}

} // namespace forms
