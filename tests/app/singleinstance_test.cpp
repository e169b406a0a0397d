// The one-window guard: where its lock and socket live, how a second start calls a first that is
// stuck, and a socket path too long to bind.
#include "app/localchannel.h"
#include "app/singleinstance.h"
#include "tests/support/qtprinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <fcntl.h>

#include <pwd.h>
#include <sys/resource.h>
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

namespace {

// Where the first run's lock is: the one file ending in ".lock" in the runtime folder.
QString lockPathIn(const QString& folder) {
    const QStringList locks = QDir(folder).entryList({QStringLiteral("*.lock")},
                                                     QDir::Files | QDir::System | QDir::Hidden);
    return locks.size() == 1 ? QDir(folder).filePath(locks.at(0)) : QString();
}

struct LeftLock {
    const char* name;
    QByteArray content; // %1: this process's id, %2: its name, %3: this machine's name
    friend void PrintTo(const LeftLock& row, std::ostream* out) { *out << row.name; }
};

class DamagedLock : public Environment, public ::testing::WithParamInterface<LeftLock> {};

} // namespace

// A lock file left with anything in it and nobody holding it (a run killed while it wrote it, a
// copy from another machine, a process id that now names a live program of another kind) is
// taken over: the socket answers for a live run, not what the file says.
TEST_P(DamagedLock, IsTakenOverWhenNobodyHoldsIt) {
    QString lock;
    {
        SingleInstance first(m_answers);
        ASSERT_TRUE(first.isFirst());
        lock = lockPathIn(m_runtime.path());
        ASSERT_FALSE(lock.isEmpty()) << entries(m_runtime.path()).join(' ').toStdString();
    }
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const QByteArray content =
        QByteArray(GetParam().content)
            .replace("%1", QByteArray::number(qint64(::getpid())))
            .replace("%2",
                     QFile::encodeName(QCoreApplication::applicationFilePath()).split('/').last())
            .replace("%3", host);
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
    file.close();
    SingleInstance next(m_answers);
    EXPECT_TRUE(next.isFirst());
    EXPECT_EQ(next.refusal(), QString());
    SingleInstance second(m_answers);
    EXPECT_FALSE(second.isFirst()) << "the lock taken over is not held";
}

INSTANTIATE_TEST_SUITE_P(
    Left, DamagedLock,
    ::testing::Values(LeftLock{"Empty", ""}, LeftLock{"Garbage", "\x01\xff garbage\n\n\n"},
                      LeftLock{"AnotherMachine", "4242\nmervane\nelsewhere.example\n"},
                      LeftLock{"LiveProcessOfAnotherProgram", "%1\n%2\n%3\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// A symbolic link or a folder in the lock's place is neither followed nor replaced: the start is
// refused with a message that says where and what, and the link's target is never made.
TEST_F(Environment, SomethingElseInTheLocksPlaceIsRefused) {
    QString lock;
    {
        SingleInstance first(m_answers);
        lock = lockPathIn(m_runtime.path());
        ASSERT_FALSE(lock.isEmpty());
    }
    const QString target = m_data.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, lock));
    {
        SingleInstance refused(m_answers);
        EXPECT_FALSE(refused.isFirst());
        EXPECT_TRUE(refused.refusal().contains(lock)) << refused.refusal().toStdString();
        EXPECT_TRUE(refused.refusal().contains(QStringLiteral("lien symbolique vers ") + target))
            << refused.refusal().toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(QFileInfo(lock).isSymLink());
    }
    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_TRUE(QDir().mkdir(lock));
    SingleInstance refused(m_answers);
    EXPECT_FALSE(refused.isFirst());
    EXPECT_TRUE(refused.refusal().contains(QStringLiteral("un dossier")))
        << refused.refusal().toStdString();
    EXPECT_TRUE(QFileInfo(lock).isDir());
}

// With every descriptor in use, a caller is still answered and the window asked to the front once,
// instead of the listener failing to take it over and over until the caller gives up.
TEST(LocalChannel, AnswersACallerWithEveryDescriptorInUse) {
#if defined(__SANITIZE_ADDRESS__)
    // UBSan checks whether memory is readable through a pipe of its own, which it cannot open
    // then, and reports a sound object as having no vptr.
    GTEST_SKIP() << "the sanitizers' own checks need file descriptors the test takes away";
#endif
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("s"));
    LocalListener listener;
    ASSERT_TRUE(listener.listen(path)) << listener.errorString().toStdString();
    int raises = 0;
    listener.onCall([&raises] { ++raises; });
    QCoreApplication::processEvents(); // start-up over: the listener keeps its spare now

    // The lowest free number, held until the caller's socket takes it: after that none is left.
    const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(placeholder, 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlimit lowered{rlim_t(placeholder + 1), saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::atomic<int> result{-1};
    std::thread caller([&] {
        ::close(placeholder);
        result = int(callListener(path, 3000));
    });
    QDeadlineTimer deadline(5000);
    while (result < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    caller.join();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(result, int(CallResult::Answered));
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(raises, 1);
}
