// The saved answers reader on any bytes at all: 30 answers, none longer than a field, none holding
// a line end, the same whatever sizes the reads come in, and unchanged by a write and a read back.
#include "fuzzinput.h"

#include "judge.h"
#include "savedanswers.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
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
    check(readFrom(saved) == answers, "a saved file does not read back as it was written");
    check(written(readFrom(saved)) == saved, "saving what was read changes the bytes");
    return 0;
}
