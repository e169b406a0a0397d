#pragma once
// Windows' own text for an error code (GetLastError()), in the language of its installation.

#include <string>

namespace platform::win {

// Without the trailing line break and full stop; empty when the system has no text for it.
std::wstring systemErrorText(unsigned long error);

} // namespace platform::win
