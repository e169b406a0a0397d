/*
 * Passes each call on to the system's open, which is fetched at the first call and then kept.
 */
#include "shell.h"

namespace platform {

Handle ShellExecuteA(Handle owner, const char* operation, const char* file, const char* parameters,
                     const char* directory, int showCommand) {
    static const ShellExecuteFn system = systemShellExecute();
    return system(owner, operation, file, parameters, directory, showCommand);
}

} // namespace platform
