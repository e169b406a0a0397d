#pragma once
// The widget behind a VScrollBar: the wheel is not its business (it reaches the list through
// the hook), so it passes wheel events on untouched.

#include <QScrollBar>

namespace forms {

class ScrollBarWidget : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace forms
