#pragma once
// The windowless controls of one container, kept by its client widget: their list in stacking
// order, their painting under the client's child widgets, the mouse over them (click, cursor,
// tooltip) and their part in the container's accessible interface.

#include <QObject>
#include <QRect>

#include <vector>

class QMouseEvent;
class QPaintEvent;
class QWidget;

namespace forms {

class WindowlessControl;

class ItemLayer : public QObject {
    Q_OBJECT
public:
    // The client's layer, made on first use: one per client, whatever the number of items.
    static ItemLayer* of(QWidget* client);
    // The client's layer if it has one.
    static ItemLayer* find(const QObject* client);

    QWidget* client() const;
    const std::vector<WindowlessControl*>& items() const { return m_items; }

    void add(WindowlessControl* item);
    void remove(WindowlessControl* item);
    void toBack(WindowlessControl* item);
    // The topmost shown item at a point of the client that takes the mouse; null if none.
    WindowlessControl* itemAt(QPoint point) const;

    // Asks the client to paint an area again, for an item that changed there.
    void repaint(const QRect& area);
    // An item was given a cursor: the client follows the mouse from now on.
    void trackCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ItemLayer(QWidget* client);
    void paint(const QPaintEvent& event) const;
    bool mousePressed(const QMouseEvent& event);
    bool mouseReleased(const QMouseEvent& event);
    void updateCursor(QPoint point);
    bool showToolTip(QEvent* event);

    std::vector<WindowlessControl*> m_items; // bottom first
    WindowlessControl* m_pressed = nullptr;  // the item the left button went down on
    bool m_cursorShown = false;              // the client shows an item's cursor
    // What the items asked to repaint since the client last painted, as one rectangle: a layout
    // moves every item, and as many separate rectangles would make each request cost more than
    // the one before.
    QRect m_pending;
};

} // namespace forms
