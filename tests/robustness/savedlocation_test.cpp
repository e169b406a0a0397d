// The saved answers file stays beside the program when its folder can be written, and moves to
// the user's data folder (same name) when it cannot; start-up and unload then both use that place.
#include "programfixture.h"
#include "savedlocation.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace mervane;
using namespace mervane::robustness;

namespace {

using SavedLocation = ProgramTest;

const auto ReadAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

} // namespace

// The decision itself, with the check handed in: beside the program, or the data folder, which is
// made when it is missing.
TEST_F(SavedLocation, FollowsTheFolderCheck) {
    const QString folder = m_dir.path();
    EXPECT_EQ(window::savedAnswersLocation(folder, "quiz", [](const QString&) { return true; }),
              folder + "/quiz.REP");

    const QString dataFolder = m_data.filePath(QCoreApplication::applicationName());
    ASSERT_FALSE(QFileInfo::exists(dataFolder));
    EXPECT_EQ(window::savedAnswersLocation(folder, "quiz", [](const QString&) { return false; }),
              dataFolder + "/quiz.REP");
    EXPECT_TRUE(QFileInfo(dataFolder).isDir());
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
