// A save that fails (cut off halfway, a folder where the file should be, a read-only file, a full
// disk) leaves the earlier file whole and is never passed over in silence: at closing the player
// is asked, with the place and the reason; while playing the title says it; with nobody to ask the
// data folder is tried.
#include "tests/robustness/programfixture.h"
#include "tests/support/unprivileged.h"

#include "engine/savedanswers.h"
#include "tests/support/cutoffsave.h"
#include "tests/support/qtprinters.h"
#include "window/savefailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

using namespace mervane;
using namespace mervane::robustness;
using mervane::FileStep;
using mervane::setFileFaultForTesting;
using mervane::testing::rerunUnprivileged;

namespace {

const QByteArray OldFile = "an earlier answer\r\n";

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

window::AnswersWriter cutOffAfter(qint64 bytes) {
    return [bytes](const QString& path, const QStringList& answers) {
        return testsupport::saveCutOff(path, answers, bytes);
    };
}

struct FailedSaveCase {
    const char* name;
    bool unprivileged;                               // relies on permission bits
    std::function<void(const QString& path)> before; // sets up the failure; runs before start-up
    qint64 cutOffAfter;                              // bytes the disk takes; -1: no limit
    int error;                                       // the reason the player is given
    QByteArray left;                                 // what the path holds afterwards
    friend void PrintTo(const FailedSaveCase& row, std::ostream* out) { *out << row.name; }
};

class FailedSaveTest : public ProgramTest, public ::testing::WithParamInterface<FailedSaveCase> {};

void writeOldFile(const QString& path) {
    ASSERT_TRUE(writeBytes(path, OldFile));
}

} // namespace

// Every kind of failed save at closing: the player is asked once, told where and why, with the
// data folder offered; quitting then keeps the old content and leaves no temporary file.
TEST_P(FailedSaveTest, AsksThePlayerAndKeepsTheOldFile) {
    if (GetParam().unprivileged) {
        if (const auto status = rerunUnprivileged()) {
            EXPECT_EQ(*status, 0) << "the run as nobody failed";
            return;
        }
    }
    GetParam().before(savedPath());
    if (GetParam().cutOffAfter >= 0)
        m_writer = cutOffAfter(GetParam().cutOffAfter);
    start();
    m_window->Txt(1).setText("a new answer");
    m_window->Txt(30).setText(QString(200, u'z'));
    close();

    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.at(0).path, savedPath());
    EXPECT_EQ(m_asked.at(0).error, GetParam().error) << std::strerror(m_asked.at(0).error);
    EXPECT_EQ(m_asked.at(0).dataFolder, copyPath());
    if (GetParam().left.isNull()) {
        EXPECT_TRUE(QFileInfo(savedPath()).isDir());
    } else {
        EXPECT_EQ(readBytes(savedPath()), GetParam().left);
    }
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList({"mervane.REP"}));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dataPath()).path())) << "the data folder was made";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"CutOffHalfway", false, writeOldFile, 40, ENOSPC, OldFile},
                      FailedSaveCase{"CutOffAtTheStart", false, writeOldFile, 0, ENOSPC, OldFile},
                      FailedSaveCase{"FolderInItsPlace", false,
                                     [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                     -1, EISDIR, QByteArray()},
                      FailedSaveCase{"ReadOnlyFile", true,
                                     [](const QString& path) {
                                         writeOldFile(path);
                                         ASSERT_TRUE(
                                             QFile::setPermissions(path, QFileDevice::ReadOwner));
                                     },
                                     -1, EACCES, OldFile}),
    [](const auto& row) { return std::string(row.param.name); });

// The player's choices: trying again saves once the disk has room; saving in the data folder puts
// the answers in the copy's own file there, never in the installed program's; each failure is
// asked anew.
TEST_F(ProgramTest, TryingAgainSavesOnceTheDiskHasRoom) {
    int attempts = 0;
    m_writer = [&attempts](const QString& path, const QStringList& answers) {
        return ++attempts < 3 ? testsupport::saveCutOff(path, answers, 10)
                              : writeSavedAnswers(path, answers);
    };
    m_choices = {window::FailedSaveChoice::Retry, window::FailedSaveChoice::Retry};
    start();
    m_window->Txt(2).setText("kept at last");
    close();
    EXPECT_EQ(m_asked.size(), 2);
    EXPECT_EQ(attempts, 3);
    QStringList expected(QuoteCount);
    expected[1] = "kept at last";
    EXPECT_EQ(readBytes(savedPath()), fileOf(expected));
}

