#pragma once
// Replacing a file all at once: the new content goes to a temporary file beside it, which takes the
// old file's place only when every byte has been written.

#include <QString>

#include <functional>

class QIODevice;

namespace mervane {

// How a write went: done, or the system's error number (errno) of the step that failed, 0 when
// the system named none. Converts to true only when done.
struct FileWrite {
    bool done = false;
    int error = 0;
    explicit operator bool() const { return done; }
};

// writeBody writes the content into the device it is given and returns false when it fails (a
// device that refuses a write leaves its reason in errno, as the system's own calls do).
// Done only when the new file is in place; on any failure the previous file, if there was one,
// is left exactly as it was.
FileWrite replaceFileAtomically(const QString& path,
                                const std::function<bool(QIODevice&)>& writeBody);

} // namespace mervane
