#include "engine/atomicfile.h"
#include "engine/judge.h"
#include "engine/savedanswers.h"
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"
#include "tests/support/unprivileged.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace mervane;
using mervane::testing::rerunUnprivileged;

namespace {

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList answersWith(std::initializer_list<std::pair<int, QString>> entries) {
    QStringList answers(SavedLineCount);
    for (const auto& [quote, text] : entries)
        answers[quote - 1] = text;
    return answers;
}

// Permission bits do not stop root; tests that rely on them find out first.
bool permissionsBind(const QString& lockedFolder) {
    QFile probe(lockedFolder + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    return true;
}

// Hands out one byte per read, so every line end falls on a read boundary somewhere.
class TrickleDevice : public QIODevice {
public:
    explicit TrickleDevice(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_at >= m_bytes.size() || maxSize == 0)
            return 0;
        *data = m_bytes.at(m_at++);
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// A device that fails: reading after a few bytes, writing once its capacity is used up.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 capacity, OpenMode mode) : m_capacity(capacity) { open(mode); }
    QByteArray written;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_capacity <= 0)
            return -1;
        const qint64 n = std::min(maxSize, m_capacity);
        std::fill_n(data, n, 'a');
        m_capacity -= n;
        return n;
    }
    qint64 writeData(const char* data, qint64 size) override {
        if (size > m_capacity)
            return -1;
        written.append(data, size);
        m_capacity -= size;
        return size;
    }

private:
    qint64 m_capacity;
};

class SavedAnswersFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("mervane.REP");
};

} // namespace

// The folder and the name are always joined by "/", even after a separator.
TEST(SavedAnswersPath, AlwaysAddsTheSlash) {
    EXPECT_EQ(SavedAnswersPath("C:\\Games", "puzzle"), "C:\\Games/puzzle.REP");
    EXPECT_EQ(SavedAnswersPath("/opt/mervane/", "mervane"), "/opt/mervane//mervane.REP");
}

// No file, or a folder of that name, gives 30 empty answers.
TEST_F(SavedAnswersFile, NothingThereGivesEmptyAnswers) {
    EXPECT_EQ(readSavedAnswers(path), QStringList(SavedLineCount));
    ASSERT_TRUE(QDir(dir.path()).mkdir("mervane.REP"));
    EXPECT_EQ(readSavedAnswers(path), QStringList(SavedLineCount));
}

// What the bytes of a file give as the first answers; missing ones are empty.
struct LineCase {
    const char* name;
    QByteArray bytes;
    QStringList first;
};

void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

class SavedAnswersLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(SavedAnswersLines, SplitLikeTheFile) {
    QStringList expected(SavedLineCount);
    for (int i = 0; i < int(GetParam().first.size()); ++i)
        expected[i] = GetParam().first.at(i);

    QTemporaryDir dir;
    const QString path = dir.filePath("x.REP");
    writeBytes(path, GetParam().bytes);
    EXPECT_EQ(readSavedAnswers(path), expected);

    // The same with every line end split across reads.
    TrickleDevice trickle(GetParam().bytes);
    EXPECT_EQ(readSavedAnswers(trickle), expected);
}

using mervane::testing::numberedAnswers;
using mervane::testing::numberedFile;

// Lines in UTF-16 with its byte-order mark, as an editor saves them.
QByteArray utf16File(const QStringList& lines, QSysInfo::Endian order) {
    QByteArray bytes = order == QSysInfo::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QString& line : lines) {
        for (const QChar c : line + QStringLiteral("\r\n")) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xFF);
            bytes += order == QSysInfo::LittleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                                                     : QByteArray{&high, 1} + QByteArray{&low, 1};
        }
    }
    return bytes;
}

