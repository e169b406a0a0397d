#pragma once
// WheelDcl: the thread message hook that turns each wheel message the program's thread retrieves
// into a call of WheelMoved on the window's wheel control.

#include "platform/types.h"

class QObject;

namespace WheelDcl {

// The hook as the system returned it at start-up (0 when refused); kept after the hook is
// removed, so that both removals at shut-down pass the same value.
extern platform::Handle HookHandle;

// Called by the system for every message the thread retrieves; lParam is the message record.
platform::LResult MERVANE_SYSCALL WheelHookProc(int code, platform::WParam wParam,
                                                platform::LParam lParam);

// The control that wheel messages are handed to, by calling its WheelMoved by name; the window
// registers its Wheel. The module forgets it by itself when the control is destroyed. A control
// that cannot take the call is the framework's run-time error (its error box).
void setWheel(QObject* control);

// Installs the hook for the current thread with the registered control's hook functions (the
// system's when none is registered) and keeps the result in HookHandle, unchecked. Throws
// platform::ApiError when a system function cannot be found or called.
void installHook();

} // namespace WheelDcl
