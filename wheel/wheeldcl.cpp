#include "wheel/wheeldcl.h"

#include "forms/fatal.h"
#include "forms/usercontrol.h"
#include "platform/hooks.h"
#include "wheel/wheelctl.h"

#include <QPointer>

namespace WheelDcl {

platform::Handle HookHandle = 0;

namespace {

// The hook procedure is called by the system with no context of ours: the control it hands the
// wheel to is found here.
QPointer<QObject>& registeredWheel() {
    static QPointer<QObject> wheel;
    return wheel;
}

// The registered control as a wheel control, when it is one; read only while registeredWheel()
// still holds it.
const WheelCtl*& registeredWheelCtl() {
    static const WheelCtl* wheel = nullptr;
    return wheel;
}

// The registered wheel control's hook functions, or the system's. Asked for every message, so
// the type is looked at once, when the control is registered.
const platform::HookApi& hooks() {
    static const platform::HookApi system = platform::systemHookApi();
    return registeredWheel() && registeredWheelCtl() ? registeredWheelCtl()->hooks() : system;
}

void callWheelMoved(platform::Msg& msg) {
    QObject* wheel = registeredWheel();
    if (!wheel)
        return;
    // A copy of the low 32 bits of wParam (the amount in the upper half gives the sign): the
    // message goes on to the thread's dispatch as it came, and a pointer-sized wParam is never
    // written through a 32-bit reference.
    auto delta = static_cast<qint32>(static_cast<quint32>(msg.wParam));
    qint32 shift = qint16{0};
    // No error escapes into the system's hook call: a control that cannot take the call is
    // reported by the framework.
    forms::runHandler([&] {
        forms::callByName(*wheel, "WheelMoved", Q_ARG(qint32&, delta), Q_ARG(qint32&, shift),
                          Q_ARG(qint32&, msg.pt.x), Q_ARG(qint32&, msg.pt.y));
    });
}

} // namespace

platform::LResult MERVANE_SYSCALL WheelHookProc(int code, platform::WParam wParam,
                                                platform::LParam lParam) {
    auto* msg = reinterpret_cast<platform::Msg*>(lParam);
    // A message that is only peeked at passes again when it is removed; it counts then.
    if (msg->message == platform::WM_MOUSEWHEEL && (wParam & platform::PM_REMOVE) != 0)
        callWheelMoved(*msg);
    return hooks().callNextHookEx(HookHandle, code, wParam, lParam);
}

void setWheel(QObject* control) {
    registeredWheel() = control;
    registeredWheelCtl() = qobject_cast<const WheelCtl*>(control);
}

void installHook() {
    const platform::HookApi& api = hooks();
    const std::uint32_t threadId = api.getCurrentThreadId();
    HookHandle = api.setWindowsHookEx(platform::WH_GETMESSAGE, WheelHookProc, 0, threadId);
}

} // namespace WheelDcl
