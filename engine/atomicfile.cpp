#include "engine/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace mervane {

namespace {

// The reason of a step that failed, read from errno straight after it. Qt refuses some cases
// itself without a system call (a folder in the file's place, an existing file that may not be
// written); those are named from what is on disk.
int failureReason(const QString& path) {
    if (const int error = errno; error != 0)
        return error;
    const QFileInfo target(path);
    if (target.isDir())
        return EISDIR;
    if (target.exists() && !target.isWritable())
        return EACCES;
    return 0;
}

FileWrite failed(const QString& path) {
    return {false, failureReason(path)};
}

} // namespace

FileWrite replaceFileAtomically(const QString& path,
                                const std::function<bool(QIODevice&)>& writeBody) {
    QSaveFile file(path);
    // Writing straight into the target when its folder refuses a temporary file would bring back
    // the half-written file that this exists to prevent.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(path);
    // QSaveFile holds small writes in a buffer, so a write the disk refuses (full, over quota, over
    // the file size limit) only fails when that buffer is flushed inside commit(), and commit()
    // then renames the cut-off file over the old one and reports success all the same. Flushing
    // here first, and giving up when that fails, keeps the old file.
    errno = 0;
    if (!writeBody(file) || !file.flush()) {
        const FileWrite result = failed(path);
        file.cancelWriting();
        return result;
    }
    // commit() alone puts the file in place, and it fails too when any earlier write failed.
    errno = 0;
    if (!file.commit())
        return failed(path);
    return {true, 0};
}

} // namespace mervane
