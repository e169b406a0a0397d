// The one-window guard: where its lock and socket live, how a second start calls a first that is
// stuck, and a socket path too long to bind.
#include "app/localchannel.h"
#include "app/singleinstance.h"
#include "tests/support/qtprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mervane::app;

namespace {

// Names in folder, hidden ones included.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Points the runtime folder, the temporary folder and the data folder at folders of the test's
// own, and puts the variables back afterwards.
class Environment : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid() && m_runtime.isValid() && m_data.isValid());
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_DATA_HOME"})
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        setRuntime(m_runtime.path());
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        m_answers = m_data.filePath(QStringLiteral("mervane.REP"));
    }
    void TearDown() override {
        for (const Saved& each : m_saved) {
            if (each.set)
                qputenv(each.name, each.value);
            else
                qunsetenv(each.name);
        }
    }
    static void setRuntime(const QString& folder) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }

    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_saved;
    QTemporaryDir m_temp;    // what QDir::temp() gives: must stay empty
    QTemporaryDir m_runtime; // made 0700, as a runtime folder is
    QTemporaryDir m_data;
    QString m_answers;
};

bool isLockAndSocket(const QString& folder) {
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    if (names.size() != 2)
        return false;
    struct stat socket {};
    const QString lock = names.at(0).endsWith(QStringLiteral(".lock")) ? names.at(0) : names.at(1);
    const QString other = lock == names.at(0) ? names.at(1) : names.at(0);
    return lock.endsWith(QStringLiteral(".lock")) &&
           ::stat(QFile::encodeName(QDir(folder).filePath(other)).constData(), &socket) == 0 &&
           S_ISSOCK(socket.st_mode);
}

} // namespace

// The lock and the socket go in the runtime folder, nothing in the temporary folder, where another
// user could plant either under the name they would have; a second instance still finds the first.
TEST_F(Environment, LockAndSocketLiveInTheRuntimeFolder) {
    SingleInstance first(m_answers);
    EXPECT_TRUE(first.isFirst());
    EXPECT_TRUE(isLockAndSocket(m_runtime.path()))
        << entries(m_runtime.path()).join(' ').toStdString();
    EXPECT_EQ(entries(m_temp.path()), QStringList());
    SingleInstance second(m_answers);
    EXPECT_FALSE(second.isFirst());
}

// No usable runtime folder: XDG_RUNTIME_DIR names a file, and the one Qt would make instead in the
// temporary folder is taken by a file another user planted. The program's own folder in the data
// folder instead, mode 0700, and nothing added to the temporary folder.
TEST_F(Environment, UnusableRuntimeFolderFallsBackToThePrivateDataFolder) {
    const QString file = m_data.filePath(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    setRuntime(file);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    const QString planted = QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name);
    ASSERT_TRUE(QFile(m_temp.filePath(planted)).open(QIODevice::WriteOnly));
    SingleInstance first(m_answers);
    EXPECT_TRUE(first.isFirst());
    EXPECT_EQ(entries(m_temp.path()), QStringList{planted});
    const QStringList made = QDir(m_data.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
    const QString own = QDir(m_data.filePath(made.at(0))).filePath(QStringLiteral("run"));
    EXPECT_TRUE(isLockAndSocket(own)) << entries(own).join(' ').toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// A first run that takes the call but never answers (its event loop stuck): the second start
// gives up after one wait for the answer instead of calling again and again, so the first, once
// it comes back, is asked to the front once.
TEST_F(Environment, StuckFirstRunIsCalledOnce) {
    SingleInstance first(m_answers);
    ASSERT_TRUE(first.isFirst());
    int raises = 0;
    first.onRaiseRequest([&raises] { ++raises; });
    SingleInstance second(m_answers);
    ASSERT_FALSE(second.isFirst());
    EXPECT_FALSE(second.bringFirstToFront());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(raises, 1);
}

// A path that fits in a socket address, and the same whose temporary name, the one bound before
// it is moved into place, does not: no listening, a reason, nothing left behind.
TEST(LocalChannel, RefusesAPathTooLongToBind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        const char* what;
        qsizetype folderLength; // of the folder the socket "s" goes in
    };
    constexpr qsizetype AddressBytes = 107; // sun_path, less its terminating zero
    for (const Row& row :
         {Row{"the path", AddressBytes}, Row{"its temporary name", AddressBytes - 10}}) {
        SCOPED_TRACE(row.what);
        const qsizetype padding = row.folderLength - dir.path().size() - 1;
        ASSERT_GT(padding, 0);
        const QString folder = dir.filePath(QString(padding, QLatin1Char('d')));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/s");
        LocalListener listener;
        EXPECT_FALSE(listener.listen(path));
        EXPECT_TRUE(listener.errorString().contains(QStringLiteral("trop long")))
            << listener.errorString().toStdString();
        EXPECT_EQ(entries(folder), QStringList());
        EXPECT_TRUE(QDir(folder).removeRecursively());
    }
}
