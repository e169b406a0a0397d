#include "shapewidget.h"

#include <QPainter>

namespace forms {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapeWidget::setFillColor(const QColor& colour) {
    if (colour == m_fill)
        return;
    m_fill = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), m_fill);
}

} // namespace forms
