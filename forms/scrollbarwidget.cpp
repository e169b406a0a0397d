#include "forms/scrollbarwidget.h"

#include "forms/classiclook.h"

#include <QWheelEvent>

namespace forms {

ScrollBarWidget::ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setFocusPolicy(Qt::ClickFocus);
    setStyle(scrollBarStyle());
}

// Left to the parent, so that nothing but the hook turns the wheel into scrolling.
void ScrollBarWidget::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace forms
