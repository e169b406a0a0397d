#pragma once
// Replacing a file all at once: the new content goes to a temporary file beside it, which takes the
// old file's place only when every byte has been written and synced to the disk; the folder is
// synced after the replacement, so a power cut cannot bring the old file back.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace mervane {

// How a write went: done, or the system's error number of the step that failed (errno; on Windows
// GetLastError(), see engine/atomicfile_win.cpp), 0 when
// the system named none, NotARegularFile when the path holds something that is never replaced.
// Converts to true only when done.
struct FileWrite {
    bool done = false;
    int error = 0;
    explicit operator bool() const { return done; }
};

// A device, a pipe, a socket, or a link to one of them (or to nothing) holds the file's place: it
// is left alone rather than replaced by a file (as root, a link to /dev/sda would otherwise have
// its target written). Not an errno value.
inline constexpr int NotARegularFile = -2;

// writeBody writes the content into the device it is given and returns false when it fails (a
// device that refuses a write leaves its reason in errno, as the system's own calls do).
// Done only when the new file is in place and synced, with its folder. On a failure before the
// replacement the previous file, if there was one, is left exactly as it was; when only the
// folder's sync fails, the new file is in place but may not outlive a power cut, and the failure
// is reported all the same.
FileWrite replaceFileAtomically(const QString& path,
                                const std::function<bool(QIODevice&)>& writeBody);

// The platform's part (atomicfile_posix.cpp, atomicfile_win.cpp): puts bytes in path's place as
// above. A link to a
// regular file is followed: the file it points to is replaced, beside itself.
FileWrite replaceFileContent(const QString& path, QByteArrayView bytes);

// The temporaries a replacement leaves beside the file when it is cut off between putting its
// temporary in place and the replacement: the file's name, a dot and six letters or digits.
bool isTemporaryNameOf(const QString& fileName, const QString& temporaryName);

// The steps of a replacement, for tests that make one of them fail as a disk can.
enum class FileStep { OpenFolder, Create, Write, Sync, Link, Close, Rename, SyncFolder };
// Called before each step; a non-zero errno makes that step fail with it (a sync or a close that
// fails still runs, as a disk's would). Empty (the default): no fault. For tests only.
using FileFault = std::function<int(FileStep)>;
void setFileFaultForTesting(FileFault fault);

} // namespace mervane
