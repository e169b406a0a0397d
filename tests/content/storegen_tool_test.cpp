#include "tests/content/samplequiz.h"
#include "tests/support/qtprinters.h"
#include "tools/storegen/quizsource.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mervane::storegen {
namespace {

// The built tool run on a source, as the build runs it.
struct ToolRun {
    int exitCode = -1;
    QString message; // what it printed to stderr
    bool wroteOutput = false;
};

ToolRun runTool(const QuizSource& source) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QFile input(dir.filePath(QStringLiteral("quiz.txt")));
    EXPECT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(test::quizText(source).toUtf8());
    input.close();
    const QString output = dir.filePath(QStringLiteral("content.cpp"));

    QProcess tool;
    tool.start(QStringLiteral(MERVANE_STOREGEN_PATH), {input.fileName(), output});
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()), QFile::exists(output)};
}

// The built tool fails a bad source with a non-zero status and a message naming the quote, and
// leaves no output behind for the build to compile.
TEST(StoreGenTool, BadSourceFailsTheBuildStep) {
    QuizSource source = test::sampleQuiz();
    source.quotes[6].code = QStringLiteral("BAD");
    const ToolRun run = runTool(source);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.message.contains(QStringLiteral("quote 7 "))) << qPrintable(run.message);
    EXPECT_FALSE(run.wroteOutput);
}

// A title players type otherwise is warned about, and the content is still written: the build
// goes on.
TEST(StoreGenTool, TypingWarningLeavesTheBuildGoing) {
    QuizSource source = test::quietQuiz();
    source.quotes[13].titles = {QStringLiteral("Mission Cléopâtre")};
    const ToolRun run = runTool(source);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.message.startsWith(QStringLiteral("mervane-storegen: warning: ")))
        << qPrintable(run.message);
    EXPECT_TRUE(run.message.contains(QStringLiteral("quote 14 "))) << qPrintable(run.message);
    EXPECT_TRUE(run.message.contains(QStringLiteral("\"Mission Cleopatre\"")))
        << qPrintable(run.message);
    EXPECT_TRUE(run.wroteOutput);
}

// A source without such titles runs silently.
TEST(StoreGenTool, QuietSourcePrintsNothing) {
    const ToolRun run = runTool(test::quietQuiz());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.message, QString());
    EXPECT_TRUE(run.wroteOutput);
}

} // namespace
} // namespace mervane::storegen
