#include "controls.h"

#include "shapewidget.h"

namespace forms {

namespace {
ShapeWidget* shape(const Control& control) {
    return static_cast<ShapeWidget*>(control.widget());
}
} // namespace

Shape::Shape(Container& parent) : Control(new ShapeWidget(clientOf(parent))) {}

void Shape::setFillColor(const QColor& colour) {
    if (ShapeWidget* w = shape(*this))
        w->setFillColor(colour);
}

QColor Shape::fillColor() const {
    const ShapeWidget* w = shape(*this);
    return w ? w->fillColor() : QColor();
}

} // namespace forms
