#include "forms/accessible.h"

#include "forms/controls.h"
#include "forms/fatal.h"
#include "forms/itemlayer.h"
#include "forms/windowless.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <span>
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

bool accessibilityListens();
bool keyboardReaches(const WindowlessControl* item);
bool hasKeyboard(const WindowlessControl* item);

// What is read but is no widget (an item, an announcement): no object, no children, and no text
// a screen reader may set.
class Leaf : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

class ItemAccessible : public Leaf, public QAccessibleActionInterface {
public:
    explicit ItemAccessible(WindowlessControl* item) : m_item(item) {}

    bool isValid() const override { return m_item->container() != nullptr; }
    QWindow* window() const override {
        const QWidget* client = m_item->container();
        return client ? client->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_item->container());
    }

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
        state.focusable = keyboardReaches(m_item);
        state.focused = state.focusable && hasKeyboard(m_item);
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

// Said by a screen reader when it shows: the role Orca speaks whatever has the focus. Qt 6.4's
// bridge sends a change of name or description with the object's path where the new text belongs,
// and Orca drops it ("bad content sent to speak()"), so that a changed verdict read through a
// description is never heard; a notification is read afresh from its own name and description
// when its showing state changes, which the bridge sends right.
class Announcement : public Leaf {
public:
    Announcement(QWidget* window, QString text, QString detail)
        : m_window(window), m_text(std::move(text)), m_detail(std::move(detail)) {}

    bool isValid() const override { return !m_window.isNull(); }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return m_text;
        return t == QAccessible::Description ? m_detail : QString();
    }
    QRect rect() const override { return {}; } // nothing on screen: flat review passes it by
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
    QString m_text;
    QString m_detail;
};

// A form or a picture box: its child widgets and its windowless items, in reading order; unnamed
// boxes with nothing to read are left out. A window lists its latest announcement last.
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* client)
        : QAccessibleWidget(client, client->isWindow() ? QAccessible::Window : QAccessible::Pane) {}
    ~ContainerAccessible() override {
        for (const QAccessible::Id id : {m_latest, m_previous}) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Each announcement is a new object, so that no screen reader answers from what it kept of
    // the one before; the one before stays valid a while, as a reader may still be reading it.
    QAccessibleInterface* announce(const QString& text, const QString& detail) {
        if (m_previous != 0)
            QAccessible::deleteAccessibleInterface(m_previous);
        m_previous = std::exchange(m_latest, QAccessible::registerAccessibleInterface(
                                                 new Announcement(widget(), text, detail)));
        return QAccessible::accessibleInterface(m_latest);
    }

    // The name of a window is its title; a box has none.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && !widget()->isWindow() ? QString()
                                                               : QAccessibleWidget::text(t);
    }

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
        if (m_latest != 0)
            all.push_back(QAccessible::accessibleInterface(m_latest));
        return all;
    }

    QAccessible::Id m_latest = 0;
    QAccessible::Id m_previous = 0;
};

// Whether any of the widget shows inside all its ancestors (a field in a row scrolled out of the
// list's viewport does not).
bool inView(const QWidget& widget) {
    QRect shown = widget.rect();
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget() != nullptr;
         w = w->parentWidget()) {
        shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

// A widget that controls others through its signals, as Qt's own interfaces name them (a line
// edit's text and Enter, a scroll bar's value). Qt looks each signal up as the interface is made;
// here that waits for the first reader to ask for relations, not each field at start-up.
class ControllerAccessible : public QAccessibleWidget {
public:
    ControllerAccessible(QWidget* widget, QAccessible::Role role,
                         std::span<const char* const> signalNames)
        : QAccessibleWidget(widget, role), m_signals(signalNames) {}

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto* self = const_cast<ControllerAccessible*>(this);
        for (const char* signal : std::exchange(self->m_signals, {}))
            self->addControllingSignal(QLatin1StringView(signal));
        return QAccessibleWidget::relations(match);
    }

private:
    std::span<const char* const> m_signals; // not looked up yet
};

constexpr const char* TextBoxSignals[] = {"textChanged(QString)", "returnPressed()"};
constexpr const char* ScrollBarSignals[] = {"valueChanged(int)"};

