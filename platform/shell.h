#pragma once
// The shell's open: the file (an address here) with the shell's default action. The window calls
// it through the ShellExecuteFn its options hand in, so that tests can see the call; by default
// the system's.

#include "platform/apierror.h"
#include "platform/types.h"

#include <functional>

namespace platform {

// Strings are in the ANSI code page (Windows-1252). The result is the system's (above 32 on
// success).
using ShellExecuteFn =
    std::function<Handle(Handle owner, const char* operation, const char* file,
                         const char* parameters, const char* directory, int showCommand)>;

// The system's ShellExecuteA; may throw ApiError when it cannot be found.
ShellExecuteFn systemShellExecute();

} // namespace platform
