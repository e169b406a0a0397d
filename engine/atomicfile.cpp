#include "atomicfile.h"

#include <QSaveFile>

namespace mervane {

bool replaceFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeBody) {
    QSaveFile file(path);
    // Writing straight into the target when its folder refuses a temporary file would bring back
    // the half-written file that this exists to prevent.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeBody(file)) {
        file.cancelWriting();
        return false;
    }
    // commit() alone puts the file in place, and it fails too when any earlier write failed.
    return file.commit();
}

} // namespace mervane
