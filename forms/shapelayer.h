#pragma once
// Paints the shapes of a client widget under its child widgets: a filled rectangle needs no
// widget of its own, and sixty of them cost a whole widget's repaint each.

#include <QObject>
#include <QRect>

class QPaintEvent;
class QWidget;

namespace forms {

class ShapeLayer : public QObject {
    Q_OBJECT
public:
    // The client's layer, made on first use: one per client, whatever the number of shapes.
    static ShapeLayer* of(QWidget* client);

    // Asks the client to paint an area again, for a shape that changed there.
    void repaint(const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShapeLayer(QWidget* client);
    QWidget* client() const;
    void paint(const QPaintEvent& event) const;

    // What the shapes asked to repaint since the client last painted, as one rectangle: a layout
    // moves every shape, and as many separate rectangles would make each request cost more than
    // the one before.
    QRect m_pending;
};

} // namespace forms
