// The program itself, ended at its first painted frame. This file adds nothing but the watcher:
// the executable is built from the program's own sources, main() included, so that its start-up
// is the program's start-up, line for line.
#include "bench/startup/firstpaint.h"

#include <QCoreApplication>

namespace {
void watch() {
    mervane::bench::watchFirstPaint();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)