TEST_F(ProgramTest, SavingInTheDataFolderPutsTheAnswersThere) {
    ASSERT_TRUE(QDir().mkdir(savedPath()));
    m_choices = {window::FailedSaveChoice::SaveInDataFolder};
    start();
    m_window->Txt(4).setText("moved");
    close();
    ASSERT_EQ(m_asked.size(), 1);
    QStringList expected(QuoteCount);
    expected[3] = "moved";
    EXPECT_EQ(readBytes(copyPath()), fileOf(expected));
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
}

namespace {

void setAge(const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                 QFileDevice::FileModificationTime));
}

} // namespace

// A copy whose disk was full at closing, saved in the data folder instead: the next start shows
// those answers, not the older ones beside it nor the installed program's newer ones; once a save
// beside the program succeeds again, that file is the newest and is read from then on.
TEST_F(ProgramTest, AnswersSavedInTheDataFolderComeBackUntilASaveBesideTheProgram) {
    const QByteArray older = fileOf({QStringLiteral("an older answer")});
    ASSERT_TRUE(writeBytes(savedPath(), older));
    setAge(savedPath(), 3600);
    const QByteArray installed = fileOf({QStringLiteral("the installed program's answer")});
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataPath()).path()));
    ASSERT_TRUE(writeBytes(dataPath(), installed));

    const QString beside = savedPath();
    m_writer = [beside](const QString& path, const QStringList& answers) {
        return path == beside ? testsupport::saveCutOff(path, answers, 0)
                              : writeSavedAnswers(path, answers);
    };
    m_choices = {window::FailedSaveChoice::SaveInDataFolder};
    start();
    m_window->Txt(2).setText(QStringLiteral("first session"));
    close();
    ASSERT_EQ(m_asked.size(), 1);
    QStringList first(QuoteCount);
    first[0] = QStringLiteral("an older answer");
    first[1] = QStringLiteral("first session");
    ASSERT_EQ(readBytes(copyPath()), fileOf(first));
    ASSERT_EQ(readBytes(savedPath()), older);
    setAge(dataPath(), 0);

    m_writer = {};
    start();
    EXPECT_EQ(fieldTexts(), first);
    m_window->Txt(3).setText(QStringLiteral("second session"));
    close();
    QStringList second = first;
    second[2] = QStringLiteral("second session");
    EXPECT_EQ(readBytes(savedPath()), fileOf(second));
    EXPECT_EQ(readBytes(copyPath()), fileOf(first));

    start();
    EXPECT_EQ(fieldTexts(), second);
    close();
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_EQ(readBytes(dataPath()), installed);
}

// With nobody to ask, a save that fails beside the program goes to the data folder and the status
// stays 0; when that fails too, the status is 1. No question is asked either way.
TEST_F(ProgramTest, UnattendedSaveFallsBackToTheDataFolder) {
    ASSERT_TRUE(QDir().mkdir(savedPath()));
    start();
    m_window->Txt(5).setText("fallen back");
    EXPECT_EQ(m_window->unloadUnattended(), 0);
    m_window.reset();
    EXPECT_TRUE(m_asked.isEmpty());
    QStringList expected(QuoteCount);
    expected[4] = "fallen back";
    EXPECT_EQ(readBytes(copyPath()), fileOf(expected));
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
}

TEST_F(ProgramTest, UnattendedSaveFailingEverywhereEndsWithStatusOne) {
    m_writer = cutOffAfter(0);
    start();
    m_window->Txt(5).setText("lost");
    EXPECT_EQ(m_window->unloadUnattended(), 1);
    m_window.reset();
    EXPECT_TRUE(m_asked.isEmpty());
}

// Told to stop (a signal, the session's end) while the box asks the player: the box is gone, and
// the unload under way goes on unattended: the data folder is tried, nobody is asked again, and
// the status says the answers were kept.
TEST_F(ProgramTest, StopWhileThePlayerIsAskedEndsTheUnloadUnattended) {
    ASSERT_TRUE(QDir().mkdir(savedPath()));
    std::optional<int> statusAtTheStop;
    m_whileAsked = [this, &statusAtTheStop] {
        if (m_asked.size() > 3)
            return; // the fault: asked again and again
        statusAtTheStop = m_window->unloadUnattended();
    };
    // What the box answers once the event loop is told to quit: no button, so its escape.
    m_choices = {window::FailedSaveChoice::Retry, window::FailedSaveChoice::Retry,
                 window::FailedSaveChoice::Retry};
    start();
    m_window->Txt(6).setText("kept at the stop");
    close();
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_TRUE(statusAtTheStop.has_value());
    QStringList expected(QuoteCount);
    expected[5] = "kept at the stop";
    EXPECT_EQ(readBytes(copyPath()), fileOf(expected));
}

