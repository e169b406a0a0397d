// The replacement on POSIX systems: a temporary file in the target's folder (unnamed while it is
// written where the file system allows it), written, synced and closed with every result checked,
// renamed over the target, then the folder synced. QSaveFile does not do: it ignores a failed
// sync or close (an EIO from the disk) and never syncs the folder.
#include "engine/atomicfile.h"
#include "engine/filefault.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mervane {

namespace {

// Runs a call, and fails it as told: a sync or a close still runs (the disk fails it late), any
// other step fails before it does anything.
template <typename Call> int checked(FileStep step, Call call) {
    const int fault = injectedFault(step);
    const bool runsAnyway =
        step == FileStep::Sync || step == FileStep::SyncFolder || step == FileStep::Close;
    if (fault != 0 && !runsAnyway) {
        errno = fault;
        return -1;
    }
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR && step != FileStep::Close);
    if (result >= 0 && fault != 0) {
        errno = fault;
        return -1;
    }
    return result;
}

// A file descriptor closed on every way out unless handed over.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QByteArray randomName(const QByteArray& fileName) {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = fileName + '.';
    for (int i = 0; i < 6; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

// What stands at the target: nothing, a regular file (mode kept for the new one), or something
// that is never replaced. A link is followed to the file it names, which becomes the target.
struct Target {
    QByteArray path;
    bool exists = false;
    mode_t mode = 0;
    int refusal = 0;
};

Target targetOf(const QByteArray& path) {
    Target target{path};
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return target; // absent (or its folder is: the folder's step says so)
    if (S_ISLNK(status.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.constData(), resolved) == nullptr || ::stat(resolved, &status) != 0) {
            target.refusal = NotARegularFile; // a link to nothing
            return target;
        }
        target.path = resolved;
    }
    if (S_ISDIR(status.st_mode)) {
        target.refusal = EISDIR;
    } else if (!S_ISREG(status.st_mode)) {
        target.refusal = NotARegularFile;
    } else if (::access(target.path.constData(), W_OK) != 0) {
        // A read-only or protected file is not replaced behind its back, though its folder
        // would allow it.
        target.refusal = errno;
    }
    target.exists = true;
    target.mode = status.st_mode & 07777;
    return target;
}

bool writeAll(int fd, QByteArrayView bytes) {
    if (const int fault = injectedFault(FileStep::Write); fault != 0) {
        errno = fault;
        return false;
    }
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

class Replacement {
public:
    explicit Replacement(const Target& target) : m_target(target) {
        const qsizetype slash = target.path.lastIndexOf('/');
        m_folder = slash < 0    ? QByteArray(".")
                   : slash == 0 ? QByteArray("/")
                                : target.path.left(slash);
        m_name = target.path.mid(slash + 1);
    }

    // One descriptor open at a time, so that a save still goes through with a single one free
    // (a program at its descriptor limit, at closing).
    FileWrite run(QByteArrayView bytes) {
        struct stat folder {};
        if (checked(FileStep::OpenFolder, [&] { return ::stat(m_folder.constData(), &folder); }) !=
            0)
            return failed();
        if (!S_ISDIR(folder.st_mode))
            return {false, ENOTDIR};
        if (!writeTemporary(bytes))
            return failedRemovingTemporary();
        if (checked(FileStep::Rename, [&] {
                return ::rename(inFolder(m_temporary).constData(), m_target.path.constData());
            }) != 0)
            return failedRemovingTemporary();
        m_temporary.clear();
        // Without this the rename may still be only in memory when the power goes, and the old
        // file comes back. A folder that cannot be synced at all (EINVAL) has nothing to lose.
        const Descriptor dir(::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0 ||
            (checked(FileStep::SyncFolder, [&] { return ::fsync(dir.get()); }) != 0 &&
             errno != EINVAL))
            return failed();
        return {true, 0};
    }

private:
    FileWrite failed() const { return {false, errno}; }
    FileWrite failedRemovingTemporary() {
        const FileWrite result = failed();
        if (!m_temporary.isEmpty())
            ::unlink(inFolder(m_temporary).constData());
        m_temporary.clear();
        return result;
    }

    // The temporary, written, synced, named and closed; false with errno set when a step fails.
    bool writeTemporary(QByteArrayView bytes) {
        // Unnamed first: a run killed while writing leaves nothing behind. Named only once its
        // data is on the disk, so a temporary left by a kill between its naming and the rename
        // is always whole.
        const int unnamed = checked(FileStep::Create, [&] {
            return ::open(m_folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        });
        if (unnamed < 0 && !unnamedUnsupported(errno))
            return false;
        if (unnamed >= 0) {
            Descriptor file(unnamed);
            if (!fill(file.get(), bytes))
                return false;
            if (link(file.get()))
                return closeFile(file);
            // The open file is named through /proc, which a chroot or a sandbox may not have:
            // the data is written again into a file named from the start. Closed first, so
            // that one descriptor is still enough.
            if (errno != ENOENT)
                return false;
        }
        Descriptor file(createNamed());
        return file.get() >= 0 && fill(file.get(), bytes) && closeFile(file);
    }

    // The data written and on the disk.
    bool fill(int fd, QByteArrayView bytes) const {
        // The new file keeps the old one's permissions (a file the player made private stays so).
        if (m_target.exists)
            ::fchmod(fd, m_target.mode);
        return writeAll(fd, bytes) && checked(FileStep::Sync, [&] { return ::fdatasync(fd); }) == 0;
    }

    // A close can report a write the disk failed late (NFS, some USB sticks).
    static bool closeFile(Descriptor& file) {
        return checked(FileStep::Close, [&] { return ::close(file.release()); }) == 0;
    }

    // O_TMPFILE is missing from this kernel or this file system.
    static bool unnamedUnsupported(int error) {
        return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
    }

    int createNamed() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = randomName(m_name);
            const int fd = checked(FileStep::Create, [&] {
                return ::open(inFolder(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              0666);
            });
            if (fd >= 0) {
                m_temporary = name;
                return fd;
            }
            if (errno != EEXIST)
                return -1;
        }
        return -1;
    }

    bool link(int fd) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = randomName(m_name);
            if (checked(FileStep::Link, [&] {
                    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD,
                                    inFolder(name).constData(), AT_SYMLINK_FOLLOW);
                }) == 0) {
                m_temporary = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray inFolder(const QByteArray& name) const { return m_folder + '/' + name; }

    const Target& m_target;
    QByteArray m_folder;
    QByteArray m_name;
    QByteArray m_temporary; // its name in m_folder once it has one, until it is renamed
};

} // namespace

FileWrite replaceFileContent(const QString& path, QByteArrayView bytes) {
    const Target target = targetOf(QFile::encodeName(path));
    if (target.refusal != 0)
        return {false, target.refusal};
    return Replacement(target).run(bytes);
}

} // namespace mervane
