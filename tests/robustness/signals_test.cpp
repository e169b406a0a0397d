// The real program, told to stop by SIGTERM, SIGINT or SIGHUP, unloads as if its window had been
// closed: it ends with status 0 and the saved answers file is rewritten from the fields.
#include "content.h"
#include "cp1252.h"
#include "tables.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

#include <sys/types.h>

using namespace mervane;

namespace {

QStringList mainTitles() {
    const AnswerTable table = BuildAnswers(content::answerStore(), content::storeKeys());
    QStringList titles;
    for (int q = 1; q <= QuoteCount; ++q)
        titles.append(table.title(1, q));
    return titles;
}

QByteArray fileOf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    return bytes;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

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

// Waits (up to 10 s) until the program sleeps in its event loop: asleep, with its CPU time
// unchanged over several looks in a row.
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
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10'000));
    ASSERT_TRUE(waitUntilIdle(process.processId())) << "the program never settled";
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