// The program folder vanishes while the window is open (a USB stick pulled): the place to save was
// decided at start, so the save there fails and the player is asked, with the reason; "in my data
// folder instead" goes to the copy's own file there, never to the installed program's, and the
// vanished folder is not made again.
TEST_F(ProgramTest, VanishedProgramFolderIsAFailedSave) {
    const QString folder = m_dir.filePath("program");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataPath()).path()));
    const QByteArray installed = "the installed program's answer\r\n";
    ASSERT_TRUE(writeBytes(dataPath(), installed));
    start(folder);
    m_window->Txt(3).setText("still kept");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    m_choices = {window::FailedSaveChoice::SaveInDataFolder};
    close();
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.at(0).path, folder + QStringLiteral("/mervane.REP"));
    EXPECT_EQ(m_asked.at(0).error, ENOENT);
    const QString copy = m_asked.at(0).dataFolder;
    EXPECT_TRUE(copy.startsWith(QFileInfo(dataPath()).path() + QStringLiteral("/copies/")))
        << copy.toStdString();
    QStringList expected(QuoteCount);
    expected[2] = "still kept";
    EXPECT_EQ(readBytes(copy), fileOf(expected));
    EXPECT_EQ(readBytes(dataPath()), installed);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

namespace {

// A small tmpfs in the program folder, unmounted at tear-down whatever the test did, so that a
// failed assertion never leaves a mount behind the temporary folder.
class FullDisk : public ProgramTest {
protected:
    void TearDown() override {
        // The window first: nothing of it may hold the mount busy.
        m_window.reset();
        if (m_mounted)
            ::umount(QFile::encodeName(m_folder).constData());
        ProgramTest::TearDown();
    }

    // False when this machine gives no right to mount.
    bool mount() {
        m_folder = m_dir.filePath("disk");
        if (!QDir().mkdir(m_folder))
            return false;
        m_mounted =
            ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=64k") == 0;
        return m_mounted;
    }

    QString m_folder;
    bool m_mounted = false;
};

} // namespace

// A real full disk, told as such: a small tmpfs holding the old file and a filler that leaves too
// little room for the new one. Needs the right to mount, which only some machines give; without it
// the test says so.
TEST_F(FullDisk, KeepsTheOldFile) {
    if (!mount())
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                     << "); the cut-off cases cover the same path through the write seam";
    const QString& folder = m_folder;
    const QString path = folder + "/mervane.REP";
    ASSERT_TRUE(writeBytes(path, OldFile));
    // Fill what is left, so that any new file of more than a few bytes cannot be written.
    {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    start(folder);
    for (int q = 1; q <= QuoteCount; ++q)
        m_window->Txt(q).setText(QString(300, QChar(u'a' + q % 26)));
    close();

    const QByteArray left = readBytes(path);
    const QStringList entries = entriesOf(folder);
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_asked.at(0).error, ENOSPC) << std::strerror(m_asked.at(0).error);
    EXPECT_EQ(left, OldFile);
    EXPECT_EQ(entries, QStringList({"filler", "mervane.REP"}));
}

