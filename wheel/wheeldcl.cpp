#include "wheeldcl.h"

#include "hooks.h"
#include "wheelctl.h"

#include <QMetaObject>
#include <QPointer>
#include <QtDebug>

namespace WheelDcl {

platform::Handle HookHandle = 0;

namespace {

QPointer<WheelCtl>& registeredWheel() {
    static QPointer<WheelCtl> wheel;
    return wheel;
}

void callWheelMoved(platform::Msg& msg) {
    WheelCtl* wheel = registeredWheel();
    if (!wheel)
        return;
    // Delta is the handler's own working variable (it leaves the new scroll value in it), so it
    // is a copy of the low 32 bits of wParam: the message goes on to the thread's dispatch as it
    // came, and a pointer-sized wParam is never written through a 32-bit reference.
    qint32 delta = static_cast<qint32>(static_cast<quint32>(msg.wParam & 0xFFFFFFFFu));
    qint32 shift = qint16{0};
    const bool called = QMetaObject::invokeMethod(
        wheel, "WheelMoved", Qt::DirectConnection, Q_ARG(qint32&, delta), Q_ARG(qint32&, shift),
        Q_ARG(qint32&, msg.pt.x), Q_ARG(qint32&, msg.pt.y));
    if (!called)
        qCritical(
            "The wheel control has no callable WheelMoved(qint32&, qint32&, qint32&, qint32&)");
}

} // namespace

platform::LResult MERVANE_SYSCALL WheelHookProc(int code, platform::WParam wParam,
                                                platform::LParam lParam) {
    auto* msg = reinterpret_cast<platform::Msg*>(lParam);
    // A message that is only peeked at passes again when it is removed; it counts then.
    if (msg->message == platform::WM_MOUSEWHEEL && (wParam & platform::PM_REMOVE) != 0)
        callWheelMoved(*msg);
    return platform::CallNextHookEx(HookHandle, code, wParam, lParam);
}

void setWheel(WheelCtl* wheel) {
    registeredWheel() = wheel;
}

void installHook() {
    const std::uint32_t threadId = platform::GetCurrentThreadId();
    HookHandle = platform::SetWindowsHookExA(platform::WH_GETMESSAGE, WheelHookProc, 0, threadId);
}

} // namespace WheelDcl
