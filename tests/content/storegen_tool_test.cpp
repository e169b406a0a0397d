#include "quizsource.h"
#include "samplequiz.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mervane::storegen {
namespace {

// The built tool fails a bad source with a non-zero status and a message naming the quote, and
// leaves no output behind for the build to compile.
TEST(StoreGenTool, BadSourceFailsTheBuildStep) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QuizSource source = test::sampleQuiz();
    source.quotes[6].code = QStringLiteral("BAD");
    QFile input(dir.filePath(QStringLiteral("quiz.txt")));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    input.write(test::quizText(source).toUtf8());
    input.close();
    const QString output = dir.filePath(QStringLiteral("content.cpp"));

    QProcess tool;
    tool.start(QStringLiteral(MERVANE_STOREGEN_PATH), {input.fileName(), output});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(tool.exitCode(), 0);
    const QString message = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_TRUE(message.contains(QStringLiteral("quote 7 "))) << qPrintable(message);
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
} // namespace mervane::storegen
