#pragma once
// Under an address-space limit (ulimit -v) each new thread's default stack (8 MB reserved) can be
// refused, and Qt's painting then waits for ever for a helper thread that never started. Threads
// get a stack that fits instead, and malloc keeps to one arena.

#include <QString>

namespace mervane::app {

// Call first thing in main(), before any thread starts. Changes nothing without a limit.
void fitThreadsInAddressLimit();

// Under a limit too low for start-up (ulimit -v 80 MB, where the libraries alone take most of it
// and the display then fails, crashes or aborts without a word of why): says so, with the limit,
// on standard error, and returns false. True without a limit or with room enough.
bool enoughAddressSpaceToStart();

// The limit in force, in the player's words ("limité à 80 Mo (ulimit -v)"), when a probe for a
// few more megabytes fails; empty when there is no limit or room is left. For the messages of a
// start that failed.
QString addressLimitReason();

} // namespace mervane::app
