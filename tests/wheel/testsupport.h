#pragma once
// Shared by the wheel tests: wheel events as the program receives them (from tests/support).

#include "tests/support/wheelevents.h"

#include <QApplication>

namespace wheeltest {

using mervane::testing::sendWheel;
using mervane::testing::wheelAt;

} // namespace wheeltest
