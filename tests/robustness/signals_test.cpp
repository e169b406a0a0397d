// The real program, told to stop by SIGTERM, SIGINT or SIGHUP, unloads as if its window had been
// closed: it ends with status 0 and the saved answers file is rewritten from the fields.
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>

using namespace mervane;

namespace {

using mervane::testing::fileOf;
using mervane::testing::mainTitles;
using mervane::testing::readBytes;

// State letter and CPU ticks (user + system) of a process, from /proc/<pid>/stat.
std::optional<std::pair<char, long long>> processState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it do not.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return std::pair{fields.at(0).at(0), fields.at(11).toLongLong() + fields.at(12).toLongLong()};
}

// Waits (up to 10 s) until the program sleeps in its event loop, its start-up done (the saved file
// read): asleep, with its CPU time unchanged over several looks in a row. For the tests that
// change the program's files under it once it has read them.
bool waitUntilIdle(qint64 pid) {
    long long lastTicks = -1;
    int steady = 0;
    for (int look = 0; look < 100; ++look) {
        QThread::msleep(100);
        const auto state = processState(pid);
        if (!state)
            return false;
        const auto [letter, ticks] = *state;
        steady = letter == 'S' && ticks == lastTicks ? steady + 1 : 0;
        lastTicks = ticks;
        if (steady >= 3)
            return true;
    }
    return false;
}

// Whether the process catches the signal: its handler is installed (SigCgt in /proc/<pid>/status).
std::optional<bool> catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (!ok)
                return std::nullopt;
            return (mask >> (signal - 1) & 1) != 0;
        }
    }
    return std::nullopt;
}

