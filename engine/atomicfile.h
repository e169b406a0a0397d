#pragma once
// Replacing a file all at once: the new content goes to a temporary file beside it, which takes the
// old file's place only when every byte has been written.

#include <QString>

#include <functional>

class QIODevice;

namespace mervane {

// writeBody writes the content into the device it is given and returns false when it fails.
// Returns true only when the new file is in place; on any failure the previous file, if there
// was one, is left exactly as it was.
bool replaceFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeBody);

// For tests of the callers: once this many bytes of a replacement have been written, every further
// write fails as it would on a full disk. A negative limit (the default) removes it.
void setWriteLimitForTesting(qint64 bytes);

} // namespace mervane
