/*
 * Takes the expected titles from the quiz source in the test program's resources, and builds,
 * reads and writes files as raw bytes. The source is parsed on the first request for a title and
 * the list is kept for later ones. A missing resource ends the program, while the file helpers
 * report failure through their return values.
 */
#include "tests/support/quizfiles.h"

#include "codepage/cp1252.h"
#include "engine/tables.h"

#include <QFile>

namespace mervane::testing {

namespace {

// The first "title" line of each "quote <n>" in the quiz's source, read as its author writes it:
// a keyword, its spaces, then the text, with the spaces at its end dropped; "#" lines are
// comments. Empty where a quote has no title.
QStringList titlesAsWritten() {
    QFile source(QStringLiteral(":/tests/quiz.txt"));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("the quiz's source is not in the test program's resources");
    // Starts as QuoteCount empty strings, so quote n stays at index n - 1 even if others lack a
    // title.
    QStringList titles(QuoteCount);
    int quote = 0;
    bool titled = false;
    for (const QString& raw : QString::fromUtf8(source.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = space < 0 ? line : line.left(space);
        const QString text = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (keyword == u"quote") {
            // Text that is no number gives 0, which the range check below rejects along with its
            // titles.
            quote = text.toInt();
            titled = false;
        } else if (keyword == u"title" && !titled && quote >= 1 && quote <= QuoteCount) {
            titles[quote - 1] = text;
            titled = true;
        }
    }
    return titles;
}

} // namespace

QString mainTitle(int quote) {
    // value() gives an empty string outside the list: quote 0 asks for index -1.
    return mainTitles().value(quote - 1);
}

QStringList mainTitles() {
    static const QStringList titles = titlesAsWritten();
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
    // "answer" and CR LF take 8 bytes, leaving 7 for digits: enough up to 9999999 without
    // reallocating.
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
    // Growing the file by resize leaves a gap that reads as zero bytes, so the first line is
    // 1073741824 bytes long before its CR LF.
    return file.open(QIODevice::WriteOnly) && file.resize(Gigabyte) && file.seek(Gigabyte) &&
           file.write(rest) == rest.size();
}

} // namespace mervane::testing
