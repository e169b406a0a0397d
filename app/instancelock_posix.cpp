#include "app/instancelock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mervane::app {

namespace {

// What stands at path, for the message that refuses it.
QString whatIsAt(const struct stat& status, const QByteArray& path) {
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target - 1);
        return length < 0 ? QStringLiteral("un lien symbolique")
                          : QStringLiteral("un lien symbolique vers %1")
                                .arg(QFile::decodeName(QByteArray(target, length)));
    }
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("un dossier");
    if (status.st_uid != ::geteuid())
        return QStringLiteral("un fichier d'un autre utilisateur");
    return QStringLiteral("ni un fichier ni un dossier (un tube, une socket ou un périphérique)");
}

QString refusedMessage(const QString& path, const QString& what) {
    return QStringLiteral("à la place du verrou %1 se trouve %2 ; il n'est pas suivi ni remplacé. "
                          "Supprimez-le, puis relancez le quiz.")
        .arg(QDir::toNativeSeparators(path), what);
}

bool isUsable(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

} // namespace

InstanceLock::InstanceLock(const QString& path) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    // A few rounds at most: only a lock released and removed between the open and the lock makes
    // another round.
    for (int round = 0; round < 10; ++round) {
        struct stat status {};
        if (::lstat(name.constData(), &status) == 0 && !isUsable(status)) {
            m_state = State::Refused;
            m_refusal = refusedMessage(path, whatIsAt(status, name));
            return;
        }
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP && ::lstat(name.constData(), &status) == 0) {
                m_state = State::Refused;
                m_refusal = refusedMessage(path, whatIsAt(status, name));
                return;
            }
            m_refusal = QString::fromLocal8Bit(std::strerror(error));
            return;
        }
        if (::fstat(fd, &status) != 0 || !isUsable(status)) {
            ::close(fd);
            m_state = State::Refused;
            m_refusal = refusedMessage(path, whatIsAt(status, name));
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                m_state = State::HeldElsewhere;
                return;
            }
            m_refusal = QString::fromLocal8Bit(std::strerror(error));
            return;
        }
        // Locked, but is it still the file at path? One that its holder removed as it ended
        // would be a lock nobody else sees.
        struct stat now {};
        if (::stat(name.constData(), &now) != 0 || now.st_dev != status.st_dev ||
            now.st_ino != status.st_ino) {
            ::close(fd);
            continue;
        }
        // For people who look: which process holds it. Nothing reads it back.
        const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::write(fd, holder.constData(), size_t(holder.size()));
        }
        m_fd = fd;
        m_state = State::Held;
        return;
    }
}

InstanceLock::~InstanceLock() {
    if (m_fd < 0)
        return;
    // Removed while still held, so that a start that opened it meanwhile finds it gone and opens
    // the next one.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

} // namespace mervane::app
