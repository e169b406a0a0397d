/*
 * Builds a vertical wheel event and sends it synchronously, so its handlers have run when
 * sendWheel returns.
 */
#include "tests/support/wheelevents.h"

#include <QApplication>
#include <QWidget>

namespace mervane::testing {

QWheelEvent wheelAt(QWidget* widget, int amount, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers modifiers) {
    // QRectF keeps the half pixel: a width of 5 gives 2.5, where QRect's centre gives 2.
    const QPointF local = QRectF(widget->rect()).center();
    return QWheelEvent(local, widget->mapToGlobal(local), QPoint(), QPoint(0, amount), buttons,
                       modifiers, Qt::NoScrollPhase, false);
}

void sendWheel(QWidget* widget, int amount, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
    QWheelEvent event = wheelAt(widget, amount, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace mervane::testing
