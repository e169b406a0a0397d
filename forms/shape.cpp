#include "controls.h"

#include "shapewidget.h"

namespace forms {

namespace {
ShapeWidget* shape(const Control& control) {
    return static_cast<ShapeWidget*>(control.widget());
}
} // namespace

Shape::Shape(Container& parent) : Control(new ShapeWidget(clientOf(parent))) {}

// The container paints what lay under the shape again.
Shape::~Shape() {
    if (ShapeWidget* w = shape(*this))
        w->setShown(false);
}

void Shape::setFillColor(const QColor& colour) {
    if (ShapeWidget* w = shape(*this))
        w->setFillColor(colour);
}

QColor Shape::fillColor() const {
    const ShapeWidget* w = shape(*this);
    return w ? w->fillColor() : QColor();
}

void Shape::zOrderBack() {
    if (ShapeWidget* w = shape(*this))
        w->toBack();
}

void Shape::applyGeometry() {
    ShapeWidget* w = shape(*this);
    if (w == nullptr)
        return;
    const QRect before = w->geometry();
    Control::applyGeometry();
    w->moved(before);
}

void Shape::applyVisible(bool visible) {
    if (ShapeWidget* w = shape(*this))
        w->setShown(visible);
}

} // namespace forms
