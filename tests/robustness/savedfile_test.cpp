// The saved answers file against damaged and unusual files, at the engine's level: every byte a
// line can hold comes back unchanged through a read and the next save, a gigantic line costs no
// more memory than a small one, a file reached through a symbolic link is read and saved where
// the link points, and a save cut off halfway or refused by the disk leaves the earlier file whole.
#include "engine/atomicfile.h"
#include "engine/judge.h"
#include "engine/savedanswers.h"
#include "tests/support/cutoffsave.h"
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

using namespace mervane;

namespace {

using mervane::testing::readBytes;
using mervane::testing::writeBytes;

// Thirty CR LF lines as the program writes them, the first one given.
QByteArray fileWithFirstLine(const QByteArray& first) {
    QByteArray bytes = first + "\r\n" + "second\r\n";
    for (int line = 3; line <= SavedLineCount; ++line)
        bytes += "\r\n";
    return bytes;
}

QByteArray everyByteBut(std::initializer_list<char> left) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (std::find(left.begin(), left.end(), char(b)) == left.end())
            bytes.append(char(b));
    }
    return bytes;
}

// A value from /proc/self/status, in kB.
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

} // namespace

// Bytes a line may hold, each of which must survive being read and saved again.
struct LineBytes {
    const char* name;
    QByteArray bytes;
    friend void PrintTo(const LineBytes& row, std::ostream* out) { *out << row.name; }
};

class SavedLineBytes : public ::testing::TestWithParam<LineBytes> {};

// Reading a file and saving what was read gives back the very same bytes.
TEST_P(SavedLineBytes, SurviveReadAndNextSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mervane.REP");
    const QByteArray original = fileWithFirstLine(GetParam().bytes);
    ASSERT_TRUE(writeBytes(path, original));

    const QStringList answers = readSavedAnswers(path);
    EXPECT_EQ(answers.at(0).size(), GetParam().bytes.size());
    EXPECT_EQ(answers.at(1), "second");
    ASSERT_TRUE(writeSavedAnswers(path, answers));
    EXPECT_EQ(readBytes(path), original);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, SavedLineBytes,
    ::testing::Values(LineBytes{"UndefinedInCp1252", "\x81\x8D\x8F\x90\x9D"},
                      LineBytes{"NulBytes", QByteArray("\0a\0\0b\0", 6)},
                      LineBytes{"EveryByteButLineEnds", everyByteBut({'\r', '\n'})},
                      LineBytes{"HighHalf", everyByteBut({}).mid(0x80)},
                      LineBytes{"ElfHeader", QByteArray("\x7F"
                                                        "ELF\x02\x01\x01\0\0\0",
                                                        10)}),
    [](const auto& row) { return std::string(row.param.name); });

// A 1 GiB line (a sparse file, so cheap to make) is read in bounded memory: the first answer is cut
// at the field's length and the line after it still comes through. Measured in a child process so
// that nothing else this program did counts towards the peak.
TEST(SavedAnswersMemory, GigabyteLineStaysSmall) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mervane.REP");
    ASSERT_TRUE(mervane::testing::writeSparseGigabyteLine(path));
    ASSERT_GT(QFileInfo(path).size(), qint64{1} << 30);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        // Start the peak afresh at what the child holds now; where the kernel refuses, the peak
        // since the fork is no lower, which only makes the check stricter.
        if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", refs);
            std::fclose(refs);
        }
        const long before = statusKb("VmRSS");
        const QStringList answers = readSavedAnswers(path);
        const bool right = answers.at(0) == QString(MaxAnswerLength, QChar(0)) &&
                           answers.at(1) == "second" && answers.at(2).isEmpty();
        const long grownKb = statusKb("VmHWM") - before;
        const long report[2] = {right ? 1 : 0, grownKb};
        _exit(write(pipeEnds[1], report, sizeof report) == sizeof report ? 0 : 3);
    }
    close(pipeEnds[1]);
    long report[2] = {0, -1};
    const bool got = read(pipeEnds[0], report, sizeof report) == sizeof report;
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    ASSERT_TRUE(got);
    EXPECT_EQ(report[0], 1) << "the answers read from the huge file are wrong";
    // Holding the line whole would take 1 GiB at least; 64 MiB leaves room for allocator slack.
    EXPECT_LT(report[1], 64 * 1024) << "peak grew by " << report[1] << " kB";
}

// A saved file that is a symbolic link: the answers are read through it, and the next save lands
// in the file it points to, with the link left in place.
TEST(SavedAnswersSymlink, ReadAndSavedThroughTheLink) {
    QTemporaryDir dir;
    const QString target = dir.filePath("elsewhere/answers.txt");
    const QString link = dir.filePath("mervane.REP");
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    ASSERT_TRUE(writeBytes(target, "linked\r\n"));
    ASSERT_TRUE(QFile::link(target, link));

    QStringList answers = readSavedAnswers(link);
    EXPECT_EQ(answers.at(0), "linked");
    answers[1] = "new";
    ASSERT_TRUE(writeSavedAnswers(link, answers));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readSavedAnswers(target).mid(0, 2), QStringList({"linked", "new"}));
}

// A link that points nowhere is no file: nothing is read.
TEST(SavedAnswersSymlink, DanglingLinkReadsAsNoFile) {
    QTemporaryDir dir;
    const QString link = dir.filePath("mervane.REP");
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), link));
    EXPECT_EQ(readSavedAnswers(link), QStringList(SavedLineCount));
}

// A save cut off after a given number of bytes reports failure with the disk's reason, the old
// file stays whole and no temporary file is left beside it; with room enough the same save works.
TEST(SaveCutOff, OldFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mervane.REP");
    ASSERT_TRUE(writeBytes(path, "old\r\n"));
    QStringList answers(SavedLineCount);
    answers[0] = "a new first answer";
    answers[29] = "a new last answer";

    for (const qint64 limit : {qint64{0}, qint64{7}, qint64{60}}) {
        const FileWrite result = testsupport::saveCutOff(path, answers, limit);
        EXPECT_FALSE(result) << "limit " << limit;
        EXPECT_EQ(result.error, ENOSPC) << "limit " << limit;
        EXPECT_EQ(readBytes(path), "old\r\n") << "limit " << limit;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"mervane.REP"}));
    }
    EXPECT_TRUE(testsupport::saveCutOff(path, answers, 1 << 20));
    EXPECT_EQ(readSavedAnswers(path), answers);
}

// A disk that refuses the new file's bytes only once they leave the write buffer (here the file
// size limit; a full disk acts the same): the save reports failure and the old file stays whole,
// not replaced by a cut-off copy. Run in a child, so that the limit binds nothing else.
TEST(SaveRefusedByTheDisk, OldFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mervane.REP");
    ASSERT_TRUE(writeBytes(path, "old\r\n"));
    QStringList answers(SavedLineCount);
    answers[0] = QString(300, u'a'); // well past the limit, yet small enough to sit in the buffer
    answers[1] = "b";

    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a refused write then fails with EFBIG instead of killing
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const FileWrite result = writeSavedAnswers(path, answers);
        // 0: refused for the file size limit; 1: reported as done; 2: refused for another reason.
        _exit(result ? 1 : result.error == EFBIG ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: the refused save was reported as done; 2: wrong reason";
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"mervane.REP"}));
}