QStringList accentedAnswers(int count) {
    QStringList answers;
    for (int i = 1; i <= count; ++i)
        answers.append(QStringLiteral("Été n°%1").arg(i));
    return answers;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedAnswersLines,
    ::testing::Values(
        LineCase{"ZeroBytes", "", {}}, LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
        LineCase{"LoneCr", "a\rb\rc", {"a", "b", "c"}},
        LineCase{"LoneLf", "a\nb\n\nc", {"a", "b", "", "c"}},
        LineCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
        LineCase{"LfThenCr", "a\n\rb", {"a", "", "b"}},
        LineCase{"EmptyAndSpaces", "\r\n  \r\n\tx\r\n", {"", "  ", "\tx"}},
        LineCase{"Accents", "\xC9t\xE9 \x80\x9C\r\n", {"Été €œ"}},
        LineCase{"ThirtyFiveLines", numberedFile(35), numberedAnswers(30)},
        LineCase{"EndsAfterThirtyEvenWithoutEnd", numberedFile(30) + "extra", numberedAnswers(30)},
        // Written by another editor: UTF-8 with or without its mark, UTF-16 with it.
        LineCase{"Utf8WithMark", "\xEF\xBB\xBFLe M\xC3\xA9pris\r\nb\r\n", {"Le Mépris", "b"}},
        LineCase{"Utf8WithoutMark",
                 "Le M\xC3\xA9pris\r\n\r\n\xC3\x89t\xC3\xA9",
                 {"Le Mépris", "", "Été"}},
        LineCase{"Utf8OutsideCp1252",
                 "\xC5\x90"
                 "d\xC3\xB6n \xE2\x80\x94\r\n",
                 {"Ődön —"}},
        LineCase{"OneLineNotUtf8MakesItCp1252",
                 "Le M\xC3\xA9pris\r\nL\xE9on\r\n",
                 {"Le MÃ©pris", "Léon"}},
        LineCase{"Utf8CutSequenceIsCp1252", "caf\xC3", {"cafÃ"}},
        LineCase{"MarkOnly", "\xEF\xBB\xBF", {}}, LineCase{"ShorterThanAMark", "\xEF", {"ï"}},
        LineCase{"Utf16LittleEndianAllThirty",
                 utf16File(accentedAnswers(30), QSysInfo::LittleEndian), accentedAnswers(30)},
        LineCase{"Utf16BigEndian",
                 utf16File({"Le Mépris", "x"}, QSysInfo::BigEndian),
                 {"Le Mépris", "x"}},
        // A surrogate pair, or a high surrogate alone ("?", as a character Windows-1252 lacks),
        // read the same whatever the read sizes.
        LineCase{"Utf16SurrogatePair",
                 utf16File({QStringLiteral("a\U0001F600b")}, QSysInfo::LittleEndian),
                 {QStringLiteral("a\U0001F600b")}},
        LineCase{"Utf16LoneHighSurrogate",
                 utf16File({QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("x")},
                           QSysInfo::BigEndian),
                 {QStringLiteral("a?x")}}),
    [](const auto& row) { return std::string(row.param.name); });

// A UTF-8 line longer than a field is cut at a field's length in characters, also when the bytes
// kept end inside a character.
TEST_F(SavedAnswersFile, HugeUtf8LineIsCutAtAFieldsLength) {
    for (const int count : {40'000, 60'001}) {
        writeBytes(path, QString(count, u'é').toUtf8() + "\r\nnext\r\n");
        const QStringList answers = readSavedAnswers(path);
        EXPECT_EQ(answers.at(0), QString(MaxAnswerLength, u'é')) << count;
        EXPECT_EQ(answers.at(1), "next") << count;
    }
}

// A line longer than a field can hold is cut there and the rest of it skipped; the next line
// still comes through.
TEST_F(SavedAnswersFile, HugeLineIsCut) {
    const qsizetype huge = 5 * 1024 * 1024;
    writeBytes(path, QByteArray(huge, 'x') + "\r\nnext\r\n");
    const QStringList answers = readSavedAnswers(path);
    EXPECT_EQ(answers.at(0), QString(MaxAnswerLength, u'x'));
    EXPECT_EQ(answers.at(1), "next");
    EXPECT_EQ(answers.at(2), "");

    writeBytes(path, QByteArray(huge, 'y'));
    EXPECT_EQ(readSavedAnswers(path).at(0).size(), MaxAnswerLength);
}

// A million lines: only the first 30 are taken.
TEST_F(SavedAnswersFile, MillionLinesGiveTheFirstThirty) {
    QByteArray bytes;
    bytes.reserve(12 * 1000 * 1000);
    for (int i = 1; i <= 1000 * 1000; ++i)
        bytes += "ans" + QByteArray::number(i) + "\r\n";
    writeBytes(path, bytes);
    const QStringList answers = readSavedAnswers(path);
    ASSERT_EQ(answers.size(), SavedLineCount);
    EXPECT_EQ(answers.front(), "ans1");
    EXPECT_EQ(answers.back(), "ans30");
}

// A file that is there but cannot be opened is an error that names the file.
TEST_F(SavedAnswersFile, UnreadableFileThrows) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    writeBytes(path, "a\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "permission bits do not stop this user";
    try {
        readSavedAnswers(path);
        ADD_FAILURE() << "no SavedAnswersError";
    } catch (const SavedAnswersError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QDir::toNativeSeparators(path)), -1)
            << error.what();
    }
}

// A read that fails halfway is an error, not a short list.
TEST(SavedAnswersDevice, ReadFailureThrows) {
    FailingDevice device(10, QIODevice::ReadOnly);
    EXPECT_THROW(readSavedAnswers(device), SavedAnswersError);
}

