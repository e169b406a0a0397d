#include "shapelayer.h"

#include "shapewidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace forms {

namespace {
constexpr char LayerProperty[] = "formsShapeLayer";
} // namespace

ShapeLayer::ShapeLayer(QWidget* client) : QObject(client) {
    client->installEventFilter(this);
    client->setProperty(LayerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

void ShapeLayer::paintShapesOf(QWidget* client) {
    if (client != nullptr && client->property(LayerProperty).value<QObject*>() == nullptr)
        new ShapeLayer(client);
}

// The client's paint event comes after Qt has filled its background and before its child
// widgets are painted: exactly the place of what lies under every child.
bool ShapeLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == parent())
        paint(static_cast<QWidget*>(watched), *static_cast<QPaintEvent*>(event));
    return QObject::eventFilter(watched, event);
}

// In the order of the client's children, which is the shapes' stacking order.
void ShapeLayer::paint(QWidget* client, const QPaintEvent& event) const {
    std::optional<QPainter> painter;
    for (QObject* child : client->children()) {
        const auto* shape = qobject_cast<const ShapeWidget*>(child);
        if (shape == nullptr || !shape->isShown() || !event.region().intersects(shape->geometry()))
            continue;
        if (!painter)
            painter.emplace(client);
        painter->fillRect(shape->geometry(), shape->fillColor());
    }
}

} // namespace forms
