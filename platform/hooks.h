#pragma once
// The thread message hook: the four system calls the wheel support makes. The wheel control calls
// them through the HookApi its window hands it, so that tests can refuse the hook, make a call
// fail with ApiError, or count removals; by default they are the system's own functions (on
// Linux, our event-filter stand-in).

#include "platform/apierror.h"
#include "platform/types.h"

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

// api with every member left empty filled in with the system's.
HookApi completedHookApi(HookApi api);

// The system's functions under their system names.
std::uint32_t GetCurrentThreadId();
Handle SetWindowsHookExA(int kind, HookProc proc, Handle module, std::uint32_t threadId);
LResult CallNextHookEx(Handle hook, int code, WParam wParam, LParam lParam);
int UnhookWindowsHookEx(Handle hook);

} // namespace platform
