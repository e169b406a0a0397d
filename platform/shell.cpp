#include "shell.h"

#include <utility>

namespace platform {

namespace {

ShellExecuteFn& current() {
    static ShellExecuteFn fn = systemShellExecute();
    return fn;
}

} // namespace

ShellExecuteFn setShellExecute(ShellExecuteFn fn) {
    return std::exchange(current(), fn ? std::move(fn) : systemShellExecute());
}

Handle ShellExecuteA(Handle owner, const char* operation, const char* file, const char* parameters,
                     const char* directory, int showCommand) {
    return current()(owner, operation, file, parameters, directory, showCommand);
}

} // namespace platform
