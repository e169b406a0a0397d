#include "forms/itemaccessible.h"

#include "forms/fatal.h"
#include "forms/itemlayer.h"
#include "forms/windowless.h"

#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Where an item shows, in screen coordinates.
QRect onScreen(const WindowlessControl& item) {
    const QWidget* client = item.container();
    if (client == nullptr)
        return {};
    return {client->mapToGlobal(item.pixelRect().topLeft()), item.pixelRect().size()};
}

class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(WindowlessControl* item) : m_item(item) {}

    bool isValid() const override { return m_item->container() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QWidget* client = m_item->container();
        return client ? client->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_item->container());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return m_item->accessibleName().isEmpty() ? m_item->accessibleText()
                                                      : m_item->accessibleName();
        case QAccessible::Description:
            return m_item->accessibleDescription();
        case QAccessible::Help:
            return m_item->toolTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return onScreen(*m_item); }
    QAccessible::Role role() const override { return m_item->accessibleRole(); }

    // Hidden when it or its container is; off-screen when nothing of it is in view (a row of the
    // list scrolled away), so that a screen reader does not take it for shown.
    QAccessible::State state() const override {
        QAccessible::State state;
        const QWidget* client = m_item->container();
        if (!m_item->isVisible() || client == nullptr || !client->isVisible()) {
            state.invisible = true;
            return state;
        }
        if (!client->visibleRegion().intersects(m_item->pixelRect()))
            state.offscreen = true;
        state.linked = isLink();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface && isLink()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    // Following a link from a screen reader does what a click does.
    QStringList actionNames() const override {
        return isLink() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (isLink() && action == pressAction())
            runHandler([this] { m_item->clicked(); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool isLink() const { return m_item->accessibleRole() == QAccessible::Link; }
    WindowlessControl* m_item;
};

// Rows from top to bottom, each row left to right. A row is a band of the container that its
// children cover without a gap, the ones a screen reader does not see included (the band drawn
// behind a quote holds its number, its lines one under the other, its field and its verdict), so
// that each row is read whole, its lines in order, before the next.
void inReadingOrder(std::vector<QAccessibleInterface*>& children, std::vector<QRect> covered) {
    std::sort(covered.begin(), covered.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<int> rowTops; // where each row starts
    int rowBottom = std::numeric_limits<int>::min();
    for (const QRect& r : covered) {
        if (r.top() > rowBottom)
            rowTops.push_back(r.top());
        rowBottom = std::max(rowBottom, r.bottom());
    }
    const auto rowOf = [&](const QRect& r) {
        return std::upper_bound(rowTops.begin(), rowTops.end(), r.top()) - rowTops.begin();
    };
    std::stable_sort(children.begin(), children.end(), [&](const auto* a, const auto* b) {
        const QRect ra = a->rect();
        const QRect rb = b->rect();
        if (rowOf(ra) != rowOf(rb))
            return rowOf(ra) < rowOf(rb);
        return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
    });
}

// An unnamed box with nothing to read inside (a frame drawn around a field, a hidden control):
// a screen reader would only announce an empty panel.
bool isEmptyContainer(QAccessibleInterface* face) {
    const QAccessible::Role role = face->role();
    if (role != QAccessible::Border && role != QAccessible::Pane && role != QAccessible::Client)
        return false;
    if (!face->text(QAccessible::Name).isEmpty())
        return false;
    for (int i = 0; i < face->childCount(); ++i) {
        if (!isEmptyContainer(face->child(i)))
            return false;
    }
    return true;
}

// A form or a picture box: its child widgets and its windowless items, in reading order; unnamed
// boxes with nothing to read are left out.
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* client)
        : QAccessibleWidget(client, client->isWindow() ? QAccessible::Window : QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        const auto found = std::find(all.begin(), all.end(), child);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::vector<QAccessibleInterface*> all = children();
        const auto found = std::find_if(all.rbegin(), all.rend(), [&](QAccessibleInterface* c) {
            return !c->state().invisible && c->rect().contains(x, y);
        });
        return found == all.rend() ? nullptr : *found;
    }

private:
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        std::vector<QRect> covered;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c == nullptr)
                continue;
            covered.push_back(c->rect());
            if (!isEmptyContainer(c))
                all.push_back(c);
        }
        if (const ItemLayer* layer = ItemLayer::find(widget())) {
            const QPoint origin = widget()->mapToGlobal(QPoint(0, 0));
            for (const WindowlessControl* item : layer->items()) {
                if (item->isVisible())
                    covered.push_back(item->pixelRect().translated(origin));
                if (!item->isAccessibleHidden())
                    all.push_back(item->accessibleInterface());
            }
        }
        inReadingOrder(all, std::move(covered));
        return all;
    }
};

// Qt asks for a widget's interface whenever the widget shows, moves its caret or takes the focus,
// listening or not, and builds one per widget: hundreds at start-up for nothing. Until a screen
// reader makes accessibility active, each widget is given a dormant interface instead, and the
// dormant ones are dropped as soon as accessibility becomes active, so that the real ones are
// built then, when first asked for.
// Told so through QAccessible::setActive (the platform's bridge, when a screen reader arrives).
bool activated = false;

} // namespace

bool accessibilityListens() {
    return activated || QAccessible::isActive();
}

namespace {

class DormantAccessible;

std::vector<DormantAccessible*>& dormant() {
    static std::vector<DormantAccessible*> all;
    return all;
}

class DormantAccessible : public QAccessibleObject {
public:
    explicit DormantAccessible(QObject* object) : QAccessibleObject(object) {
        dormant().push_back(this);
    }
    ~DormantAccessible() override { std::erase(dormant(), this); }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

class Waker : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        activated = active;
        if (!active)
            return;
        const std::vector<DormantAccessible*> all = std::exchange(dormant(), {});
        for (DormantAccessible* face : all)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
};

QAccessibleInterface* dormantFactory(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || accessibilityListens())
        return nullptr;
    return new DormantAccessible(object);
}

QAccessibleInterface* containerFactory(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && ItemLayer::find(object) != nullptr)
        return new ContainerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installItemAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(containerFactory);
        QAccessible::installFactory(dormantFactory); // asked first
        static Waker waker;
        QAccessible::installActivationObserver(&waker);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* makeItemAccessible(WindowlessControl* item) {
    return new ItemAccessible(item);
}

} // namespace forms
