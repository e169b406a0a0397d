#include "scrollbarwidget.h"

#include <QWheelEvent>

namespace forms {

// Left to the parent, so that nothing but the hook turns the wheel into scrolling.
void ScrollBarWidget::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace forms
