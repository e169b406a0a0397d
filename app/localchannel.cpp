#include "app/localchannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace mervane::app {

namespace {

constexpr char Answer[] = "ok";

constexpr size_t MaxPathBytes = sizeof(sockaddr_un::sun_path) - 1; // and its terminating zero

// The address of a socket file; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) > MaxPathBytes)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

QString tooLong(const QByteArray& path) {
    return QStringLiteral("chemin de socket trop long (%1 octets, %2 au plus) : %3")
        .arg(path.size())
        .arg(MaxPathBytes)
        .arg(QFile::decodeName(path));
}

QString failed(const char* what, const QByteArray& path, int error) {
    return QStringLiteral("%1 %2 : %3")
        .arg(QLatin1String(what), QFile::decodeName(path),
             QString::fromLocal8Bit(std::strerror(error)));
}

// The folder part of a path, "." when it has none.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

LocalListener::LocalListener() = default;

LocalListener::~LocalListener() {
    close();
}

void LocalListener::close() {
    if (m_spare >= 0)
        ::close(m_spare);
    m_spare = -1;
    if (m_socket < 0)
        return;
    m_notifier.reset();
    ::close(m_socket);
    m_socket = -1;
    ::unlink(m_path.constData());
}

bool LocalListener::listen(const QString& path) {
    m_error.clear();
    if (m_socket >= 0) {
        m_error = QStringLiteral("déjà à l'écoute");
        return false;
    }
    const QByteArray target = QFile::encodeName(path);
    // Bound in a folder only this user can enter, made user-only, then moved into place: no one
    // else can connect to it in between. Both paths must fit in an address, the one bound first
    // as well as the one it ends at.
    QByteArray folder = folderOf(target) + "/.mervane-XXXXXX";
    const QByteArray bound = folder + "/s";
    sockaddr_un address{};
    for (const QByteArray& each : {target, bound}) {
        if (!addressOf(each, address)) {
            m_error = tooLong(each);
            return false;
        }
    }
    if (::mkdtemp(folder.data()) == nullptr) {
        m_error = failed("mkdtemp", folder, errno);
        return false;
    }
    const QByteArray made = folder + "/s"; // the same length as bound, its X's filled in
    addressOf(made, address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const char* failedStep = nullptr;
    if (fd < 0) {
        failedStep = "socket";
    } else if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        failedStep = "bind";
    } else if (::chmod(made.constData(), S_IRWXU) != 0) {
        failedStep = "chmod";
    } else if (::listen(fd, SOMAXCONN) != 0) {
        failedStep = "listen";
    } else {
        // A socket file left by a run that was killed would be in the way.
        ::unlink(target.constData());
        if (::rename(made.constData(), target.constData()) != 0)
            failedStep = "rename";
    }
    const int error = errno;
    ::unlink(made.constData());
    ::rmdir(folder.constData());
    if (failedStep != nullptr) {
        m_error = failed(failedStep, target, error);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_socket = fd;
    m_path = target;
    // The spare only once start-up is over, from what is left: taken before, it could be the one
    // descriptor start-up lacks at a tight limit.
    QTimer::singleShot(0, this, [this] { keepSpare(); });
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { acceptCallers(); });
    return true;
}

void LocalListener::acceptCallers() {
    for (;;) {
        int caller = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0 && (errno == EMFILE || errno == ENFILE) && m_spare >= 0) {
            // Every descriptor in use: the one kept for this takes the caller, which is answered
            // all the same, instead of staying in the queue and waking the loop again at once.
            ::close(m_spare);
            m_spare = -1;
            caller = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        }
        if (caller < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM)
                backOff();
            return; // none left (EAGAIN), or one that gave up before it was taken
        }
        // Two bytes into a new socket's empty buffer: the send does not block.
        [[maybe_unused]] const ssize_t sent =
            ::send(caller, Answer, sizeof Answer - 1, MSG_NOSIGNAL);
        ::close(caller);
        keepSpare();
        if (m_call)
            m_call();
    }
}

void LocalListener::keepSpare() {
    if (m_spare < 0 && m_socket >= 0)
        m_spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void LocalListener::backOff() {
    // A caller still waits, and the notifier would report it again at once, for as long as no
    // descriptor is free: it is listened to again a moment later instead.
    constexpr int BackOffMs = 250;
    m_notifier->setEnabled(false);
    QTimer::singleShot(BackOffMs, this, [this] {
        if (m_notifier)
            m_notifier->setEnabled(true);
    });
}

CallResult callListener(const QString& path, int waitMs) {
    sockaddr_un address{};
    if (!addressOf(QFile::encodeName(path), address))
        return CallResult::Failed;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return CallResult::Failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        // No socket file yet, or one left by a run that is gone: the first run may be starting.
        return error == ENOENT || error == ECONNREFUSED ? CallResult::NobodyListens
                                                        : CallResult::Failed;
    }
    const QDeadlineTimer deadline(waitMs);
    pollfd answer{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&answer, 1, int(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    char bytes[sizeof Answer - 1] = {};
    ssize_t got = 0;
    if (ready > 0) {
        do {
            got = ::read(fd, bytes, sizeof bytes);
        } while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    return got == ssize_t(sizeof bytes) && std::memcmp(bytes, Answer, sizeof bytes) == 0
               ? CallResult::Answered
               : CallResult::Failed;
}

bool descriptorsFree(int count) {
    std::vector<int> opened;
    for (int i = 0; i < count; ++i) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        opened.push_back(fd);
    }
    for (const int fd : opened)
        ::close(fd);
    return int(opened.size()) == count;
}

} // namespace mervane::app
