// The shell's open: an address goes to the desktop's handler for it.
#include "platform/shell.h"
#include "tests/support/qtprinters.h"
#include "tests/support/urlrecorder.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

class Shell : public ::testing::Test {
protected:
    mervane::testing::UrlRecorder recorder;
    platform::ShellExecuteFn shellExecute = platform::systemShellExecute();
};

// The address, in the ANSI code page, is opened as it stands; 0x80 is the euro sign there, not
// a control character as in Latin-1.
TEST_F(Shell, OpensTheAddress) {
    shellExecute(0, nullptr, "https://www.example.org/caf\xe9?a=1&p=5\x80", nullptr, "",
                 platform::SW_SHOWNORMAL);
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toString(),
              QStringLiteral("https://www.example.org/café?a=1&p=5€"));
}

// Reports success only when the desktop took the address.
TEST_F(Shell, ReportsWhetherTheAddressWasTaken) {
    EXPECT_GT(shellExecute(0, nullptr, "http://example.org/", nullptr, "", 1), 32);
    EXPECT_LE(shellExecute(0, nullptr, nullptr, nullptr, "", 1), 32);
    EXPECT_EQ(recorder.opened.size(), 1);
}

} // namespace
