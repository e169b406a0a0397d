#pragma once
// The platforms' replacements ask here whether a test wants a step to fail.

#include "engine/atomicfile.h"

namespace mervane {

// The system error number a test set with setFileFaultForTesting wants this step to fail with
// (errno, or GetLastError() on Windows), 0 for none.
int injectedFault(FileStep step);

} // namespace mervane
