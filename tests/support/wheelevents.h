#pragma once
// Wheel events as the window system delivers them to a widget.

#include <QWheelEvent>

class QWidget;

namespace mervane::testing {

// A wheel event at the widget's centre, turned by amount (120 a notch, positive away from the
// user). Its global position is whatever the widget's centre maps to.
QWheelEvent wheelAt(QWidget* widget, int amount, Qt::MouseButtons buttons = Qt::NoButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same event, sent: application-wide event filters (the wheel hook) see it first.
void sendWheel(QWidget* widget, int amount, Qt::MouseButtons buttons = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace mervane::testing
