#pragma once
// A save that the disk cuts off after a given number of bytes, for tests of what the program does
// when saving fails: the real atomic replacement, with every write past the limit refused as a full
// disk refuses it (errno ENOSPC).

#include "engine/atomicfile.h"
#include "engine/savedanswers.h"

#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <cerrno>

namespace mervane::testsupport {

// Passes writes on to the real file until the limit is reached, then refuses them.
class CutOffDevice : public QIODevice {
public:
    CutOffDevice(QIODevice& target, qint64 limit) : m_target(target), m_room(limit) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 allowed = std::min(size, m_room);
        if (allowed > 0 && m_target.write(data, allowed) != allowed)
            return -1;
        m_room -= allowed;
        if (allowed < size) {
            errno = ENOSPC;
            return -1;
        }
        return size;
    }

private:
    QIODevice& m_target;
    qint64 m_room;
};

// Saves the answers as the program does, cut off after limit bytes.
inline FileWrite saveCutOff(const QString& path, const QStringList& answers, qint64 limit) {
    return replaceFileAtomically(path, [&](QIODevice& file) {
        CutOffDevice cutOff(file, limit);
        return writeSavedAnswers(cutOff, answers);
    });
}

} // namespace mervane::testsupport
