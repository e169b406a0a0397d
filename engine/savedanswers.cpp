#include "savedanswers.h"

#include "atomicfile.h"
#include "cp1252.h"
#include "judge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace mervane {

namespace {

constexpr qint64 ChunkSize = 64 * 1024;
constexpr QByteArrayView LineEnd = "\r\n";

bool isLineEnd(char byte) {
    return byte == '\r' || byte == '\n';
}

QStringList emptyAnswers() {
    return QStringList(SavedLineCount);
}

// Reads chunk by chunk so that neither a huge line nor a huge file is ever held whole: a line keeps
// at most the characters a field can hold, the rest of it is skipped, and reading ends with the
// 30th line.
QStringList readLines(QIODevice& device, const QString& source) {
    QStringList lines = emptyAnswers();
    QByteArray line;
    int count = 0;
    bool afterCr = false; // a LF right after a CR belongs to the same line end
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    while (count < SavedLineCount) {
        const qint64 got = device.read(chunk.data(), ChunkSize);
        if (got < 0)
            throw SavedAnswersError(QStringLiteral("Cannot read %1: %2")
                                        .arg(source, device.errorString())
                                        .toStdString());
        if (got == 0)
            break;
        const char* at = chunk.constData();
        const char* const end = at + got;
        while (at != end && count < SavedLineCount) {
            if (afterCr) {
                afterCr = false;
                if (*at == '\n') {
                    ++at;
                    continue;
                }
            }
            const char* const stop = std::find_if(at, end, isLineEnd);
            const qint64 room = MaxAnswerLength - line.size();
            line.append(at, std::min<qint64>(room, stop - at));
            at = stop;
            if (at == end)
                break;
            afterCr = *at == '\r';
            ++at;
            lines[count++] = cp1252::decode(line);
            line.truncate(0);
        }
    }
    // The last line may lack its line end.
    if (count < SavedLineCount && !line.isEmpty())
        lines[count] = cp1252::decode(line);
    return lines;
}

} // namespace

QString SavedAnswersPath(const QString& folder, const QString& programName) {
    return folder + QLatin1Char('/') + programName + QStringLiteral(".REP");
}

QStringList readSavedAnswers(const QString& path) {
    // Only a file counts: a folder of that name is as good as no file at all.
    if (!QFileInfo(path).isFile())
        return emptyAnswers();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SavedAnswersError(QStringLiteral("Cannot open %1: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString())
                                    .toStdString());
    return readLines(file, QDir::toNativeSeparators(path));
}

QStringList readSavedAnswers(QIODevice& device) {
    if (!device.isReadable())
        throw SavedAnswersError("The saved answers device is not open for reading");
    return readLines(device, QStringLiteral("the saved answers"));
}

bool hasAnyAnswer(const QStringList& answers) {
    const auto first = answers.cbegin();
    const auto last = first + std::min<qsizetype>(answers.size(), SavedLineCount);
    return std::any_of(first, last, [](const QString& answer) { return !answer.isEmpty(); });
}

bool writeSavedAnswers(QIODevice& device, const QStringList& answers) {
    for (int i = 0; i < SavedLineCount; ++i) {
        // A line break inside an answer would split its line and move every later answer down
        // one quote at the next start: it is written as a space, as the answer fields hold it.
        QString answer = answers.value(i);
        answer.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        answer.replace(u'\r', u' ').replace(u'\n', u' ');
        QByteArray bytes = cp1252::encode(answer);
        bytes.append(LineEnd);
        if (device.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

FileWrite writeSavedAnswers(const QString& path, const QStringList& answers) {
    // An earlier run's file stays untouched when there is nothing to keep.
    if (!hasAnyAnswer(answers))
        return {true, 0};
    return replaceFileAtomically(
        path, [&answers](QIODevice& device) { return writeSavedAnswers(device, answers); });
}

} // namespace mervane
