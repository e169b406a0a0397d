#pragma once
// A FrmTalbry built offscreen with a temporary program folder and a fixed screen, with helpers
// for the saved answers file beside it.

#include "tests/support/casename.h"
#include "tests/support/quizfiles.h"
#include "window/frmtalbry.h"

#include <QByteArray>
#include <QColor>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mervane::window::testing {

// 1024 x 768 pixels at 96 dpi: room for the start window.
inline const QSizeF LargeScreen(15360, 11520);

// The verdict colours as the player sees them.
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 255, 0);

using mervane::testing::caseName;
using mervane::testing::fileOf;
using mervane::testing::mainTitle;
using mervane::testing::mainTitles;

class WindowTest : public ::testing::Test {
public:
    // The code for a count, built from the shipped store as the program builds it.
    static QString code(int count);

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window with m_options and runs Load and the first show.
    FrmTalbry& start(QSizeF screen = LargeScreen);
    // Closes the window as the player does: Unload, then the window goes.
    void close();

    QString programName() const { return QStringLiteral("mervane"); }
    QString savedPath() const;
    void writeSaved(const QByteArray& bytes) const;
    QByteArray readSaved() const;
    // Judges field q as the player does: types the text, then presses Enter.
    void typeAndEnter(int quote, const QString& text);

    // Runs of Form_Resize since the last reset, nested runs included.
    int resizeRuns() const { return m_resizeRuns; }
    void resetResizeRuns() { m_resizeRuns = 0; }

    QTemporaryDir m_dir;
    QStringList m_fatalMessages;
    // What the next start() hands the window; its folder, name and screen are start()'s. An
    // error the framework reports is recorded in m_fatalMessages, not shown.
    FrmTalbryOptions m_options;
    std::unique_ptr<FrmTalbry> m_window;

private:
    int m_resizeRuns = 0;
};

} // namespace mervane::window::testing
