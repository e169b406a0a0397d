// Damaged and unusual saved answers files through the real start-up of the window: each starts with
// what the reader makes of it (lines cut at CR LF, lone CR or lone LF, at most 30, each at most
// 32767 characters; no crash, no error box), and the next save writes the 30 fields back as
// CR LF lines; where the file held bytes of every kind, they come back unchanged.
#include "tests/robustness/programfixture.h"
#include "tests/support/unprivileged.h"

#include "codepage/cp1252.h"
#include "engine/judge.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

using namespace mervane;
using namespace mervane::robustness;
using mervane::testing::rerunUnprivileged;

namespace {

QByteArray thirtyLines(const QByteArray& first) {
    QByteArray bytes = first + "\r\n";
    for (int line = 2; line <= QuoteCount; ++line)
        bytes += "\r\n";
    return bytes;
}

QByteArray everyByteBut(QByteArrayView left) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (!left.contains(char(b)))
            bytes.append(char(b));
    }
    return bytes;
}

using mervane::testing::numberedAnswers;
using mervane::testing::numberedFile;

void makeSparseGigabyteLine(const QString& path) {
    ASSERT_TRUE(mervane::testing::writeSparseGigabyteLine(path));
}

struct DamagedFile {
    const char* name;
    std::function<void(const QString& path)> make; // puts the damaged file at path
    QStringList firstFields;                       // the fields from quote 1 after start-up
    bool sameBytesAfterSave;                       // the save gives back the file's very bytes
    friend void PrintTo(const DamagedFile& row, std::ostream* out) { *out << row.name; }
};

std::function<void(const QString&)> bytesFile(QByteArray bytes) {
    return [bytes](const QString& path) {
        ASSERT_TRUE(writeBytes(path, bytes));
    };
}

class DamagedFileStart : public ProgramTest, public ::testing::WithParamInterface<DamagedFile> {};

} // namespace

// Each damaged file starts the window to its end (judged, counted, laid out) with the fields the
// reader makes of it, and closing saves the fields (or, when all are empty, leaves the file).
TEST_P(DamagedFileStart, StartsAndSavesBack) {
    GetParam().make(savedPath());
    const QByteArray before = readBytes(savedPath());

    start();
    ASSERT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    const QStringList fields = fieldTexts();
    EXPECT_EQ(fields.mid(0, GetParam().firstFields.size()), GetParam().firstFields);
    for (int q = int(GetParam().firstFields.size()) + 1; q <= QuoteCount; ++q)
        EXPECT_EQ(fields.at(q - 1), QString()) << "field " << q;
    EXPECT_EQ(m_window->LblNbR.caption(), QStringLiteral("0")) << "no damaged answer is right";
    EXPECT_EQ(m_window->Retour(1).caption(), GetParam().firstFields.value(0).isEmpty()
                                                 ? QStringLiteral("?")
                                                 : QStringLiteral("Faux"));
    EXPECT_FLOAT_EQ(m_window->ZoneP1.width(), 12825) << "start-up went on to the layout";

    close();
    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    const bool allEmpty = fields.join(QString()).isEmpty();
    EXPECT_EQ(readBytes(savedPath()), allEmpty ? before : fileOf(fields));
    if (GetParam().sameBytesAfterSave) {
        EXPECT_EQ(readBytes(savedPath()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileStart,
    ::testing::Values(
        DamagedFile{"BinaryBytes",
                    bytesFile(thirtyLines(everyByteBut("\r\n"))),
                    {cp1252::decode(everyByteBut("\r\n"))},
                    true},
        DamagedFile{"NulBytes",
                    bytesFile(thirtyLines(QByteArray("a\0b\0\0", 5))),
                    {QString::fromUtf16(u"a\u0000b\u0000\u0000", 5)},
                    true},
        DamagedFile{"UndefinedCp1252Bytes",
                    bytesFile(thirtyLines("\x81\x8D\x8F\x90\x9D")),
                    {QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
                    true},
        DamagedFile{"MillionLines", bytesFile(numberedFile(1000 * 1000)), numberedAnswers(30),
                    false},
        DamagedFile{"Empty", bytesFile(QByteArray()), {}, true},
        DamagedFile{"NoLineEnds", bytesFile(QByteArray(5000, 'z')), {QString(5000, u'z')}, false},
        DamagedFile{"LoneCr", bytesFile("a\rb\rc"), {"a", "b", "c"}, false},
        DamagedFile{"LoneLf", bytesFile("a\nb\n\nc\n"), {"a", "b", "", "c"}, false},
        DamagedFile{"GigabyteLine",
                    makeSparseGigabyteLine,
                    {QString(MaxAnswerLength, QChar(0)), "second"},
                    false},
        DamagedFile{"Symlink",
                    [](const QString& path) {
                        const QString target = path + ".target";
                        ASSERT_TRUE(writeBytes(target, thirtyLines("linked")));
                        ASSERT_TRUE(QFile::link(target, path));
                    },
                    {"linked"},
                    true}),
    [](const auto& row) { return std::string(row.param.name); });

// A file that is there but cannot be read shows the error box (which ends the program) and the
// file is left exactly as it was. Permission bits do not bind root, so as root this runs again as
// nobody.
TEST_F(ProgramTest, UnreadableFileShowsTheErrorBoxAndStaysUntouched) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    const QByteArray original = fileOf({"secret answer"});
    ASSERT_TRUE(writeBytes(savedPath(), original));
    ASSERT_TRUE(QFile::setPermissions(savedPath(), QFileDevice::WriteOwner));
    const QDateTime modified = QFileInfo(savedPath()).lastModified();

    start();
    ASSERT_EQ(m_fatalMessages.size(), 1);
    EXPECT_TRUE(m_fatalMessages.front().contains(QDir::toNativeSeparators(savedPath())))
        << m_fatalMessages.front().toStdString();
    // The real error box ends the program here; nothing may have touched the file before it.
    m_window.reset();
    EXPECT_EQ(QFileInfo(savedPath()).lastModified(), modified);
    ASSERT_TRUE(
        QFile::setPermissions(savedPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readBytes(savedPath()), original);
}

// A file a player's editor saved in UTF-8 (no mark) or UTF-16 (with its mark): every main title
// comes back right, accents included, all 30 verdicts are "Correct", and the next save writes the
// file back in Windows-1252 with CR LF.
TEST_F(ProgramTest, FileFromAnotherEditorIsReadInItsEncoding) {
    const QStringList titles = mainTitles();
    ASSERT_TRUE(std::any_of(titles.begin(), titles.end(), [](const QString& title) {
        return std::any_of(title.begin(), title.end(), [](QChar c) { return c.unicode() > 127; });
    })) << "no accented title to read";
    QByteArray utf8;
    QString utf16Text;
    for (const QString& title : titles) {
        utf8 += title.toUtf8() + "\n";
        utf16Text += title + QStringLiteral("\r\n");
    }
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : utf16Text)
        utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));

    for (const QByteArray& bytes : {utf8, utf16}) {
        ASSERT_TRUE(writeBytes(savedPath(), bytes));
        start();
        EXPECT_EQ(fieldTexts(), titles);
        EXPECT_EQ(m_window->LblNbR.caption(), QStringLiteral("30"));
        m_window->Txt(1).setText(titles.at(0) + " ");
        close();
        QStringList expected = titles;
        expected[0] += " ";
        EXPECT_EQ(readBytes(savedPath()), fileOf(expected));
    }
}
