#include "app/localchannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace mervane::app {

namespace {

constexpr char Answer[] = "ok";

// The address of a socket file; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// The folder part of a path, "." when it has none.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

LocalListener::LocalListener() = default;

LocalListener::~LocalListener() {
    if (m_socket < 0)
        return;
    m_notifier.reset();
    ::close(m_socket);
    ::unlink(m_path.constData());
}

bool LocalListener::listen(const QString& path) {
    const QByteArray target = QFile::encodeName(path);
    sockaddr_un address{};
    if (m_socket >= 0 || !addressOf(target, address))
        return false;
    // Bound in a folder only this user can enter, made user-only, then moved into place: no one
    // else can connect to it in between.
    QByteArray folder = folderOf(target) + "/.mervane-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return false;
    const QByteArray bound = folder + "/s";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool ok = fd >= 0 && addressOf(bound, address) &&
              ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              ::chmod(bound.constData(), S_IRWXU) == 0 && ::listen(fd, SOMAXCONN) == 0;
    // A socket file left by a run that was killed would be in the way.
    ::unlink(target.constData());
    ok = ok && ::rename(bound.constData(), target.constData()) == 0;
    ::unlink(bound.constData());
    ::rmdir(folder.constData());
    if (!ok) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_socket = fd;
    m_path = target;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { acceptCallers(); });
    return true;
}

void LocalListener::acceptCallers() {
    for (;;) {
        const int caller = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR)
                continue;
            return; // none left (EAGAIN), or one that gave up before it was taken
        }
        // Two bytes into a new socket's empty buffer: the send does not block.
        [[maybe_unused]] const ssize_t sent =
            ::send(caller, Answer, sizeof Answer - 1, MSG_NOSIGNAL);
        ::close(caller);
        if (m_call)
            m_call();
    }
}

std::optional<bool> callListener(const QString& path, int waitMs) {
    sockaddr_un address{};
    if (!addressOf(QFile::encodeName(path), address))
        return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    std::optional<bool> result;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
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
        if (got > 0)
            result = got == ssize_t(sizeof bytes) && std::memcmp(bytes, Answer, sizeof bytes) == 0;
    }
    ::close(fd);
    return result;
}

} // namespace mervane::app
