// A save that fails (cut off halfway, a folder where the file should be, a read-only file, a full
// disk) leaves the earlier file whole, shows nothing, and the window still unloads normally.
#include "programfixture.h"
#include "unprivileged.h"

#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace mervane;
using namespace mervane::robustness;

namespace {

const QByteArray OldFile = "an earlier answer\r\n";

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

struct FailedSave {
    const char* name;
    bool unprivileged;                               // relies on permission bits
    std::function<void(const QString& path)> before; // sets up the failure; runs before start-up
    QByteArray left;                                 // what the path holds afterwards
    friend void PrintTo(const FailedSave& row, std::ostream* out) { *out << row.name; }
};

class FailedSaveTest : public ProgramTest, public ::testing::WithParamInterface<FailedSave> {};

} // namespace

// Every kind of failed save: the old content stays, no message, Unload goes through, and no
// temporary file is left beside the file.
TEST_P(FailedSaveTest, KeepsTheOldFileAndEndsNormally) {
    if (GetParam().unprivileged) {
        if (const auto status = rerunUnprivileged()) {
            EXPECT_EQ(*status, 0) << "the run as nobody failed";
            return;
        }
    }
    GetParam().before(savedPath());
    start();
    m_window->Txt(1).setText("a new answer");
    m_window->Txt(30).setText(QString(200, u'z'));
    close();

    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    if (GetParam().left.isNull()) {
        EXPECT_TRUE(QFileInfo(savedPath()).isDir());
    } else {
        EXPECT_EQ(readBytes(savedPath()), GetParam().left);
    }
    EXPECT_EQ(entriesOf(m_dir.path()), QStringList({"mervane.REP"}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSaveTest,
    ::testing::Values(FailedSave{"CutOffHalfway", false,
                                 [](const QString& path) {
                                     ASSERT_TRUE(ProgramTest::writeBytes(path, OldFile));
                                     setWriteLimitForTesting(40);
                                 },
                                 OldFile},
                      FailedSave{"CutOffAtTheStart", false,
                                 [](const QString& path) {
                                     ASSERT_TRUE(ProgramTest::writeBytes(path, OldFile));
                                     setWriteLimitForTesting(0);
                                 },
                                 OldFile},
                      FailedSave{"FolderInItsPlace", false,
                                 [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                 QByteArray()},
                      FailedSave{"ReadOnlyFile", true,
                                 [](const QString& path) {
                                     ASSERT_TRUE(ProgramTest::writeBytes(path, OldFile));
                                     ASSERT_TRUE(
                                         QFile::setPermissions(path, QFileDevice::ReadOwner));
                                 },
                                 OldFile}),
    [](const auto& row) { return std::string(row.param.name); });

// The program folder vanishes while the window is open: it no longer counts as writable, so the
// answers go to the user's data folder instead of being lost, and nothing is reported.
TEST_F(ProgramTest, VanishedProgramFolderSavesToTheDataFolder) {
    const QString folder = m_dir.filePath("program");
    ASSERT_TRUE(QDir().mkdir(folder));
    start(folder);
    m_window->Txt(3).setText("still kept");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    close();
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    QStringList expected(QuoteCount);
    expected[2] = "still kept";
    EXPECT_EQ(readBytes(dataPath()), fileOf(expected));
}

// A real full disk: a small tmpfs holding the old file and a filler that leaves too little room for
// the new one. Needs the right to mount, which only some machines give; without it the test says
// so.
TEST_F(ProgramTest, FullDiskKeepsTheOldFile) {
    const QString folder = m_dir.filePath("disk");
    ASSERT_TRUE(QDir().mkdir(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                     << "); the cut-off cases cover the same path through the write seam";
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
    ::umount(QFile::encodeName(folder).constData());
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    EXPECT_EQ(left, OldFile);
    EXPECT_EQ(entries, QStringList({"filler", "mervane.REP"}));
}
