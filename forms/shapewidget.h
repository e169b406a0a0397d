#pragma once
// The widget behind a Shape: a filled rectangle that the mouse passes through.

#include <QColor>
#include <QWidget>

namespace forms {

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill = Qt::white;
};

} // namespace forms
