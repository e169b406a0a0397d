// The saved answers file stays beside the program when it is a copy its user may write to, and
// moves to the user's data folder (same name) when the program is installed or its folder cannot be
// written; start-up and unload then both use that place, start-up falling back to a file beside the
// program while the data folder holds none. A copy that keeps its answers beside it reads back the
// ones it had to save in the data folder instead, while they are the newer.
#include "tests/robustness/programfixture.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"
#include "tests/support/unprivileged.h"
#include "window/savedlocation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace mervane;
using namespace mervane::robustness;
using mervane::testing::rerunUnprivileged;

namespace {

using SavedLocation = ProgramTest;

const auto ReadAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

} // namespace

const window::FolderCheck Beside = [](const QString&) {
    return true;
};
const window::FolderCheck NotBeside = [](const QString&) {
    return false;
};

// The decision itself, with the check handed in: beside the program, or the data folder, which
// only the place to write makes when it is missing.
TEST_F(SavedLocation, FollowsTheFolderCheck) {
    const QString folder = m_dir.path();
    EXPECT_EQ(window::savedAnswersLocation(folder, "quiz", Beside), folder + "/quiz.REP");
    EXPECT_EQ(window::savedAnswersToRead(folder, "quiz", Beside), folder + "/quiz.REP");

    const QString dataFolder = m_data.filePath(QCoreApplication::applicationName());
    EXPECT_EQ(window::savedAnswersToRead(folder, "quiz", NotBeside), folder + "/quiz.REP");
    EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "looking where to read made the data folder";
    EXPECT_EQ(window::savedAnswersLocation(folder, "quiz", NotBeside), dataFolder + "/quiz.REP");
    EXPECT_TRUE(QFileInfo(dataFolder).isDir());
}

// Where start-up reads when the answers go to the data folder: its file once there is one (a
// folder of that name is no file), the one beside the program before; a copy that keeps its
// answers beside it never reads the data folder's.
TEST_F(SavedLocation, ReadsTheDataFolderFileFirst) {
    const QString folder = m_dir.path();
    ASSERT_TRUE(writeBytes(savedPath(), "beside\r\n"));
    EXPECT_EQ(window::savedAnswersToRead(folder, programName(), NotBeside), savedPath());

    ASSERT_TRUE(QDir().mkpath(dataPath()));
    EXPECT_EQ(window::savedAnswersToRead(folder, programName(), NotBeside), savedPath());
    ASSERT_TRUE(QDir().rmdir(dataPath()));

    ASSERT_TRUE(writeBytes(dataPath(), "in the data folder\r\n"));
    EXPECT_EQ(window::savedAnswersToRead(folder, programName(), NotBeside), dataPath());
    EXPECT_EQ(window::savedAnswersToRead(folder, programName(), Beside), savedPath());
}

