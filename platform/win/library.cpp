#include "platform/win/library.h"

#include <string>

// The two loader calls everything else is found with; kernel32 is always linked.
extern "C" {
__declspec(dllimport) void* MERVANE_SYSCALL LoadLibraryA(const char* fileName);
__declspec(dllimport) platform::win::ProcAddress MERVANE_SYSCALL
    GetProcAddress(void* module, const char* name);
}

namespace platform::win {

ProcAddress lookUp(const char* library, const char* function) {
    // The loader counts references itself; the libraries stay loaded for the program's life.
    void* module = LoadLibraryA(library);
    if (!module)
        throw ApiError(std::string("cannot load ") + library);
    ProcAddress address = GetProcAddress(module, function);
    if (!address)
        throw ApiError(std::string("cannot find ") + function + " in " + library);
    return address;
}

} // namespace platform::win
