#pragma once
// Shared by the wheel tests: wheel events as the program receives them, and a guard that puts
// the system's hook and shell functions back after a test replaced some of them.

#include "hooks.h"
#include "shell.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <utility>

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

class ApiGuard {
public:
    explicit ApiGuard(platform::HookApi hooks = {})
        : m_hooks(platform::setHookApi(std::move(hooks))),
          m_shell(platform::setShellExecute(platform::systemShellExecute())) {}
    ~ApiGuard() {
        platform::setHookApi(std::move(m_hooks));
        platform::setShellExecute(std::move(m_shell));
    }
    ApiGuard(const ApiGuard&) = delete;
    ApiGuard& operator=(const ApiGuard&) = delete;

private:
    platform::HookApi m_hooks;
    platform::ShellExecuteFn m_shell;
};

} // namespace wheeltest
