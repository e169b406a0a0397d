#include "forms/controls.h"

#include <QPainter>

namespace forms {

// A frame of the design, not content: assistive technology is not told about it.
Shape::Shape(Container& parent) : WindowlessControl(parent) {
    setAccessibleHidden(true);
}

void Shape::setFillColor(const QColor& colour) {
    if (colour == m_fill)
        return;
    m_fill = colour;
    repaint();
}

void Shape::paint(QPainter& painter) const {
    painter.fillRect(pixelRect(), m_fill);
}

} // namespace forms
