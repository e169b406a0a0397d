#pragma once
// Under an address-space limit (ulimit -v) each new thread's default stack (8 MB reserved) can be
// refused, and Qt's painting then waits for ever for a helper thread that never started. Threads
// get a stack that fits instead, and malloc keeps to one arena.

namespace mervane::app {

// Call first thing in main(), before any thread starts. Changes nothing without a limit.
void fitThreadsInAddressLimit();

} // namespace mervane::app
