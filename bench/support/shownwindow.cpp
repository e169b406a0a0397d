/*
 * Does the window's whole start-up in the constructor, ahead of a benchmark's timed loop.
 */
#include "bench/support/shownwindow.h"

#include <QCoreApplication>

namespace mervane::bench {

ShownWindow::ShownWindow() {
    // The folder member is declared before window, so its directory outlives the window.
    window = std::make_unique<window::FrmTalbry>(
        window::FrmTalbryOptions{.programFolder = folder.path(),
                                 .programName = QStringLiteral("bench"),
                                 .screenSize = BenchScreen});
    window->loadAndShow();
    QCoreApplication::processEvents();
}

} // namespace mervane::bench