class TextBoxAccessible : public ControllerAccessible,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* edit)
        : ControllerAccessible(edit, QAccessible::EditableText, TextBoxSignals) {}

    // Read afresh whenever a screen reader asks, and no change sent (see forms::describe).
    void describe(const QString& description) { m_description = description; }

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Value)
            text = edit()->displayText();
        if (t == QAccessible::Description)
            text = m_description;
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    // A value set from assistive technology passes the field's validator, as typing does.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString value = text;
        int position = 0;
        if (const QValidator* v = edit()->validator();
            v != nullptr && v->validate(value, position) != QValidator::Acceptable)
            return;
        edit()->setText(value);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        state.offscreen = !state.invisible && !inView(*edit());
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, the caret and the one selection a line edit has.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    // A line edit has no text attributes: its whole text is one run without any. (Qt's own
    // gives an empty run at each offset, and Orca, reading the text run by run, loses its last
    // character.)
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = characterCount() > 0 ? 0 : offset;
        *endOffset = characterCount() > 0 ? characterCount() : offset;
        return {};
    }
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = static_cast<const TextBox*>(edit())->caretRect();
        const int x = caret.center().x() + metrics.horizontalAdvance(edit()->text().left(offset)) -
                      metrics.horizontalAdvance(edit()->text().left(edit()->cursorPosition()));
        const int width = metrics.horizontalAdvance(character);
        const QRect r(x, caret.top(), width > 0 ? width : metrics.averageCharWidth(),
                      caret.height());
        return {edit()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // -2 stands for the caret's position, -1 for the end of the text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(resolved(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(resolved(offset), boundary, startOffset,
                                                         endOffset);
    }
    // At the end of the text there is no word nor sentence; Qt's own search for one there never
    // returns, which would freeze the program for a screen reader asking for the word at a caret
    // after the last character.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        offset = resolved(offset);
        // One line: the whole text, wherever the caret is (Qt's search for a line finds where a
        // line could break, and leaves the last character out at the end of the text).
        if ((boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) &&
            characterCount() > 0) {
            *startOffset = 0;
            *endOffset = characterCount();
            return edit()->text();
        }
        if (offset == characterCount() && offset > 0 &&
            (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary)) {
            *startOffset = *endOffset = offset;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // As Qt sees it: the framework's setText of TextBox moves the caret.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    int resolved(int offset) const {
        if (offset == -2)
            return cursorPosition();
        return offset == -1 ? characterCount() : offset;
    }

    QString m_description;
};

// A scroll bar as Qt's own reads it: its value, range and step as Qt holds them (a range held
// negated reads negated: the top of the bar is still the minimum).
class ScrollBarAccessible : public ControllerAccessible, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(QScrollBar* bar)
        : ControllerAccessible(bar, QAccessible::ScrollBar, ScrollBarSignals) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? QString::number(bar()->value())
                                       : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    // As Qt sees it: the framework's value and range are 16-bit and may be negated.
    QAbstractSlider* bar() const { return static_cast<QAbstractSlider*>(widget()); }
};

// Items the keyboard reaches: the container takes the focus and moves it among them itself.
class KeyboardItems : public QObject {
public:
    KeyboardItems(QWidget* container, std::vector<WindowlessControl*> items,
                  const QKeySequence& key)
        : QObject(container), m_container(container), m_items(std::move(items)), m_key(key) {
        container->installEventFilter(this);
        // The key reaches the window from whatever has the focus and leaves it alone (a
        // QShortcut would do the same at ten times the cost at start-up).
        container->window()->installEventFilter(this);
    }

    static KeyboardItems* of(const WindowlessControl* item) {
        QWidget* container = item->container();
        if (container == nullptr)
            return nullptr;
        for (QObject* child : container->children()) {
            if (auto* keys = dynamic_cast<KeyboardItems*>(child);
                keys != nullptr && std::count(keys->m_items.begin(), keys->m_items.end(), item))
                return keys;
        }
        return nullptr;
    }

    bool hasKeyboard(const WindowlessControl* item) const {
        return m_container->hasFocus() && current() == item;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == m_key) {
            if (m_container->hasFocus())
                leave();
            else
                enter();
            return true;
        }
        if (watched != m_container)
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Right:
        case Qt::Key_Down:
            move(1);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Up:
            move(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (WindowlessControl* item = current())
                runHandler([item] { item->clicked(); });
            return true;
        case Qt::Key_Escape:
            leave();
            return true;
        default:
            return false;
        }
    }

