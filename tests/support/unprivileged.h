#pragma once
// Permission bits do not bind root, and these tests often run as root. A test that needs them
// runs itself again as the unprivileged user nobody, from a copy of the test program that nobody
// may execute, with only the running test selected.

#include <optional>

namespace mervane::testing {

// Unprivileged already: std::nullopt, run the test's body here. As root: runs the current test
// in a child as nobody and returns its exit status: 0 when it ran and passed, -1 when it could not
// be started or did not run.
std::optional<int> rerunUnprivileged();

} // namespace mervane::testing
