#pragma once
// A FrmTalbry started offscreen from a temporary program folder, with a temporary per-user data
// folder, errors recorded instead of shown, and the saved answers file at hand.

#include "tests/support/quizfiles.h"
#include "window/frmtalbry.h"

#include <QByteArray>
#include <QString>

#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include <memory>

namespace mervane::robustness {

using mervane::testing::fileOf;
using mervane::testing::mainTitle;
using mervane::testing::mainTitles;
using mervane::testing::readBytes;
using mervane::testing::writeBytes;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window with its program in folder and runs Load and the first show.
    window::FrmTalbry& start(const QString& folder);
    window::FrmTalbry& start() { return start(m_dir.path()); }
    // Unloads as closing the window does, then destroys it.
    void close();
    QStringList fieldTexts() const;

    static QString programName() { return QStringLiteral("mervane"); }
    QString savedPath() const { return m_dir.filePath(QStringLiteral("mervane.REP")); }
    // Where the file goes when the program folder cannot be written.
    QString dataPath() const;
    // Where the answers of the program in m_dir go when saving beside it failed.
    QString copyPath() const;

    QTemporaryDir m_dir;
    QTemporaryDir m_data;
    std::unique_ptr<window::FrmTalbry> m_window;
    QStringList m_fatalMessages;
    // The window's writer (empty: the engine's), and the player's answers when a save at
    // closing fails: each question asked is recorded, the choices given are used in turn, and
    // once they run out the player quits without saving.
    window::AnswersWriter m_writer;
    QList<window::FailedSave> m_asked;
    QList<window::FailedSaveChoice> m_choices;
    // Runs while the player is being asked, as a signal that arrives while the box is open.
    std::function<void()> m_whileAsked;
    // The window's own message box asks instead (m_asked and m_choices then go unused).
    bool m_realBox = false;
    // Told when the player starts and stops being asked (empty: nothing is told).
    std::function<void(bool asking)> m_asking;

private:
    QByteArray m_oldDataHome;
};

} // namespace mervane::robustness
