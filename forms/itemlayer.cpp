#include "forms/itemlayer.h"

#include "forms/fatal.h"
#include "forms/windowless.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace forms {

namespace {
constexpr char LayerProperty[] = "formsItemLayer";
} // namespace

ItemLayer::ItemLayer(QWidget* client) : QObject(client) {
    client->installEventFilter(this);
    client->setProperty(LayerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

ItemLayer* ItemLayer::of(QWidget* client) {
    if (ItemLayer* layer = find(client))
        return layer;
    return new ItemLayer(client);
}

ItemLayer* ItemLayer::find(const QObject* client) {
    if (client == nullptr)
        return nullptr;
    return qobject_cast<ItemLayer*>(client->property(LayerProperty).value<QObject*>());
}

QWidget* ItemLayer::client() const {
    return static_cast<QWidget*>(parent());
}

void ItemLayer::add(WindowlessControl* item) {
    m_items.push_back(item);
}

void ItemLayer::remove(WindowlessControl* item) {
    std::erase(m_items, item);
    if (m_pressed == item)
        m_pressed = nullptr;
}

// Only where it overlaps an item that was under it does the picture change.
void ItemLayer::toBack(WindowlessControl* item) {
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    if (at == m_items.end() || at == m_items.begin())
        return;
    QRect changed;
    for (auto below = m_items.begin(); below != at; ++below) {
        if ((*below)->isVisible())
            changed |= (*below)->pixelRect() & item->pixelRect();
    }
    std::rotate(m_items.begin(), at, at + 1);
    if (item->isVisible())
        repaint(changed);
}

WindowlessControl* ItemLayer::itemAt(QPoint point) const {
    const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [&](const auto* item) {
        return item->isVisible() && item->takesMouse() && item->pixelRect().contains(point);
    });
    return found == m_items.rend() ? nullptr : *found;
}

void ItemLayer::repaint(const QRect& area) {
    // Inside what is already asked for: nothing new to ask.
    if (area.isEmpty() || !client()->isVisible() || m_pending.contains(area))
        return;
    m_pending |= area;
    client()->update(m_pending);
}

void ItemLayer::trackCursor() {
    client()->setMouseTracking(true);
}

// The client's paint event comes after Qt has filled its background and before its child
// widgets are painted: exactly the place of what lies under every child.
bool ItemLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        m_pending = QRect();
        paint(*static_cast<QPaintEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseReleased(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (m_pressed != nullptr && (move->buttons() & Qt::LeftButton))
            m_pressed->mouseDrag(move->position().toPoint());
        updateCursor(move->position().toPoint());
        break;
    }
    case QEvent::ContextMenu: {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        WindowlessControl* item = itemAt(menu->pos());
        return item != nullptr && item->contextMenu(menu->globalPos());
    }
    case QEvent::Leave:
        updateCursor(QPoint(-1, -1));
        break;
    case QEvent::ToolTip:
        return showToolTip(event);
    case QEvent::FontChange:
        for (WindowlessControl* item : m_items) {
            if (!item->m_font)
                item->fontChanged();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// In stacking order, each clipped to its own rectangle as a widget would be.
void ItemLayer::paint(const QPaintEvent& event) const {
    std::optional<QPainter> painter;
    for (const WindowlessControl* item : m_items) {
        const QRect area = item->pixelRect();
        if (!item->isVisible() || area.isEmpty() || !event.region().intersects(area))
            continue;
        if (!painter)
            painter.emplace(client());
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
        item->paint(*painter);
        painter->restore();
    }
}

// A label takes the left button that goes down on it, as a window of its own would; the other
// buttons reach the container.
bool ItemLayer::mousePressed(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    m_pressed = itemAt(event.position().toPoint());
    if (m_pressed == nullptr)
        return false;
    m_pressed->mouseDown(event.position().toPoint(), event.type() == QEvent::MouseButtonDblClick);
    return true;
}

// A click is a release over the item the button went down on.
bool ItemLayer::mouseReleased(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || m_pressed == nullptr)
        return false;
    WindowlessControl* pressed = m_pressed;
    m_pressed = nullptr;
    if (pressed->isVisible() && pressed->pixelRect().contains(event.position().toPoint()))
        runHandler([pressed] { pressed->clicked(); });
    return true;
}

// The cursor of the item under the mouse; elsewhere, the client's own (inherited) cursor.
void ItemLayer::updateCursor(QPoint point) {
    const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [&](const auto* item) {
        return item->isVisible() && item->cursor() && item->pixelRect().contains(point);
    });
    if (found != m_items.rend()) {
        client()->setCursor(*(*found)->cursor());
        m_cursorShown = true;
    } else if (m_cursorShown) {
        client()->unsetCursor();
        m_cursorShown = false;
    }
}

bool ItemLayer::showToolTip(QEvent* event) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [&](const auto* item) {
        return item->isVisible() && !item->toolTip().isEmpty() &&
               item->pixelRect().contains(help->pos());
    });
    if (found == m_items.rend())
        return false; // the client's own tooltip, if it has one
    QToolTip::showText(help->globalPos(), (*found)->toolTip(), client(), (*found)->pixelRect());
    return true;
}

} // namespace forms
