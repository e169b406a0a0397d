#include "window/messageline.h"

#include <cstdio>
#include <string>

#include <windows.h>

namespace mervane::window {

void joinParentConsole() {
    // Once, whichever thread comes first: a stop's handler may write while the program starts.
    [[maybe_unused]] static const bool joined = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
        if (err != nullptr && err != INVALID_HANDLE_VALUE)
            return true;
        // The system's handle for the lines written here, the C library's streams for anything
        // else (a library's own messages).
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console != INVALID_HANDLE_VALUE)
            SetStdHandle(STD_ERROR_HANDLE, console);
        [[maybe_unused]] FILE* reopened = std::freopen("CONOUT$", "w", stderr);
        [[maybe_unused]] FILE* reopenedOut = std::freopen("CONOUT$", "w", stdout);
        return true;
    }();
}

// A console takes the text itself. Bytes written to it would be read in its code page, which is
// the OEM one (850 on a French Windows), not the ANSI one (1252) of the program's text: "déjà"
// would show "dÚjÓ". A file or a pipe gets the ANSI bytes, as Windows programs write them.
void writeMessageLine(const QString& line) {
    joinParentConsole();
    // Tried first: WriteConsoleW fails on anything but a console, and needs no more than a
    // handle open for writing (GetConsoleMode would need one open for reading too).
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const std::wstring text = (line + QStringLiteral("\r\n")).toStdWString();
    DWORD written = 0;
    if (err != nullptr && err != INVALID_HANDLE_VALUE &&
        WriteConsoleW(err, text.data(), DWORD(text.size()), &written, nullptr))
        return;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace mervane::window