namespace {

// What a place holds before start-up: nothing, a folder of the file's name, or a file written that
// many seconds ago.
constexpr int Missing = -1;
constexpr int AFolder = -2;

enum class Read { Beside, CopysFile };

struct ReadCase {
    const char* name;
    int beside;    // the file beside the program
    int copys;     // the copy's own file in the data folder, written when a save beside failed
    int shared;    // the data folder's file of the installed program (or a read-only copy)
    int otherCopy; // another copy's own file in the data folder
    Read expected;
    friend void PrintTo(const ReadCase& row, std::ostream* out) { *out << row.name; }
};

class ReadBesideTest : public SavedLocation, public ::testing::WithParamInterface<ReadCase> {
protected:
    // Ages count back from one instant, so that files of the same age have the same time to the
    // millisecond however long placing them takes.
    void place(const QString& path, int age) const {
        if (age == Missing)
            return;
        ASSERT_TRUE(QDir().mkpath(age == AFolder ? path : QFileInfo(path).path()));
        if (age == AFolder)
            return;
        ASSERT_TRUE(writeBytes(path, "answers\r\n"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(m_now.addSecs(-age), QFileDevice::FileModificationTime));
    }

    const QDateTime m_now = QDateTime::currentDateTime();
};

} // namespace

// Where a copy that keeps its answers beside it reads them: its own file in the data folder only
// while that is strictly newer than the file beside it, or there is no file beside it; never the
// installed program's file nor another copy's.
TEST_P(ReadBesideTest, ReadsTheNewerOfItsTwoFiles) {
    const QString folder = m_dir.filePath(QStringLiteral("program"));
    const QString other = m_dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString beside = folder + QStringLiteral("/mervane.REP");
    const QString copys = window::savedAnswersInstead(folder, programName(), Beside);
    place(beside, GetParam().beside);
    place(copys, GetParam().copys);
    place(dataPath(), GetParam().shared);
    place(window::savedAnswersInstead(other, programName(), Beside), GetParam().otherCopy);
    EXPECT_EQ(window::savedAnswersToRead(folder, programName(), Beside),
              GetParam().expected == Read::Beside ? beside : copys);
    EXPECT_EQ(window::savedAnswersLocation(folder, programName(), Beside), beside)
        << "a copy that keeps its answers beside it saves beside it, whatever it read";
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadBesideTest,
    ::testing::Values(
        ReadCase{"NoFileAnywhere", Missing, Missing, Missing, Missing, Read::Beside},
        ReadCase{"OnlyBeside", 60, Missing, Missing, Missing, Read::Beside},
        ReadCase{"OnlyTheCopysFile", Missing, 60, Missing, Missing, Read::CopysFile},
        ReadCase{"CopysFileNewer", 3600, 60, Missing, Missing, Read::CopysFile},
        ReadCase{"SavedBesideSince", 60, 3600, Missing, Missing, Read::Beside},
        ReadCase{"SameTime", 60, 60, Missing, Missing, Read::Beside},
        ReadCase{"FolderBesideInTheFilesPlace", AFolder, 3600, Missing, Missing, Read::CopysFile},
        ReadCase{"FolderInTheCopysFilesPlace", 3600, AFolder, Missing, Missing, Read::Beside},
        ReadCase{"InstalledProgramsFileNewer", 3600, Missing, 60, Missing, Read::Beside},
        ReadCase{"InstalledProgramsFileAlone", Missing, Missing, 60, Missing, Read::Beside},
        ReadCase{"InstalledProgramsFileNewestOfAll", 3600, 600, 60, Missing, Read::CopysFile},
        ReadCase{"AnotherCopysFileNewer", 3600, Missing, Missing, 60, Read::Beside}),
    mervane::testing::caseName<ReadCase>);

// The copy's own file in the data folder: one folder per copy, named after its resolved folder,
// so a link to a copy finds the same file and two copies never share one; none for a program whose
// answers go to the data folder anyway. Asking makes nothing.
TEST_F(SavedLocation, EachCopyHasItsOwnFileInTheDataFolder) {
    const QString folder = m_dir.filePath(QStringLiteral("program"));
    const QString other = m_dir.filePath(QStringLiteral("other"));
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(folder, link));
    const QString dataFolder = QFileInfo(dataPath()).path();

