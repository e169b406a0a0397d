#pragma once
// Paints the shapes of a client widget under its child widgets: a filled rectangle needs no
// widget of its own, and sixty of them cost a whole widget's repaint each.

#include <QObject>

class QPaintEvent;
class QWidget;

namespace forms {

class ShapeLayer : public QObject {
    Q_OBJECT
public:
    // Makes sure the client paints its shapes; one layer per client, whatever the number of
    // shapes.
    static void paintShapesOf(QWidget* client);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShapeLayer(QWidget* client);
    void paint(QWidget* client, const QPaintEvent& event) const;
};

} // namespace forms
