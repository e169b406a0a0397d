#include "atomicfile.h"

#include <QSaveFile>

#include <algorithm>
#include <atomic>

namespace mervane {

namespace {

std::atomic<qint64> writeLimit{-1};

// Passes writes on to the real file until the test's limit is reached, then refuses them, so that
// a save can be made to fail halfway through its body.
class LimitedDevice : public QIODevice {
public:
    LimitedDevice(QIODevice& target, qint64 limit) : m_target(target), m_room(limit) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 allowed = std::min(size, m_room);
        if (allowed > 0 && m_target.write(data, allowed) != allowed)
            return -1;
        m_room -= allowed;
        return allowed < size ? -1 : size;
    }

private:
    QIODevice& m_target;
    qint64 m_room;
};

} // namespace

void setWriteLimitForTesting(qint64 bytes) {
    writeLimit = bytes;
}

bool replaceFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeBody) {
    QSaveFile file(path);
    // Writing straight into the target when its folder refuses a temporary file would bring back
    // the half-written file that this exists to prevent.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool written = false;
    if (const qint64 limit = writeLimit; limit >= 0) {
        LimitedDevice limited(file, limit);
        written = writeBody(limited);
    } else {
        written = writeBody(file);
    }
    // QSaveFile holds small writes in a buffer, so a write the disk refuses (full, over quota, over
    // the file size limit) only fails when that buffer is flushed inside commit(), and commit()
    // then renames the cut-off file over the old one and reports success all the same. Flushing
    // here first, and giving up when that fails, keeps the old file.
    if (!written || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // commit() alone puts the file in place, and it fails too when any earlier write failed.
    return file.commit();
}

} // namespace mervane