    const QString copys = window::savedAnswersInstead(folder, programName(), Beside);
    EXPECT_TRUE(QFileInfo(copys).path().startsWith(dataFolder + QStringLiteral("/copies/")))
        << copys.toStdString();
    EXPECT_EQ(QFileInfo(copys).fileName(), QStringLiteral("mervane.REP"));
    EXPECT_EQ(QFileInfo(copys).dir().dirName().size(), 16);
    EXPECT_EQ(window::savedAnswersInstead(link, programName(), Beside), copys);
    EXPECT_NE(window::savedAnswersInstead(other, programName(), Beside), copys);
    EXPECT_NE(copys, dataPath());
    EXPECT_TRUE(window::savedAnswersInstead(folder, programName(), NotBeside).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "asking made the data folder";
}

// An installed program keeps its answers in each user's data folder even when its folder can be
// written (root may write in /usr/games): the system's program folders, also through a link to
// one, are never "beside"; any other writable folder is.
TEST(SavedLocationRule, SystemProgramFoldersNeverKeepAnswersBeside) {
    for (const char* folder : {"/usr/bin", "/usr/games", "/usr/local/bin", "/usr/local/games",
                               "/bin", "/usr/bin/../games", MERVANE_INSTALL_BINDIR}) {
        if (QFileInfo(QString::fromUtf8(folder)).isDir()) {
            EXPECT_FALSE(window::keepsAnswersBeside(QString::fromUtf8(folder))) << folder;
        }
    }
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    EXPECT_TRUE(window::keepsAnswersBeside(copy.path()));
    EXPECT_FALSE(window::isSystemProgramFolder(copy.path()));
    const QString link = copy.filePath(QStringLiteral("games"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin"), link));
    EXPECT_TRUE(window::isSystemProgramFolder(link));
    EXPECT_FALSE(window::isSystemProgramFolder(copy.filePath(QStringLiteral("missing"))));
}

// A program folder the user cannot write: start-up reads the data folder's file (not the one beside
// the program) and closing saves there, leaving the program folder as it was. Permission bits do
// not bind root, so as root this runs again as nobody.
TEST_F(SavedLocation, ReadOnlyProgramFolderUsesTheDataFolder) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    ASSERT_TRUE(writeBytes(savedPath(), "beside the program\r\n"));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), ReadAndEnter));
    ASSERT_FALSE(window::folderIsWritable(m_dir.path()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataPath()).path()));
    ASSERT_TRUE(writeBytes(dataPath(), fileOf({mainTitle(1).toLower()})));

    start();
    EXPECT_EQ(m_window->Txt(1).text(), mainTitle(1));
    m_window->Txt(2).setText("kept");
    close();

    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    QStringList expected(QuoteCount);
    expected[0] = mainTitle(1);
    expected[1] = "kept";
    EXPECT_EQ(readBytes(dataPath()), fileOf(expected));
    EXPECT_EQ(readBytes(savedPath()), "beside the program\r\n");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"mervane.REP"}));
    QFile::setPermissions(m_dir.path(), ReadAndEnter | QFileDevice::WriteOwner);
}

// A read-only program folder with answers beside it and none in the data folder yet: start-up
// reads the answers beside the program and makes nothing; the first save makes the data folder
// and writes there, leaving the file beside the program as it was.
TEST_F(SavedLocation, ReadOnlyProgramFolderReadsTheFileBesideUntilTheFirstSave) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    const QByteArray beside = fileOf({mainTitle(1).toLower(), QString(), mainTitle(3)});
    ASSERT_TRUE(writeBytes(savedPath(), beside));
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), ReadAndEnter));
    const QString dataFolder = QFileInfo(dataPath()).path();

    start();
    EXPECT_EQ(m_window->Txt(1).text(), mainTitle(1));
    EXPECT_EQ(m_window->Txt(3).text(), mainTitle(3));
    EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "start-up made the data folder";
    m_window->Txt(2).setText("kept");
    close();

    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    QStringList expected(QuoteCount);
    expected[0] = mainTitle(1);
    expected[1] = "kept";
    expected[2] = mainTitle(3);
    EXPECT_EQ(readBytes(dataPath()), fileOf(expected));
    EXPECT_EQ(readBytes(savedPath()), beside);
    QFile::setPermissions(m_dir.path(), ReadAndEnter | QFileDevice::WriteOwner);
}

// Nothing to save (every field empty at the close): the data folder is never made.
TEST_F(SavedLocation, NothingSavedMakesNoDataFolder) {
    if (const auto status = rerunUnprivileged()) {
        EXPECT_EQ(*status, 0) << "the run as nobody failed";
        return;
    }
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), ReadAndEnter));
    start();
    close();
    EXPECT_TRUE(m_fatalMessages.isEmpty()) << m_fatalMessages.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dataPath()).path()));
    QFile::setPermissions(m_dir.path(), ReadAndEnter | QFileDevice::WriteOwner);
}
