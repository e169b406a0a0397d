#pragma once
// Shared by the wheel tests: wheel events as the program receives them.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace wheeltest {

// A wheel event at the widget's centre, turned by amount (120 a notch, positive away from the
// user). Its global position is whatever the widget's centre maps to.
inline QWheelEvent wheelAt(QWidget* widget, int amount, Qt::MouseButtons buttons = Qt::NoButton,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF local = QRectF(widget->rect()).center();
    return QWheelEvent(local, widget->mapToGlobal(local), QPoint(), QPoint(0, amount), buttons,
                       modifiers, Qt::NoScrollPhase, false);
}

inline void sendWheel(QWidget* widget, int amount) {
    QWheelEvent event = wheelAt(widget, amount);
    QApplication::sendEvent(widget, &event);
}

} // namespace wheeltest
