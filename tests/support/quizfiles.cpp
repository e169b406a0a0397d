/*
 * Builds the expected titles and answer bytes in memory, and moves bytes to and from disk for the
 * tests. The titles come from the program's own content through one shared table, while the
 * numbered answers are made up from a count.
 */
#include "tests/support/quizfiles.h"

#include "codepage/cp1252.h"
#include "content/content.h"
#include "engine/tables.h"

#include <QFile>

namespace mervane::testing {

QString mainTitle(int quote) {
    // Built on the first call and kept, so the loop in mainTitles does not build it 30 times.
    static const AnswerTable table = BuildAnswers(content::answerStore(), content::storeKeys());
    return table.title(1, quote);
}

QStringList mainTitles() {
    QStringList titles;
    for (int q = 1; q <= QuoteCount; ++q)
        titles.append(mainTitle(q));
    return titles;
}

QByteArray fileOf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    return bytes;
}

QStringList numberedAnswers(int count) {
    QStringList answers;
    for (int i = 1; i <= count; ++i)
        answers.append(QStringLiteral("answer%1").arg(i));
    return answers;
}

QByteArray numberedFile(int count) {
    QByteArray bytes;
    // Room for "answer" (6), CR LF (2) and up to 7 digits a line.
    bytes.reserve(qsizetype{count} * 15);
    for (int i = 1; i <= count; ++i)
        bytes += "answer" + QByteArray::number(i) + "\r\n";
    return bytes;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool writeSparseGigabyteLine(const QString& path) {
    constexpr qint64 Gigabyte = qint64{1} << 30;
    const QByteArray rest = "\r\nsecond\r\n";
    QFile file(path);
    // Growing the empty file leaves a hole that reads as zero bytes; the CR LF opening rest ends
    // that first line.
    return file.open(QIODevice::WriteOnly) && file.resize(Gigabyte) && file.seek(Gigabyte) &&
           file.write(rest) == rest.size();
}

} // namespace mervane::testing
