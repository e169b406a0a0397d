// A message written while standard error is a console reads in that console as it was written,
// accents included, though the console's code page (850, the OEM one of a French Windows) is not
// the one of the program's text (1252, the ANSI one). What is checked is what the console holds.
#include "window/savefailure.h"

#include <QString>

#include <cstdio>

#include <gtest/gtest.h>
#include <windows.h>

using namespace mervane;

namespace {

// The first row of the console's screen, without the blanks that fill it.
QString firstRow(HANDLE console) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info))
        return {};
    std::wstring row(size_t(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, row.data(), DWORD(row.size()), COORD{0, 0}, &read);
    return QString::fromWCharArray(row.data(), int(read)).trimmed();
}

} // namespace

TEST(MessageLine, AConsoleShowsTheAccentsWhateverItsCodePage) {
    // A console of the test's own, as the program has after joining the one it was started from.
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    ASSERT_TRUE(SetConsoleOutputCP(850));
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    SetStdHandle(STD_ERROR_HANDLE, console);
    // The C library's stream too, as the program's. In a console program (this test) the library
    // also sets the system's handle to one of its own, opened for writing only.
    ASSERT_NE(std::freopen("CONOUT$", "w", stderr), nullptr);

    window::logLine(QStringLiteral("le quiz est déjà ouvert sur ces réponses"));

    const QString row = firstRow(console);
    EXPECT_TRUE(row.endsWith(QStringLiteral(": le quiz est déjà ouvert sur ces réponses")))
        << row.toStdString();
    CloseHandle(console);
    FreeConsole();
}
