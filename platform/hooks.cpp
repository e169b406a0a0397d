/*
 * Forwards the four hook calls to one table of system functions, fetched on first use and shared
 * afterwards, and fills the gaps in a caller's table from it.
 */
#include "platform/hooks.h"

#include <utility>

namespace platform {

namespace {

// If systemHookApi() throws, the static stays uninitialised and the next call tries again.
const HookApi& system() {
    static const HookApi api = systemHookApi();
    return api;
}

} // namespace

// Members already set are kept, and a table with all four set never loads the system one.
HookApi completedHookApi(HookApi api) {
    if (!api.getCurrentThreadId)
        api.getCurrentThreadId = system().getCurrentThreadId;
    if (!api.setWindowsHookEx)
        api.setWindowsHookEx = system().setWindowsHookEx;
    if (!api.callNextHookEx)
        api.callNextHookEx = system().callNextHookEx;
    if (!api.unhookWindowsHookEx)
        api.unhookWindowsHookEx = system().unhookWindowsHookEx;
    return api;
}

std::uint32_t GetCurrentThreadId() {
    return system().getCurrentThreadId();
}

Handle SetWindowsHookExA(int kind, HookProc proc, Handle module, std::uint32_t threadId) {
    return system().setWindowsHookEx(kind, proc, module, threadId);
}

LResult CallNextHookEx(Handle hook, int code, WParam wParam, LParam lParam) {
    return system().callNextHookEx(hook, code, wParam, lParam);
}

int UnhookWindowsHookEx(Handle hook) {
    return system().unhookWindowsHookEx(hook);
}

} // namespace platform
