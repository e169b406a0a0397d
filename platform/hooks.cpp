#include "hooks.h"

#include <utility>

namespace platform {

namespace {

HookApi completed(HookApi api) {
    HookApi system = systemHookApi();
    if (!api.getCurrentThreadId)
        api.getCurrentThreadId = std::move(system.getCurrentThreadId);
    if (!api.setWindowsHookEx)
        api.setWindowsHookEx = std::move(system.setWindowsHookEx);
    if (!api.callNextHookEx)
        api.callNextHookEx = std::move(system.callNextHookEx);
    if (!api.unhookWindowsHookEx)
        api.unhookWindowsHookEx = std::move(system.unhookWindowsHookEx);
    return api;
}

HookApi& current() {
    static HookApi api = completed({});
    return api;
}

} // namespace

HookApi setHookApi(HookApi api) {
    return std::exchange(current(), completed(std::move(api)));
}

std::uint32_t GetCurrentThreadId() {
    return current().getCurrentThreadId();
}

Handle SetWindowsHookExA(int kind, HookProc proc, Handle module, std::uint32_t threadId) {
    return current().setWindowsHookEx(kind, proc, module, threadId);
}

LResult CallNextHookEx(Handle hook, int code, WParam wParam, LParam lParam) {
    return current().callNextHookEx(hook, code, wParam, lParam);
}

int UnhookWindowsHookEx(Handle hook) {
    return current().unhookWindowsHookEx(hook);
}

} // namespace platform
