#pragma once
// The shell's open: the file (an address here) with the shell's default action. Replaceable for
// tests, like the hook functions.

#include "apierror.h"
#include "types.h"

#include <functional>

namespace platform {

using ShellExecuteFn =
    std::function<Handle(Handle owner, const char* operation, const char* file,
                         const char* parameters, const char* directory, int showCommand)>;

// The system's open; may throw ApiError when it cannot be found.
ShellExecuteFn systemShellExecute();

// Replaces the function in use; returns the one it replaces. An empty one restores the system's.
ShellExecuteFn setShellExecute(ShellExecuteFn fn);

// Strings are in the ANSI code page (Windows-1252). The result is the system's (above 32 on
// success); on Linux it is not meaningful.
Handle ShellExecuteA(Handle owner, const char* operation, const char* file, const char* parameters,
                     const char* directory, int showCommand);

} // namespace platform
