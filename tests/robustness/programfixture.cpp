/*
 * Runs a real window against throwaway folders and records what it would ask or report. SetUp
 * redirects XDG_DATA_HOME before start builds the window, and TearDown restores it last. The
 * callbacks given to the window capture the fixture, so m_choices and m_whileAsked are looked up
 * at each question, while m_realBox counts only when start is called.
 */
#include "tests/robustness/programfixture.h"

#include "engine/tables.h"
#include "window/savedlocation.h"

#include <QFile>
#include <QStandardPaths>

namespace mervane::robustness {

void ProgramTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(m_data.isValid());
    // A test must never read or write the real user's data folder.
    m_oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
}

void ProgramTest::TearDown() {
    m_window.reset();
    // Null means the variable was unset; one set but empty is put back as empty.
    if (m_oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_oldDataHome);
}

window::FrmTalbry& ProgramTest::start(const QString& folder) {
    window::FailedSaveQuestion ask = [this](const window::FailedSave& failure) {
        m_asked.append(failure);
        // Runs before the choice is taken, so it can still queue the answer to this very question.
        if (m_whileAsked)
            m_whileAsked();
        return m_choices.isEmpty() ? window::FailedSaveChoice::QuitWithoutSaving
                                   : m_choices.takeFirst();
    };
    // The error box would end the test program; the message is recorded instead.
    m_window = std::make_unique<window::FrmTalbry>(window::FrmTalbryOptions{
        .programFolder = folder,
        .programName = programName(),
        .screenSize = QSizeF(15360, 11520),
        .writeAnswers = m_writer,
        .askAfterFailedSave = m_realBox ? window::FailedSaveQuestion{} : std::move(ask),
        .fatal = [this](const QString& message) { m_fatalMessages.append(message); },
        .askingAfterFailedSave = m_asking});
    m_window->loadAndShow();
    return *m_window;
}

void ProgramTest::close() {
    ASSERT_TRUE(m_window);
    // Only an expectation, so the window is destroyed even when unloading is refused.
    EXPECT_TRUE(m_window->unload());
    m_window.reset();
}

QStringList ProgramTest::fieldTexts() const {
    QStringList texts;
    // Fields count from 1, so quote 1 lands at index 0.
    for (int q = 1; q <= QuoteCount; ++q)
        texts.append(m_window->Txt(q).text());
    return texts;
}

QString ProgramTest::dataPath() const {
    // Looked up at each call, so it follows XDG_DATA_HOME.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/mervane.REP");
}

QString ProgramTest::copyPath() const {
    return window::savedAnswersInstead(m_dir.path(), programName(),
                                       [](const QString&) { return true; });
}

} // namespace mervane::robustness
