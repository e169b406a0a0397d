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

ShapeLayer* ShapeLayer::of(QWidget* client) {
    if (client == nullptr)
        return nullptr;
    if (auto* layer = qobject_cast<ShapeLayer*>(client->property(LayerProperty).value<QObject*>()))
        return layer;
    return new ShapeLayer(client);
}

QWidget* ShapeLayer::client() const {
    return static_cast<QWidget*>(parent());
}

void ShapeLayer::repaint(const QRect& area) {
    if (area.isEmpty() || !client()->isVisible())
        return;
    m_pending |= area;
    client()->update(m_pending);
}

// The client's paint event comes after Qt has filled its background and before its child
// widgets are painted: exactly the place of what lies under every child.
bool ShapeLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == parent()) {
        m_pending = QRect();
        paint(*static_cast<QPaintEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

// In the order of the client's children, which is the shapes' stacking order.
void ShapeLayer::paint(const QPaintEvent& event) const {
    QWidget* const widget = client();
    std::optional<QPainter> painter;
    for (QObject* child : widget->children()) {
        const auto* shape = qobject_cast<const ShapeWidget*>(child);
        if (shape == nullptr || !shape->isShown() || !event.region().intersects(shape->geometry()))
            continue;
        if (!painter)
            painter.emplace(widget);
        painter->fillRect(shape->geometry(), shape->fillColor());
    }
}

} // namespace forms
