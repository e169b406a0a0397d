#pragma once
// Ends a start-up benchmark's run at its first painted frame. Linked into both programs of the
// start-up benchmark, it watches every top-level widget from the moment the application object
// exists. When a window's first paint has been drawn and flushed, it prints
//     first-paint <CLOCK_MONOTONIC nanoseconds> <width>x<height>
// (the window's client size in logical pixels) and closes the window the way a player would, so
// that the run goes on through the program's own shut-down to its exit.

namespace mervane::bench {

// Installs the watcher on the application object. Both programs call it from a Qt start-up
// function (Q_COREAPP_STARTUP_FUNCTION), right as the application object is made, so that the
// program's own start-up needs no change and the two are watched from the same moment.
void watchFirstPaint();

} // namespace mervane::bench
