#pragma once
// The thread message hook: the four system calls the wheel support makes, under their system
// names. They go through a replaceable table so that tests can refuse the hook, make a call fail
// with ApiError, or count removals; by default the table holds the system's own functions (on
// Linux, our event-filter stand-in).

#include "apierror.h"
#include "types.h"

#include <functional>

namespace platform {

struct HookApi {
    std::function<std::uint32_t()> getCurrentThreadId;
    std::function<Handle(int kind, HookProc proc, Handle module, std::uint32_t threadId)>
        setWindowsHookEx;
    std::function<LResult(Handle hook, int code, WParam wParam, LParam lParam)> callNextHookEx;
    std::function<int(Handle hook)> unhookWindowsHookEx; // non-zero on success
};

// The system's functions; each may throw ApiError when it cannot be found.
HookApi systemHookApi();

// Replaces the table in use; returns the one it replaces. Members left empty use the system's.
HookApi setHookApi(HookApi api);

std::uint32_t GetCurrentThreadId();
Handle SetWindowsHookExA(int kind, HookProc proc, Handle module, std::uint32_t threadId);
LResult CallNextHookEx(Handle hook, int code, WParam wParam, LParam lParam);
int UnhookWindowsHookEx(Handle hook);

} // namespace platform