// Thirty lines, each with CR LF, in Windows-1252.
TEST_F(SavedAnswersFile, WritesThirtyCrLfLines) {
    ASSERT_TRUE(writeSavedAnswers(path, answersWith({{1, "a"}, {3, "Été €"}})));
    QByteArray expected = "a\r\n\r\n\xC9t\xE9 \x80\r\n";
    for (int i = 4; i <= SavedLineCount; ++i)
        expected += "\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

// A character the code page lacks is written as one "?", also one beyond the first 65536 (an
// emoji, two code units); a lone half of such a pair is one character too.
TEST_F(SavedAnswersFile, MissingCharactersAreOneQuestionMarkEach) {
    QString answer = QStringLiteral("a\U0001F600b\u4E2Dc");
    answer.append(QChar(0xD83D)); // a high half with nothing after it
    ASSERT_TRUE(writeSavedAnswers(path, answersWith({{1, answer}})));
    EXPECT_TRUE(readBytes(path).startsWith("a?b?c?\r\n")) << readBytes(path).left(12).toStdString();
}

// Accented letters of the code page come back unchanged; more than 30 entries write 30 lines.
TEST_F(SavedAnswersFile, AccentedAnswersRoundTrip) {
    QStringList answers = answersWith({{1, "À bout de souffle"},
                                       {2, "Les Enfants du paradis"},
                                       {17, "Œil pour œil – « Ça »"},
                                       {30, "  ÿ ß ‰ ™  "}});
    answers.append("a 31st entry");
    ASSERT_TRUE(writeSavedAnswers(path, answers));
    EXPECT_EQ(readSavedAnswers(path), answers.mid(0, SavedLineCount));
    EXPECT_EQ(readBytes(path).count("\r\n"), SavedLineCount);
}

// An answer holding a line break never splits its line: each CR LF, CR or LF is written as one
// space, and every later answer comes back to its own quote.
TEST_F(SavedAnswersFile, LineBreaksInsideAnAnswerAreWrittenAsSpaces) {
    ASSERT_TRUE(writeSavedAnswers(
        path, answersWith({{2, "abc\r\ndef\nghi\rjkl\n\r"}, {3, "trois"}, {30, "trente"}})));
    EXPECT_EQ(readBytes(path).count('\n'), SavedLineCount);
    EXPECT_EQ(readBytes(path).count('\r'), SavedLineCount);
    EXPECT_EQ(readSavedAnswers(path),
              answersWith({{2, "abc def ghi jkl  "}, {3, "trois"}, {30, "trente"}}));
}

// With every answer empty nothing is written and an earlier file is left as it was; a field of
// spaces is not empty.
TEST_F(SavedAnswersFile, AllEmptyWritesNothing) {
    ASSERT_TRUE(writeSavedAnswers(path, QStringList(SavedLineCount)));
    EXPECT_FALSE(QFile::exists(path));

    writeBytes(path, "old\r\n");
    ASSERT_TRUE(writeSavedAnswers(path, QStringList(SavedLineCount)));
    ASSERT_TRUE(writeSavedAnswers(path, {}));
    EXPECT_EQ(readBytes(path), "old\r\n");

    ASSERT_TRUE(writeSavedAnswers(path, answersWith({{30, " "}})));
    EXPECT_EQ(readSavedAnswers(path).at(29), " ");
}

// A new game replaces an earlier file with 30 empty lines, which read back as 30 empty answers.
TEST_F(SavedAnswersFile, ReplacingWithAnEmptyGameWritesThirtyEmptyLines) {
    writeBytes(path, "old\r\n");
    ASSERT_TRUE(replaceSavedAnswers(path, QStringList(SavedLineCount)));
    EXPECT_EQ(readBytes(path), QByteArray("\r\n").repeated(SavedLineCount));
    EXPECT_EQ(readSavedAnswers(path), QStringList(SavedLineCount));
}

// A folder that cannot be written makes the save fail and keeps the old file whole.
TEST_F(SavedAnswersFile, UnwritableFolderKeepsTheOldFile) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    writeBytes(path, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool binds = permissionsBind(dir.path());
    EXPECT_TRUE(binds) << "permission bits do not stop this user from writing";
    if (binds) {
        EXPECT_FALSE(writeSavedAnswers(path, answersWith({{1, "new"}})));
        EXPECT_EQ(readBytes(path), "old\r\n");
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"mervane.REP"}));
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A write that fails halfway leaves the old file whole and no stray file beside it.
TEST_F(SavedAnswersFile, FailedWriteHalfwayKeepsTheOldFile) {
    writeBytes(path, "old\r\n");
    const FileWrite saved = replaceFileAtomically(path, [](QIODevice& device) {
        FailingDevice halfFull(40, QIODevice::WriteOnly);
        const bool whole = writeSavedAnswers(halfFull, answersWith({{1, "new"}, {2, "x"}}));
        device.write(halfFull.written);
        return whole;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(path), "old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"mervane.REP"}));
}

// The device writer reports a full device instead of claiming success.
TEST(SavedAnswersDevice, WriteFailureIsReported) {
    FailingDevice full(20, QIODevice::WriteOnly);
    EXPECT_FALSE(writeSavedAnswers(full, answersWith({{1, "quite a long answer"}})));
    FailingDevice roomy(1000, QIODevice::WriteOnly);
    EXPECT_TRUE(writeSavedAnswers(roomy, answersWith({{1, "quite a long answer"}})));
    EXPECT_EQ(roomy.written.size(), 19 + 2 * SavedLineCount);
}
