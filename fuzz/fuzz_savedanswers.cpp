// The saved answers reader on any bytes at all: 30 answers, none longer than a field, none holding
// a line end, the same whatever sizes the reads come in, and unchanged by a write and a read back.
// Through a real file too: the path-based read agrees, the save replaces the file whole, a
// replacement cut off at a length the input picks or failing at a step it picks (a sync, a close)
// leaves the file exactly as it was, and the input left as a save's temporary is taken over only
// when it is a whole file.
#include "fuzz/fuzzinput.h"

#include "codepage/cp1252.h"
#include "engine/atomicfile.h"
#include "engine/judge.h"
#include "engine/savedanswers.h"
#include "engine/textdecoding.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

using mervane::fuzz::check;

// Hands the bytes out in reads of 1 to 7 bytes, so line ends fall across read boundaries.
class ChoppyDevice : public QIODevice {
public:
    explicit ChoppyDevice(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 left = m_bytes.size() - m_at;
        const qint64 n = std::min({maxSize, left, qint64(m_step % 7 + 1)});
        ++m_step;
        std::copy_n(m_bytes.constData() + m_at, n, data);
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
    int m_step = 0;
};

QStringList readFrom(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return mervane::readSavedAnswers(buffer);
}

QByteArray written(const QStringList& answers) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    check(mervane::writeSavedAnswers(buffer, answers), "writing into memory failed");
    return bytes;
}

bool cp1252Safe(const QStringList& answers) {
    return std::all_of(answers.begin(), answers.end(), [](const QString& answer) {
        return mervane::cp1252::decode(mervane::cp1252::encode(answer)) == answer;
    });
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

const QString& savedPath() {
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("mervane.REP"));
    return path;
}

void checkThroughAFile(const QByteArray& bytes, const QStringList& answers) {
    const QString& path = savedPath();
    const QDir folder = QFileInfo(path).dir();
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(bytes) == bytes.size(),
              "cannot set up the file");
    }
    check(mervane::readSavedAnswers(path) == answers, "the file reads otherwise than its bytes");

    // Cut off after a prefix of the new content: the old file stays, with nothing beside it.
    const QByteArray replacement = written(answers);
    const qsizetype cut =
        bytes.isEmpty() ? 0 : qsizetype(std::uint8_t(bytes.at(0))) * 13 % (replacement.size() + 1);
    const mervane::FileWrite cutOff = mervane::replaceFileAtomically(path, [&](QIODevice& device) {
        return device.write(replacement.left(cut)) == cut && false;
    });
    check(!cutOff, "a cut-off replacement was reported as done");
    check(fileBytes(path) == bytes, "a cut-off replacement changed the file");
    check(folder.entryList(QDir::Files | QDir::Hidden).size() == 1, "a temporary file was left");

    // The disk failing one step of the replacement, picked by the input, as a real one can (EIO
    // from a sync or a close, or no unnamed temporaries): never done with the old file gone,
    // nothing left beside it, and the new file in place only when done or when it was the
    // folder's sync after the rename that failed.
    if (mervane::hasAnyAnswer(answers)) {
        using mervane::FileStep;
        static constexpr FileStep Steps[] = {
            FileStep::OpenFolder, FileStep::Create, FileStep::Write,  FileStep::Sync,
            FileStep::Link,       FileStep::Close,  FileStep::Rename, FileStep::SyncFolder};
        const int pick = bytes.size() > 1 ? std::uint8_t(bytes.at(1)) % 10 : 9;
        int creates = 0;
        mervane::setFileFaultForTesting([pick, &creates](FileStep step) {
            if (pick == 8)
                return step == FileStep::Create && creates++ == 0 ? EOPNOTSUPP : 0;
            return pick < 8 && step == Steps[pick] ? EIO : 0;
        });
        const mervane::FileWrite faulty = mervane::writeSavedAnswers(path, answers);
        mervane::setFileFaultForTesting({});
        const bool failedLate = pick < 8 && Steps[pick] == FileStep::SyncFolder;
        check(bool(faulty) == (pick >= 8), "a failed step was reported as done, or none failed");
        check(faulty || faulty.error == EIO, "a failed step gave another reason");
        check(fileBytes(path) == (faulty || failedLate ? replacement : bytes),
              "a failed replacement changed the file, or a done one did not");
        check(folder.entryList(QDir::Files | QDir::Hidden).size() == 1,
              "a temporary file was left by a failed step");
        QFile reset(path);
        check(reset.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  reset.write(bytes) == bytes.size(),
              "cannot set up the file again");
    }

    // A whole file as a save writes it, always.
    check(mervane::isWholeSavedAnswersFile(replacement), "a written file is not whole");

    // The input as the temporary a save cut off by a kill left beside the file, newer than it:
    // taken over only when whole, and removed in any case.
    {
        const QString leftover = path + QStringLiteral(".Ab12Cd");
        QFile file(leftover);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush(),
              "cannot set up the leftover");
        check(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                               QFileDevice::FileModificationTime),
              "cannot date the leftover");
        file.close();
        const bool whole = mervane::isWholeSavedAnswersFile(bytes);
        const QString taken = mervane::recoverLeftoverTemporaries(path);
        check(taken.isEmpty() != whole, "a whole leftover was not taken over, or a cut one was");
        check(fileBytes(path) == bytes, "taking the leftover over changed its bytes");
        check(folder.entryList(QDir::Files | QDir::Hidden).size() == 1, "a leftover was left");
    }

    // The save: the 30 lines when there is an answer to keep, the file untouched otherwise.
    check(bool(mervane::writeSavedAnswers(path, answers)), "saving into a temporary folder failed");
    check(fileBytes(path) == (mervane::hasAnyAnswer(answers) ? replacement : bytes),
          "the saved file is not what was saved");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList answers = readFrom(bytes);

    check(answers.size() == mervane::SavedLineCount, "not 30 answers");
    for (const QString& answer : answers) {
        check(answer.size() <= mervane::MaxAnswerLength, "an answer longer than a field");
        check(!answer.contains(QLatin1Char('\r')) && !answer.contains(QLatin1Char('\n')),
              "an answer holding a line end");
    }

    ChoppyDevice choppy(bytes);
    check(mervane::readSavedAnswers(choppy) == answers, "the answers depend on the read sizes");

    const QByteArray saved = written(answers);
    check(saved.count("\r\n") == mervane::SavedLineCount, "not 30 CR LF lines written");
    // A file read back comes back as it was written, unless it cannot: a character Windows-1252
    // lacks is written as "?", and Windows-1252 bytes that happen to be UTF-8 with multi-byte
    // sequences are read as UTF-8 (the price of reading other editors' files; a player's answer
    // almost never looks like that).
    QList<QByteArray> savedLines = saved.split('\n');
    savedLines.removeLast();
    for (QByteArray& line : savedLines)
        line.chop(1);
    if (cp1252Safe(answers) &&
        !mervane::looksLikeUtf8(savedLines, QList<bool>(savedLines.size()))) {
        check(readFrom(saved) == answers, "a saved file does not read back as it was written");
        check(written(readFrom(saved)) == saved, "saving what was read changes the bytes");
    }

    checkThroughAFile(bytes, answers);
    return 0;
}
