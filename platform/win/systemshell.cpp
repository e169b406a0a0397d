// The shell's real open, found at its first call and kept.

#include "platform/shell.h"
#include "platform/win/library.h"

namespace platform {

namespace {

using ShellExecuteAFn = void*(MERVANE_SYSCALL*)(void* owner, const char* operation,
                                                const char* file, const char* parameters,
                                                const char* directory, int showCommand);

} // namespace

// Loads nothing itself: the look-up waits for the first open, so ApiError reaches whoever makes
// that call. If it throws, the static stays uninitialised and the next open tries again.
ShellExecuteFn systemShellExecute() {
    return [](Handle owner, const char* operation, const char* file, const char* parameters,
              const char* directory, int showCommand) {
        static const auto fn = win::lookUpAs<ShellExecuteAFn>("shell32.dll", "ShellExecuteA");
        // The system returns a status number typed as a handle; as an integer it can be compared
        // with 32.
        return reinterpret_cast<Handle>(fn(reinterpret_cast<void*>(owner), operation, file,
                                           parameters, directory, showCommand));
    };
}

} // namespace platform
