/*
 * Passes wheel calls on to WheelRotate and removes the hook in WheelDcl::HookHandle; useHooks
 * belongs before WheelDcl::installHook, so that the same set of functions installs and removes it.
 */
#include "wheel/wheelctl.h"

#include "forms/fatal.h"
#include "wheel/wheeldcl.h"

#include <QColor>

namespace {

constexpr QSizeF DesignSize{300, 300};
constexpr QColor BackColor{0, 192, 0};

} // namespace

WheelCtl::WheelCtl(forms::Container& parent) : forms::UserControl(parent, DesignSize) {
    setBackColor(BackColor);
}

WheelCtl::~WheelCtl() {
    UserControl_Terminate();
}

void WheelCtl::useHooks(platform::HookApi hooks) {
    m_hooks = platform::completedHookApi(std::move(hooks));
}

void WheelCtl::UserControl_Terminate() {
    m_hooks.unhookWindowsHookEx(WheelDcl::HookHandle);
}

void WheelCtl::unHook() {
    m_hooks.unhookWindowsHookEx(WheelDcl::HookHandle);
}

void WheelCtl::WheelMoved(qint32& Delta, qint32& Shift, qint32& x, qint32& y) {
    // Without a handler the call does nothing and the four variables keep their values.
    if (WheelRotate)
        forms::runHandler([&] { WheelRotate(Delta, Shift, x, y); });
}
