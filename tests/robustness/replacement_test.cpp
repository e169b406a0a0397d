// The replacement of the answers file step by step, with the disk failing each step as a real one
// can (EIO from a sync or a close, a full disk, a rename refused): never reported done, the old
// file whole and nothing left beside it; the folder synced after the rename; and a path that holds
// anything but a regular file left alone.
#include "engine/atomicfile.h"
#include "engine/savedanswers.h"
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace mervane;

namespace {

using mervane::testing::readBytes;
using mervane::testing::writeBytes;

const QByteArray Old = "old\r\n";

QStringList someAnswers() {
    QStringList answers(SavedLineCount);
    answers[0] = QStringLiteral("new");
    return answers;
}

QByteArray someAnswersFile() {
    QByteArray bytes = "new\r\n";
    for (int line = 2; line <= SavedLineCount; ++line)
        bytes += "\r\n";
    return bytes;
}

// Makes the steps of every replacement in the test fail as told, and records them.
class FaultyDisk : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        setFileFaultForTesting([this](FileStep step) {
            m_steps.append(step);
            return step == m_failing ? m_error : 0;
        });
    }
    void TearDown() override { setFileFaultForTesting({}); }
    QString path() const { return m_dir.filePath(QStringLiteral("mervane.REP")); }
    QStringList entries() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
    std::optional<FileStep> m_failing;
    int m_error = 0;
    QList<FileStep> m_steps;
};

struct FailingStep {
    const char* name;
    FileStep step;
    int error;
    friend void PrintTo(const FailingStep& row, std::ostream* out) { *out << row.name; }
};

class EachStepFailing : public FaultyDisk, public ::testing::WithParamInterface<FailingStep> {};

} // namespace

// A step before the rename fails: the save is not done, its reason is the step's, the old file
// is whole and no temporary is left.
TEST_P(EachStepFailing, KeepsTheOldFileAndSaysWhy) {
    writeBytes(path(), Old);
    m_failing = GetParam().step;
    m_error = GetParam().error;
    const FileWrite result = writeSavedAnswers(path(), someAnswers());
    ASSERT_TRUE(m_steps.contains(GetParam().step)) << "the step never ran";
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(readBytes(path()), Old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
}

INSTANTIATE_TEST_SUITE_P(Steps, EachStepFailing,
                         ::testing::Values(FailingStep{"FolderGone", FileStep::OpenFolder, ENOENT},
                                           FailingStep{"CreateOnAFullDisk", FileStep::Create,
                                                       ENOSPC},
                                           FailingStep{"WriteIoError", FileStep::Write, EIO},
                                           FailingStep{"SyncIoError", FileStep::Sync, EIO},
                                           FailingStep{"LinkIoError", FileStep::Link, EIO},
                                           FailingStep{"CloseIoError", FileStep::Close, EIO},
                                           FailingStep{"RenameRefused", FileStep::Rename, EIO}),
                         [](const auto& row) { return std::string(row.param.name); });

// A save that succeeds syncs the file before it takes the old one's place and the folder after:
// the order a power cut cannot undo.
TEST_F(FaultyDisk, SyncsTheFileThenRenamesThenSyncsTheFolder) {
    writeBytes(path(), Old);
    ASSERT_TRUE(writeSavedAnswers(path(), someAnswers()));
    EXPECT_EQ(readBytes(path()), someAnswersFile());
    const qsizetype sync = m_steps.indexOf(FileStep::Sync);
    const qsizetype rename = m_steps.indexOf(FileStep::Rename);
    ASSERT_GE(sync, 0);
    EXPECT_GT(rename, sync);
    EXPECT_EQ(m_steps.last(), FileStep::SyncFolder);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
}

// The folder's sync failing after the rename: the new file is in place, but the save is not
// reported done, so the player hears of it and the next save tries again.
TEST_F(FaultyDisk, FailedFolderSyncIsAFailedSave) {
    writeBytes(path(), Old);
    m_failing = FileStep::SyncFolder;
    m_error = EIO;
    const FileWrite result = writeSavedAnswers(path(), someAnswers());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, EIO);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
}

