#pragma once
// Finding a system function by name in its library, the way the program calls the system.

#include "platform/apierror.h"
#include "platform/types.h"

namespace platform::win {

using ProcAddress = void (*)();

// The function's address; throws ApiError when the library or the function cannot be found.
ProcAddress lookUp(const char* library, const char* function);

template <class Fn> Fn lookUpAs(const char* library, const char* function) {
    return reinterpret_cast<Fn>(lookUp(library, function));
}

} // namespace platform::win