namespace {

// Counts the saves and fails them while failing is set, as a full disk does.
struct CountingWriter {
    int saves = 0;
    bool failing = false;
    window::AnswersWriter writer() {
        return [this](const QString& path, const QStringList& answers) {
            ++saves;
            return failing ? testsupport::saveCutOff(path, answers, 0)
                           : writeSavedAnswers(path, answers);
        };
    }
};

void typeAndEnter(window::FrmTalbry& w, int quote, const QString& text) {
    QWidget* field = w.Txt(quote).widget();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Each judgement that changes a field saves at once, so the answers are on disk before the window
// closes; a judgement that changes nothing writes nothing.
TEST_F(ProgramTest, EveryChangedJudgementIsSaved) {
    CountingWriter counting;
    m_writer = counting.writer();
    start();
    EXPECT_EQ(counting.saves, 0) << "start-up wrote the file it had just read";
    typeAndEnter(*m_window, 3, "abc");
    QStringList expected(QuoteCount);
    expected[2] = "abc";
    EXPECT_EQ(readBytes(savedPath()), fileOf(expected));
    EXPECT_EQ(counting.saves, 1);
    QTest::keyClick(m_window->Txt(3).widget(), Qt::Key_Return);
    EXPECT_EQ(counting.saves, 1) << "an unchanged answer was written again";
    typeAndEnter(*m_window, 7, "d");
    expected[6] = "d";
    EXPECT_EQ(readBytes(savedPath()), fileOf(expected));
    EXPECT_EQ(counting.saves, 2);
}

// While playing, a failing save asks nothing (the box would come back at every answer): the title
// says the answers are not saved, and says it no more once a save succeeds.
TEST_F(ProgramTest, FailingSaveWhilePlayingShowsInTheTitle) {
    CountingWriter counting;
    counting.failing = true;
    m_writer = counting.writer();
    start();
    const QString title = m_window->window()->windowTitle();
    typeAndEnter(*m_window, 1, "x");
    typeAndEnter(*m_window, 2, "y");
    EXPECT_EQ(counting.saves, 2);
    EXPECT_TRUE(m_asked.isEmpty());
    // Ending with the application's name, which the window system would otherwise add after it
    // a second time ("… — Mervane").
    EXPECT_EQ(m_window->window()->windowTitle(),
              QStringLiteral("Réponses non enregistrées — ") + title);
    counting.failing = false;
    typeAndEnter(*m_window, 3, "z");
    EXPECT_EQ(m_window->window()->windowTitle(), title);
    close();
    EXPECT_TRUE(m_asked.isEmpty());
}

// A read-only program folder with HOME unset: there is no data folder either, so the one place
// left fails; the player is told the real cause (no HOME, not a made-up "//.local/share/..."
// that cannot be found), and no other place is offered.
TEST_F(ProgramTest, ReadOnlyFolderWithoutHomeIsTold) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    const QString folder = m_dir.filePath("program");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    start(folder);
    m_window->Txt(6).setText("nowhere to go");
    close();
    qputenv("HOME", home);
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_NE(m_asked.at(0).error, 0);
    EXPECT_FALSE(m_asked.at(0).path.startsWith(folder));
    EXPECT_TRUE(m_asked.at(0).dataFolder.isEmpty());
    const QString told = window::failedSaveMessage(m_asked.at(0).path, m_asked.at(0).error);
    EXPECT_TRUE(told.contains(QStringLiteral("HOME n'est pas définie"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("//"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("introuvable"))) << told.toStdString();
}

// A disk that fails the sync or the close of the new file (EIO): the player is asked as after any
// failed save, with the disk's reason, and the old file stays whole. The engine's own writer, with
// the failure injected at that step.
TEST_F(ProgramTest, FailedSyncOrCloseIsAskedLikeAnyFailedSave) {
    for (const FileStep step : {FileStep::Sync, FileStep::Close}) {
        SCOPED_TRACE(int(step));
        m_asked.clear();
        writeOldFile(savedPath());
        setFileFaultForTesting([step](FileStep each) { return each == step ? EIO : 0; });
        start();
        m_window->Txt(4).setText("not on the disk");
        close();
        setFileFaultForTesting({});
        ASSERT_EQ(m_asked.size(), 1);
        EXPECT_EQ(m_asked.at(0).error, EIO);
        EXPECT_TRUE(window::failedSaveMessage(m_asked.at(0).path, m_asked.at(0).error)
                        .contains(QStringLiteral("erreur d'entrée-sortie du disque")));
        EXPECT_EQ(readBytes(savedPath()), OldFile);
        EXPECT_EQ(entriesOf(m_dir.path()), QStringList({"mervane.REP"}));
    }
}

// Quitting without saving after a failed save: the answers are not kept, so the program's status
// is 1, as the manual page says of any save that failed at a close.
TEST_F(ProgramTest, QuittingWithoutSavingEndsWithStatusOne) {
    ASSERT_TRUE(QDir().mkdir(savedPath()));
    start();
    m_window->Txt(2).setText("not kept");
    m_choices = {window::FailedSaveChoice::QuitWithoutSaving};
    EXPECT_TRUE(m_window->unload());
    EXPECT_EQ(m_asked.size(), 1);
    EXPECT_EQ(m_window->unloadStatus(), 1);
}
