#pragma once
// Where the program's messages go: standard error, a line at a time. On Windows a program of the
// window subsystem has none of its own: started from a console (cmd, PowerShell), it joins that
// console, and writes there in UTF-16, which the console shows whatever its code page.

#include <QString>

namespace mervane::window {

// One line, its end added, flushed at once (the program may be ending).
void writeMessageLine(const QString& line);

#ifdef Q_OS_WIN
// Joins the console the program was started from, if any, unless standard error already goes
// somewhere (redirected, or handed down by a parent that is not a console). Once: later calls
// do nothing.
void joinParentConsole();
#endif

} // namespace mervane::window
