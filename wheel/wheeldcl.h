#pragma once
// WheelDcl: the thread message hook that turns each wheel message the program's thread retrieves
// into a call of WheelMoved on the window's wheel control.

#include "types.h"

class WheelCtl;

namespace WheelDcl {

// The hook as the system returned it at start-up (0 when refused); kept after the hook is
// removed, so that both removals at shut-down pass the same value.
extern platform::Handle HookHandle;

// Called by the system for every message the thread retrieves; lParam is the message record.
platform::LResult MERVANE_SYSCALL WheelHookProc(int code, platform::WParam wParam,
                                                platform::LParam lParam);

// The control that wheel messages are handed to; the window registers its Wheel. The module
// forgets it by itself when the control is destroyed.
void setWheel(WheelCtl* wheel);

// Installs the hook for the current thread and keeps the result in HookHandle, unchecked.
// Throws platform::ApiError when a system function cannot be found or called.
void installHook();

} // namespace WheelDcl