private:
    WindowlessControl* current() const {
        return m_current < m_items.size() ? m_items[m_current] : nullptr;
    }
    void enter() {
        m_cameFrom = QApplication::focusWidget();
        m_current = m_items.size() - 1;
        m_container->setFocus(Qt::ShortcutFocusReason);
        move(1);
    }
    void leave() {
        if (m_cameFrom)
            m_cameFrom->setFocus(Qt::ShortcutFocusReason);
        else
            m_container->clearFocus();
    }
    // To the next item shown (the code is hidden while the count is 0).
    void move(int step) {
        const auto count = static_cast<int>(m_items.size());
        for (int tried = 0; tried < count; ++tried) {
            m_current = static_cast<size_t>((static_cast<int>(m_current) + step + count) % count);
            if (m_items[m_current]->isVisible())
                break;
        }
        reportCurrent();
    }
    void reportCurrent() const {
        if (!accessibilityListens() || current() == nullptr)
            return;
        QAccessibleEvent focus(current()->accessibleInterface(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QWidget* m_container;
    std::vector<WindowlessControl*> m_items;
    size_t m_current = 0;
    QKeySequence m_key;
    QPointer<QWidget> m_cameFrom;
};

bool keyboardReaches(const WindowlessControl* item) {
    return KeyboardItems::of(item) != nullptr;
}

bool hasKeyboard(const WindowlessControl* item) {
    const KeyboardItems* keys = KeyboardItems::of(item);
    return keys != nullptr && keys->hasKeyboard(item);
}

// Whether a screen reader listens: Qt tells its observers when accessibility becomes active (the
// platform's bridge, as a reader arrives; a test, through QAccessible::setActive); a bridge that
// was active before the first control was made says so itself.
class Listening : public QAccessible::ActivationObserver {
public:
    static Listening& instance() {
        static Listening listening;
        return listening;
    }
    bool now() const { return m_active || QAccessible::isActive(); }

private:
    Listening() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override { m_active = active; }

    bool m_active = false;
};

// Registered once the object's class is final: Qt's cache keys an interface on the object's
// class, and asks no factory for an object it has one for.
template <typename Face, typename Widget> void registerFor(Widget& widget) {
    Listening::instance();
    QAccessible::registerAccessibleInterface(new Face(&widget));
}

// The widget whose focus was told early (reportFocusEarly), until Qt's own report of it.
QPointer<QObject> focusToldEarly;

// Qt's own report of a focus told early comes after the caret and selection events it was told
// before; Orca takes a second report of the same focus for a duplicate and drops the first, and
// would read the field short again. Every other event goes on to the platform's bridge.
void passUpdate(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && focusToldEarly &&
        event->object() == focusToldEarly) {
        focusToldEarly = nullptr;
        return;
    }
    QAccessible::installUpdateHandler(nullptr); // the bridge takes it
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passUpdate);
}

bool accessibilityListens() {
    return Listening::instance().now();
}

} // namespace

void makeAccessible(TextBox& box) {
    registerFor<TextBoxAccessible>(box);
}

void makeAccessible(VScrollBar& bar) {
    registerFor<ScrollBarAccessible, QScrollBar>(bar);
}

void makeAccessibleContainer(QWidget& container) {
    registerFor<ContainerAccessible>(container);
}

QAccessibleInterface* makeItemAccessible(WindowlessControl* item) {
    return new ItemAccessible(item);
}

void describe(TextBox& box, const QString& description) {
    if (auto* face = dynamic_cast<TextBoxAccessible*>(QAccessible::queryAccessibleInterface(&box)))
        face->describe(description);
}

void reportFocusEarly(QWidget* widget) {
    if (!accessibilityListens())
        return;
    QAccessible::installUpdateHandler(passUpdate); // Qt's own report of it is held back there
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    focusToldEarly = widget;
    // Qt reports it before the event loop runs again, or never (a window activated).
    QTimer::singleShot(0, widget, [] { focusToldEarly = nullptr; });
}

void announce(QWidget* window, const QString& text, const QString& detail) {
    if (!accessibilityListens() || window == nullptr)
        return;
    auto* face =
        dynamic_cast<ContainerAccessible*>(QAccessible::queryAccessibleInterface(window->window()));
    if (face == nullptr)
        return;
    QAccessibleEvent shown(face->announce(text, detail), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void reachByKeyboard(QWidget* container, std::vector<WindowlessControl*> items,
                     const QKeySequence& key) {
    new KeyboardItems(container, std::move(items), key);
}

} // namespace forms
