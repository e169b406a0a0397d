// Temporaries left beside the answers file by a save cut off between naming its temporary and the
// rename (a kill, a power cut): at start the newest whole one becomes the file when it is newer,
// and every one of this program's temporaries is removed; nothing else in the folder is touched.
#include "tests/robustness/programfixture.h"

#include "engine/savedanswers.h"
#include "tests/support/qtprinters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace mervane;
using namespace mervane::robustness;

namespace {

// A file's bytes with its modification time set, minutes from now.
void place(const QString& path, const QByteArray& bytes, int minutes) {
    ASSERT_TRUE(writeBytes(path, bytes));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60 * minutes),
                                 QFileDevice::FileModificationTime));
}

QStringList answersWith(int quote, const QString& text) {
    QStringList answers(QuoteCount);
    answers[quote - 1] = text;
    return answers;
}

struct Leftover {
    const char* name; // beside mervane.REP
    QByteArray bytes; // of a whole file unless cut
    int minutes;      // its age against the file's (at 0)
};

struct LeftoverCase {
    const char* name;
    bool fileThere; // mervane.REP at minute 0, "old" in field 1
    QList<Leftover> leftovers;
    QString field1; // what field 1 shows after start-up
    friend void PrintTo(const LeftoverCase& row, std::ostream* out) { *out << row.name; }
};

QByteArray whole(const char* text) {
    return fileOf(answersWith(1, QString::fromUtf8(text)));
}

class LeftoverTemporaries : public ProgramTest,
                            public ::testing::WithParamInterface<LeftoverCase> {};

} // namespace

TEST_P(LeftoverTemporaries, NewestWholeOneIsTakenOverAndAllAreRemoved) {
    if (GetParam().fileThere)
        place(savedPath(), whole("old"), 0);
    for (const Leftover& each : GetParam().leftovers)
        place(m_dir.filePath(QString::fromLatin1(each.name)), each.bytes, each.minutes);
    start();
    EXPECT_EQ(m_window->Txt(1).text(), GetParam().field1);
    const QByteArray expected = whole(GetParam().field1.toUtf8().constData());
    if (GetParam().fileThere || GetParam().field1 != QString()) {
        EXPECT_EQ(readBytes(savedPath()), expected);
    }
    QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeOne(QStringLiteral("mervane.REP"));
    EXPECT_EQ(left, QStringList()) << left.join(' ').toStdString();
    close();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTemporaries,
    ::testing::Values(
        LeftoverCase{
            "NewerWholeOneIsTakenOver", true, {{"mervane.REP.a1B2c3", whole("new"), 5}}, "new"},
        LeftoverCase{
            "OlderOneIsOnlyRemoved", true, {{"mervane.REP.a1B2c3", whole("older"), -5}}, "old"},
        LeftoverCase{
            "CutOneIsOnlyRemoved", true, {{"mervane.REP.Zz9Yy8", whole("new").left(20), 5}}, "old"},
        LeftoverCase{"NewestOfSeveral",
                     true,
                     {{"mervane.REP.AAAAAA", whole("newer"), 3},
                      {"mervane.REP.BBBBB1", whole("newest"), 6},
                      {"mervane.REP.CCCCC2", whole("newest but cut").left(30), 9}},
                     "newest"},
        LeftoverCase{
            "NoFileButALeftover", false, {{"mervane.REP.q7Wq7W", whole("only"), -60}}, "only"}),
    [](const auto& row) { return std::string(row.param.name); });

// Only this program's temporaries go: names of another pattern, a word where the random part
// would be, and a link with a temporary's name stay as they are.
TEST_F(ProgramTest, OtherFilesBesideTheAnswersStay) {
    place(savedPath(), whole("old"), 0);
    const QStringList others{"mervane.REP.backup", "mervane.REP.a1B2c3d", "mervane.REP.a1B2",
                             "other.REP.a1B2c3", "mervane.REP~"};
    for (const QString& name : others)
        place(m_dir.filePath(name), whole("other"), 5);
    ASSERT_TRUE(
        QFile::link(m_dir.filePath("mervane.REP.backup"), m_dir.filePath("mervane.REP.L1nk00")));
    start();
    EXPECT_EQ(m_window->Txt(1).text(), QStringLiteral("old"));
    for (const QString& name : others)
        EXPECT_EQ(readBytes(m_dir.filePath(name)), whole("other")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(m_dir.filePath("mervane.REP.L1nk00")).isSymLink());
    close();
}