// Waits (up to 10 s) until the program has put its handler in place for the signal, which it
// does before it loads the window: from then on the signal is relayed to the event loop instead
// of ending the program.
bool waitUntilCatching(qint64 pid, int signal) {
    QDeadlineTimer deadline(10'000);
    while (!deadline.hasExpired()) {
        const std::optional<bool> caught = catches(pid, signal);
        if (!caught)
            return false;
        if (*caught)
            return true;
        QThread::msleep(2);
    }
    return false;
}

// A folder inside dir that only its owner may enter, as a runtime folder must be.
QString privateFolder(const QTemporaryDir& dir, const char* name) {
    const QString folder = dir.filePath(QString::fromLatin1(name));
    QDir().mkdir(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

struct StopSignal {
    const char* name;
    int number;
    friend void PrintTo(const StopSignal& row, std::ostream* out) { *out << row.name; }
};

class ProgramStopped : public ::testing::TestWithParam<StopSignal> {};

} // namespace

// Answers saved in another letter case and five lines too many: after the signal the file holds
// exactly the 30 main titles, and the program's status is 0.
TEST_P(ProgramStopped, SavesAndEndsNormally) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("mervane"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MERVANE_PROGRAM), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const QStringList titles = mainTitles();
    QStringList saved;
    for (const QString& title : titles)
        saved.append(title.toLower());
    for (int extra = 1; extra <= 5; ++extra)
        saved.append(QStringLiteral("extra %1").arg(extra));
    const QString savedPath = dir.filePath(QStringLiteral("mervane.REP"));
    {
        QFile file(savedPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fileOf(saved));
    }

    QProcess process;
    process.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), privateFolder(dir, "runtime"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10'000));
    ASSERT_TRUE(waitUntilCatching(process.processId(), GetParam().number))
        << "the program never set its handler";
    // It has not saved anything yet: the file is still the one written above.
    ASSERT_EQ(readBytes(savedPath), fileOf(saved));

    ASSERT_EQ(::kill(pid_t(process.processId()), GetParam().number), 0);
    ASSERT_TRUE(process.waitForFinished(10'000)) << "still running after the signal";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(readBytes(savedPath), fileOf(titles));
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramStopped,
                         ::testing::Values(StopSignal{"Term", SIGTERM}, StopSignal{"Int", SIGINT},
                                           StopSignal{"Hup", SIGHUP}),
                         [](const auto& row) { return std::string(row.param.name); });

// A stop signal to a program whose event loop never comes back to read it still ends the program,
// a few seconds later, with status 1 and a line that says why: the relay's alarm.
TEST(StopAlarm, EndsAProgramWhoseEventLoopHangs) {
    QProcess process;
    process.start(QStringLiteral(MERVANE_HUNG_LOOP), {});
    ASSERT_TRUE(process.waitForStarted(10'000));
    QByteArray out;
    QDeadlineTimer hung(20'000);
    while (!out.contains("hung") && !hung.hasExpired() && process.waitForReadyRead(1000))
        out += process.readAllStandardOutput();
    ASSERT_TRUE(out.contains("hung")) << "the program never reached its hung handler";
    ASSERT_EQ(catches(process.processId(), SIGTERM), std::optional<bool>(true));

    ASSERT_EQ(::kill(pid_t(process.processId()), SIGTERM), 0);
    // The grace is 10 s; well past it the program must be gone.
    const bool ended = process.waitForFinished(40'000);
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "still running 40 s after SIGTERM";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed instead of ending";
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(u"ne répondait plus"));
}

namespace {

// A copy of the built program in a folder of its own, run offscreen with its data folder inside
// that folder too, so no run touches the real user's files.
class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(MERVANE_PROGRAM), program()));
        ASSERT_TRUE(
            QFile::setPermissions(program(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath("data"));
        // The one-window lock and socket go in a runtime folder of the test's own, never in the
        // caller's.
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), privateFolder(m_dir, "runtime"));
    }

    QString program() const { return m_dir.filePath(QStringLiteral("mervane")); }
    QString savedPath() const { return m_dir.filePath(QStringLiteral("mervane.REP")); }
    QString dataPath() const { return m_dir.filePath(QStringLiteral("data/mervane/mervane.REP")); }
    // The copy's own files in the data folder, written when a save beside it failed.
    QStringList copyFiles() const {
        const QDir copies(m_dir.filePath(QStringLiteral("data/mervane/copies")));
        QStringList files;
        for (const QString& folder : copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            files.append(copies.filePath(folder + QStringLiteral("/mervane.REP")));
        return files;
    }

    void writeSaved(const QByteArray& bytes) {
        QFile file(savedPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void startIdle(QProcess& process) { startIdle(process, program()); }
    void startIdle(QProcess& process, const QString& executable) {
        process.setWorkingDirectory(m_dir.path());
        process.setProcessEnvironment(m_environment);
        process.start(executable, {});
        ASSERT_TRUE(process.waitForStarted(10'000));
        ASSERT_TRUE(waitUntilIdle(process.processId())) << "the program never settled";
    }

    void stop(QProcess& process) {
        ASSERT_EQ(::kill(pid_t(process.processId()), SIGTERM), 0);
        ASSERT_TRUE(process.waitForFinished(15'000)) << "still running after the signal";
    }

    // Starts the program, puts a folder where its answers file was, stops it with SIGTERM and
    // returns what it logged.
    QString stopWithAFolderInTheFilesPlace(QProcess& process) {
        startIdle(process);
        EXPECT_TRUE(QFile::remove(savedPath()));
        EXPECT_TRUE(QDir().mkdir(savedPath()));
        stop(process);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return QString::fromLocal8Bit(process.readAllStandardError());
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

} // namespace

// Stopped by a signal with the answers file turned into a folder meanwhile: the answers go to the
// data folder, the log says where and why, and the status stays 0.
TEST_F(ProgramRun, FailedSaveAtASignalGoesToTheDataFolder) {
    const QStringList titles = mainTitles();
    writeSaved(fileOf(titles));
    QProcess process;
    const QString log = stopWithAFolderInTheFilesPlace(process);
    EXPECT_EQ(process.exitCode(), 0) << log.toStdString();
    EXPECT_TRUE(log.contains(
        QStringLiteral("n'ont pas pu être enregistrées dans %1 : un dossier porte ce nom.")
            .arg(savedPath())))
        << log.toStdString();
    const QStringList copies = copyFiles();
    ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
    EXPECT_TRUE(log.contains(copies.at(0))) << log.toStdString();
    EXPECT_EQ(readBytes(copies.at(0)), fileOf(titles));
    EXPECT_FALSE(QFileInfo::exists(dataPath())) << "the installed program's file was written";
}

// The same with no data folder to fall back on (its place taken by a file): the log gives both
// places and the reason, and the status is 1.
TEST_F(ProgramRun, SaveFailingEverywhereEndsWithStatusOne) {
    writeSaved(fileOf(mainTitles()));
    QFile blocker(m_dir.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess process;
    const QString log = stopWithAFolderInTheFilesPlace(process);
    EXPECT_EQ(process.exitCode(), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(savedPath() + QStringLiteral(" : un dossier porte ce nom.")))
        << log.toStdString();
    const QRegularExpression copyFileFailed(
        QRegularExpression::escape(m_dir.filePath(QStringLiteral("data/mervane/copies/"))) +
        QStringLiteral("[0-9a-f]{16}/mervane\\.REP : "));
    EXPECT_TRUE(log.contains(copyFileFailed)) << log.toStdString();
}

// A file size limit (ulimit -f) does not kill the program in its save: the write fails as on a
// full disk, the old file stays whole, and the log says why.
TEST_F(ProgramRun, FileSizeLimitIsAFailedSaveNotADeath) {
    QStringList answers = mainTitles();
    const QByteArray old = fileOf(answers);
    writeSaved(old);
    QFile blocker(m_dir.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    startIdle(process);
    stop(process);
    const QString log = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed, by SIGXFSZ?";
    EXPECT_EQ(process.exitCode(), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("fichier trop grand"))) << log.toStdString();
    EXPECT_EQ(readBytes(savedPath()), old);
}

// Started in this environment, the program ends at start with status 1, by itself (no abort).
// Returns what it wrote to standard error.
QByteArray endsAtStartWithStatusOne(const QString& program,
                                    const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    EXPECT_TRUE(process.waitForFinished(15'000));
    const QByteArray log = process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "aborted";
    EXPECT_EQ(process.exitCode(), 1) << log.toStdString();
    return log;
}

// No display at all: one line that says so and how to run the program.
TEST_F(ProgramRun, NoDisplayIsToldInOneLine) {
    QProcessEnvironment environment = m_environment;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    const QByteArray log = endsAtStartWithStatusOne(program(), environment);
    EXPECT_EQ(log.count('\n'), 1) << log.toStdString();
    EXPECT_TRUE(log.contains("aucun affichage graphique")) << log.toStdString();
    EXPECT_TRUE(log.contains("QT_QPA_PLATFORM=offscreen")) << log.toStdString();
}

// A display named but not there: the program says so with Qt's reasons, not the advice for no
// display.
TEST_F(ProgramRun, DisplayThatCannotBeOpenedIsToldWithTheReason) {
    QProcessEnvironment environment = m_environment;
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9871"));
    const QByteArray log = endsAtStartWithStatusOne(program(), environment);
    EXPECT_TRUE(log.contains("l'affichage graphique n'a pas pu être ouvert")) << log.toStdString();
    EXPECT_TRUE(log.contains(":9871")) << log.toStdString(); // Qt's reason names the display
    EXPECT_FALSE(log.contains("aucun affichage graphique")) << log.toStdString();
}

// A second start on the same answers file asks the first to the front and ends; the first goes on
// and still saves. Once the first is killed outright, its lock is stale and a new start runs.
TEST_F(ProgramRun, OneWindowPerAnswersFile) {
    const QStringList titles = mainTitles();
    writeSaved(fileOf(titles));
    QProcess first;
    startIdle(first);

    QProcess second;
    second.setWorkingDirectory(m_dir.path());
    second.setProcessEnvironment(m_environment);
    second.start(program(), {});
    ASSERT_TRUE(second.waitForFinished(15'000)) << "a second window opened";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("premier plan"));
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(first.waitForFinished(10'000));
    QProcess third;
    startIdle(third);
    EXPECT_EQ(third.state(), QProcess::Running) << "the stale lock was not taken over";
    stop(third);
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(readBytes(savedPath()), fileOf(titles));
}

// Under an address-space limit (ulimit -v 128 MB, where helper threads could not start and the
// first paint waited for them for ever), the program starts, answers a stop and saves.
TEST_F(ProgramRun, StartsAndStopsUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    QStringList saved = mainTitles();
    saved[0] = saved[0].toLower();
    writeSaved(fileOf(saved));
    QProcess process;
    process.setChildProcessModifier([] {
        const rlimit limit{128ul << 20, 128ul << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    startIdle(process);
    stop(process);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(readBytes(savedPath()), fileOf(mainTitles()));
#endif
}

// Under an address-space limit too low for start-up (ulimit -v 80 MB, where the libraries take
// nearly all of it and the display crashed or aborted without a word), one line gives the reason
// and the limit, and the status is 1.
TEST_F(ProgramRun, AddressLimitTooLowIsToldWithTheReason) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setChildProcessModifier([] {
        const rlimit limit{80ul << 20, 80ul << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    process.start(program(), {});
    ASSERT_TRUE(process.waitForFinished(15'000));
    const QByteArray log = process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "crashed or aborted";
    EXPECT_EQ(process.exitCode(), 1) << log.toStdString();
    EXPECT_TRUE(log.contains("limité à 80 Mo (ulimit -v)")) << log.toStdString();
#endif
}

namespace {

// The lowest file descriptor number a process has free: the next one it would open.
int lowestFreeDescriptor(qint64 pid) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    QList<int> open;
    for (const QString& name : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        open.append(name.toInt());
    int free = 0;
    while (open.contains(free))
        ++free;
    return free;
}

} // namespace

// At its descriptor limit when the stop comes (the limit lowered to what is open): closing gives
// back what only the running program needs (the one-window guard's socket), so the last save still
// goes through, and the status is 0.
TEST_F(ProgramRun, AtTheDescriptorLimitTheLastSaveStillGoesThrough) {
#if defined(__SANITIZE_ADDRESS__)
    // UBSan checks whether memory is readable through a pipe of its own, which it cannot open
    // then, and reports a sound object as having no vptr.
    GTEST_SKIP() << "the sanitizers' own checks need file descriptors the test takes away";
#endif
    QStringList saved = mainTitles();
    saved[0] = saved[0].toLower();
    writeSaved(fileOf(saved));
    QProcess process;
    startIdle(process);
    const rlim_t limit = rlim_t(lowestFreeDescriptor(process.processId()));
    const rlimit lowered{limit, limit};
    ASSERT_EQ(::prlimit(pid_t(process.processId()), RLIMIT_NOFILE, &lowered, nullptr), 0);
    stop(process);
    const QString log = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << log.toStdString();
    EXPECT_EQ(readBytes(savedPath()), fileOf(mainTitles()));
}

// Out of file descriptors altogether when the save comes (the limit below every number the
// program could free): both places fail, the log says why, and the status is 1.
TEST_F(ProgramRun, TooFewFileDescriptorsIsToldAndNotZero) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks need file descriptors the test takes away";
#endif
    const QByteArray old = fileOf(mainTitles());
    writeSaved(old);
    QProcess process;
    startIdle(process);
    // Only 0, 1 and 2 below it, all in use: whatever closing frees has a number above the limit.
    const rlimit lowered{3, 3};
    ASSERT_EQ(::prlimit(pid_t(process.processId()), RLIMIT_NOFILE, &lowered, nullptr), 0);
    stop(process);
    const QString log = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("trop de fichiers ouverts")), 2) << log.toStdString();
    EXPECT_EQ(readBytes(savedPath()), old);
}

// The program's folder renamed while it runs (a USB stick pulled): the saves there fail, and the
// stop puts the answers in the copy's own file in the data folder, never in the installed
// program's; the copy, put back, reads them from there, and its next save is beside it again.
TEST_F(ProgramRun, RenamedFolderSavesToTheCopysOwnFile) {
    const QString folder = m_dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::rename(program(), folder + QStringLiteral("/mervane")));
    const QStringList titles = mainTitles();
    QStringList lowered;
    for (const QString& title : titles)
        lowered.append(title.toLower());
    {
        QFile file(folder + QStringLiteral("/mervane.REP"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fileOf(lowered));
    }
    const QByteArray installed = "the installed program's answer\r\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataPath()).path()));
    {
        QFile file(dataPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(installed);
    }
    const QString renamed = m_dir.filePath(QStringLiteral("renamed"));
    {
        QProcess process;
        startIdle(process, folder + QStringLiteral("/mervane"));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().rename(folder, renamed));
        stop(process);
        const QString log = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << log.toStdString();
        EXPECT_TRUE(log.contains(folder + QStringLiteral("/mervane.REP : dossier introuvable")))
            << log.toStdString();
        EXPECT_EQ(readBytes(dataPath()), installed) << "the installed program's file was written";
        const QStringList copies = copyFiles();
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(readBytes(copies.at(0)), fileOf(titles));
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the vanished folder was made again";
    }
    // Put back: the copy reads its own file in the data folder, newer than the one beside it, and
    // saves beside it.
    ASSERT_TRUE(QDir().rename(renamed, folder));
    QProcess process;
    startIdle(process, folder + QStringLiteral("/mervane"));
    if (HasFatalFailure())
        return;
    stop(process);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(readBytes(folder + QStringLiteral("/mervane.REP")), fileOf(titles));
}