// Without unnamed temporaries (a file system without O_TMPFILE) the named temporary is removed
// after a failure too, and a save that succeeds leaves none either.
TEST_F(FaultyDisk, NamedTemporaryIsRemovedOnFailure) {
    writeBytes(path(), Old);
    int creates = 0;
    setFileFaultForTesting([&creates](FileStep step) {
        if (step == FileStep::Create && creates++ == 0)
            return EOPNOTSUPP; // the unnamed one
        return step == FileStep::Close ? EIO : 0;
    });
    EXPECT_FALSE(writeSavedAnswers(path(), someAnswers()));
    EXPECT_EQ(readBytes(path()), Old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
    creates = 0;
    setFileFaultForTesting([&creates](FileStep step) {
        return step == FileStep::Create && creates++ == 0 ? EOPNOTSUPP : 0;
    });
    EXPECT_TRUE(writeSavedAnswers(path(), someAnswers()));
    EXPECT_EQ(readBytes(path()), someAnswersFile());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
}

// Where an open file cannot be named through /proc (a chroot or a sandbox without it), the data
// goes into a named temporary instead: the save succeeds and leaves nothing behind. Where the
// folder itself has gone, the save fails with its reason.
TEST_F(FaultyDisk, WithoutProcTheSaveGoesThroughANamedTemporary) {
    writeBytes(path(), Old);
    m_failing = FileStep::Link;
    m_error = ENOENT;
    ASSERT_TRUE(writeSavedAnswers(path(), someAnswers()));
    EXPECT_EQ(readBytes(path()), someAnswersFile());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
    EXPECT_EQ(m_steps.count(FileStep::Create), 2);
    EXPECT_EQ(m_steps.count(FileStep::Sync), 2) << "the named temporary is synced too";

    int creates = 0;
    setFileFaultForTesting([&creates](FileStep step) {
        if (step == FileStep::Link)
            return ENOENT;
        return step == FileStep::Create && creates++ == 1 ? ENOENT : 0;
    });
    const FileWrite gone = writeSavedAnswers(path(), someAnswers());
    EXPECT_FALSE(gone);
    EXPECT_EQ(gone.error, ENOENT);
    EXPECT_EQ(readBytes(path()), someAnswersFile()) << "the file saved before is kept";
    EXPECT_EQ(entries(), QStringList{QStringLiteral("mervane.REP")});
}

// The new file keeps the permissions of the one it replaces.
TEST_F(FaultyDisk, KeepsThePermissions) {
    writeBytes(path(), Old);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(writeSavedAnswers(path(), someAnswers()));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

namespace {

struct Occupant {
    const char* name;
    std::function<bool(const QString& path, const QString& folder)> make;
    friend void PrintTo(const Occupant& row, std::ostream* out) { *out << row.name; }
};

class NotAFile : public ::testing::TestWithParam<Occupant> {};

} // namespace

// Something other than a regular file in the answers file's place (a link to a device, as root a
// link to a disk; a pipe; a link to nothing) is never replaced: the save is refused with its own
// reason, and the thing stays as it was.
TEST_P(NotAFile, IsNeverReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mervane.REP"));
    ASSERT_TRUE(GetParam().make(path, dir.path()));
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
    const FileWrite result = writeSavedAnswers(path, someAnswers());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, NotARegularFile);
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Occupants, NotAFile,
    ::testing::Values(Occupant{"LinkToADevice",
                               [](const QString& path, const QString&) {
                                   return QFile::link(QStringLiteral("/dev/null"), path);
                               }},
                      Occupant{"Pipe",
                               [](const QString& path, const QString&) {
                                   return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                               }},
                      Occupant{"LinkToNothing",
                               [](const QString& path, const QString& folder) {
                                   return QFile::link(folder + QStringLiteral("/nothing"), path);
                               }}),
    [](const auto& row) { return std::string(row.param.name); });

// A link to a regular file is followed, as it always was: the file it points to is replaced and
// the link stays.
TEST(LinkToAFile, ReplacesTheFileItPointsTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("elsewhere.REP"));
    const QString path = dir.filePath(QStringLiteral("mervane.REP"));
    writeBytes(real, Old);
    ASSERT_TRUE(QFile::link(real, path));
    ASSERT_TRUE(writeSavedAnswers(path, someAnswers()));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readBytes(real), someAnswersFile());
}

// The temporaries' names: the file's name, a dot and six letters or digits, nothing else.
TEST(TemporaryName, MatchesOnlyThePattern) {
    const QString file = QStringLiteral("mervane.REP");
    for (const char* name : {"mervane.REP.a1B2c3", "mervane.REP.ZZZZZZ"})
        EXPECT_TRUE(isTemporaryNameOf(file, QString::fromLatin1(name))) << name;
    for (const char* name :
         {"mervane.REP", "mervane.REP.", "mervane.REP.a1B2c", "mervane.REP.a1B2c3d",
          "mervane.REP.a1-2c3", "other.REP.a1B2c3", "mervane.REPa.1B2c3", "xmervane.REP.a1B2c3"})
        EXPECT_FALSE(isTemporaryNameOf(file, QString::fromLatin1(name))) << name;
}
