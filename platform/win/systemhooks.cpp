// The real hook functions, each found at its first call and kept. A failed look-up is not kept:
// the next call tries again and throws again.

#include "platform/hooks.h"
#include "platform/win/library.h"

namespace platform {

namespace {

using GetCurrentThreadIdFn = std::uint32_t(MERVANE_SYSCALL*)();
using SetWindowsHookExFn = void*(MERVANE_SYSCALL*)(int kind, HookProc proc, void* module,
                                                   std::uint32_t threadId);
using CallNextHookExFn = LResult(MERVANE_SYSCALL*)(void* hook, int code, WParam wParam,
                                                   LParam lParam);
using UnhookWindowsHookExFn = int(MERVANE_SYSCALL*)(void* hook);

// Handle is a pointer-sized integer, so the cast loses no bits, and a handle of 0 reaches the
// system as a null pointer.
void* asPointer(Handle handle) {
    return reinterpret_cast<void*>(handle);
}

} // namespace

// Nothing is looked up here. Each member finds its own function when first called, so ApiError
// comes out of that call and not out of this one.
HookApi systemHookApi() {
    HookApi api;
    api.getCurrentThreadId = [] {
        // A static whose initialiser throws stays uninitialised, which is why a failed look-up is
        // repeated at the next call.
        static const auto fn =
            win::lookUpAs<GetCurrentThreadIdFn>("kernel32.dll", "GetCurrentThreadId");
        return fn();
    };
    api.setWindowsHookEx = [](int kind, HookProc proc, Handle module, std::uint32_t threadId) {
        static const auto fn = win::lookUpAs<SetWindowsHookExFn>("user32.dll", "SetWindowsHookExA");
        return reinterpret_cast<Handle>(fn(kind, proc, asPointer(module), threadId));
    };
    api.callNextHookEx = [](Handle hook, int code, WParam wParam, LParam lParam) {
        static const auto fn = win::lookUpAs<CallNextHookExFn>("user32.dll", "CallNextHookEx");
        return fn(asPointer(hook), code, wParam, lParam);
    };
    api.unhookWindowsHookEx = [](Handle hook) {
        static const auto fn =
            win::lookUpAs<UnhookWindowsHookExFn>("user32.dll", "UnhookWindowsHookEx");
        return fn(asPointer(hook));
    };
    return api;
}

} // namespace platform
