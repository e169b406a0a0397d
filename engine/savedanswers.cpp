#include "engine/savedanswers.h"

#include "codepage/cp1252.h"
#include "engine/atomicfile.h"
#include "engine/judge.h"
#include "engine/textdecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <optional>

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

constexpr qsizetype LongestMark = 3;

// A line keeps at most this many bytes: enough for a field's worth of characters in any of the
// encodings read (three bytes a character in UTF-8).
constexpr qsizetype MaxLineBytes = 3 * qsizetype(MaxAnswerLength);

// The file's first lines as bytes, each cut at MaxLineBytes, UTF-16 already turned into UTF-8.
struct RawLines {
    QList<QByteArray> lines;
    QList<bool> cutShort;
    TextEncoding encoding =
        TextEncoding::Cp1252; // Cp1252: no byte-order mark, decide from the bytes
};

// Splits bytes into lines as they come: a line ends at CR LF, a lone CR or a lone LF; the part of
// a line past MaxLineBytes is skipped, and splitting stops with the 30th line, so memory stays
// bounded whatever the file holds.
class LineSplitter {
public:
    explicit LineSplitter(RawLines& out) : m_out(out) {}
    bool full() const { return m_out.lines.size() >= SavedLineCount; }

    void feed(QByteArrayView bytes) {
        const char* at = bytes.begin();
        const char* const end = bytes.end();
        while (at != end && !full()) {
            if (m_afterCr) {
                m_afterCr = false;
                if (*at == '\n') {
                    ++at;
                    continue;
                }
            }
            const char* const stop = std::find_if(at, end, isLineEnd);
            const qint64 room = MaxLineBytes - m_line.size();
            m_cut = m_cut || stop - at > room;
            m_line.append(at, std::min<qint64>(room, stop - at));
            at = stop;
            if (at == end)
                break;
            m_afterCr = *at == '\r';
            ++at;
            endLine();
        }
    }

    // The last line may lack its line end.
    void finish() {
        if (!full() && !m_line.isEmpty())
            endLine();
    }

private:
    void endLine() {
        m_out.lines.append(m_line);
        m_out.cutShort.append(m_cut);
        m_line.truncate(0);
        m_cut = false;
    }

    RawLines& m_out;
    QByteArray m_line;
    bool m_cut = false;
    bool m_afterCr = false; // a LF right after a CR belongs to the same line end
};

RawLines readRawLines(QIODevice& device, const QString& source) {
    RawLines raw;
    LineSplitter splitter(raw);
    std::optional<Utf16ToUtf8> fromUtf16;
    const auto feed = [&](QByteArrayView bytes) {
        if (fromUtf16)
            splitter.feed((*fromUtf16)(bytes));
        else
            splitter.feed(bytes);
    };
    // The start is held until it is long enough to hold a byte-order mark, however small the
    // reads come.
    QByteArray start;
    bool started = false;
    const auto begin = [&] {
        started = true;
        QByteArrayView bytes(start);
        if (const auto mark = byteOrderMark(bytes)) {
            raw.encoding = mark->encoding;
            bytes = bytes.sliced(mark->length);
            if (mark->encoding != TextEncoding::Utf8)
                fromUtf16.emplace(mark->encoding);
        }
        feed(bytes);
    };
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    while (!splitter.full()) {
        const qint64 got = device.read(chunk.data(), ChunkSize);
        if (got < 0)
            throw SavedAnswersError(QStringLiteral("Cannot read %1: %2")
                                        .arg(source, device.errorString())
                                        .toStdString());
        if (got == 0)
            break;
        const QByteArrayView bytes(chunk.constData(), got);
        if (started) {
            feed(bytes);
            continue;
        }
        start.append(bytes);
        if (start.size() >= LongestMark)
            begin();
    }
    if (!started)
        begin();
    splitter.finish();
    return raw;
}

// A character beyond the first 65536 (an emoji) is two code units, which the code page would turn
// into two "?": it becomes one, as every other character the code page lacks.
QString oneUnitPerCharacter(const QString& text) {
    QString units;
    units.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            units.append(u'?');
            ++i;
        } else {
            units.append(c);
        }
    }
    return units;
}

// A field holds at most MaxAnswerLength characters; a pair cut in half loses its first half too.
QString fieldSized(QString text) {
    if (text.size() > MaxAnswerLength) {
        text.truncate(MaxAnswerLength);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

QStringList readLines(QIODevice& device, const QString& source) {
    const RawLines raw = readRawLines(device, source);
    TextEncoding encoding = raw.encoding;
    if (encoding == TextEncoding::Cp1252 && looksLikeUtf8(raw.lines, raw.cutShort))
        encoding = TextEncoding::Utf8;
    QStringList lines = emptyAnswers();
    for (qsizetype i = 0; i < raw.lines.size(); ++i)
        lines[i] = fieldSized(decodeLine(raw.lines.at(i), encoding));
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

bool isWholeSavedAnswersFile(QByteArrayView bytes) {
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n')
            return false; // a LF without its CR
        if (bytes.at(i) == '\r') {
            if (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')
                return false;
            ++lines;
            ++i;
        }
    }
    return lines == SavedLineCount && bytes.endsWith(LineEnd);
}

namespace {

// Six lower-case letters may be a name someone chose: such a file is left alone.
bool looksRandom(const QString& fileName, const QString& name) {
    const QStringView part = QStringView(name).mid(fileName.size() + 1);
    return !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace

QString recoverLeftoverTemporaries(const QString& path) {
    // A save through a link writes beside the file the link points to.
    QFileInfo target(path);
    if (target.isSymLink() && target.exists())
        target.setFile(target.canonicalFilePath());
    const QDir folder = target.absoluteDir();
    const QString fileName = target.fileName();
    // A whole file is 30 lines of at most a field's length, one byte a character.
    constexpr qint64 LongestWhole = qint64(SavedLineCount) * (MaxAnswerLength + 2);
    QList<QFileInfo> leftovers;
    std::optional<QFileInfo> newestWhole;
    QByteArray newestBytes;
    for (const QFileInfo& each :
         folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (!isTemporaryNameOf(fileName, each.fileName()) ||
            !looksRandom(fileName, each.fileName()))
            continue;
        leftovers.append(each);
        if (each.size() > LongestWhole ||
            (newestWhole && each.lastModified() <= newestWhole->lastModified()))
            continue;
        QFile file(each.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.read(LongestWhole + 1);
        if (isWholeSavedAnswersFile(bytes)) {
            newestWhole = each;
            newestBytes = bytes;
        }
    }
    QString takenOver;
    if (newestWhole && (!target.exists() || newestWhole->lastModified() > target.lastModified())) {
        // Through the replacement, with its syncs: the leftover was only ever half of a save.
        if (!replaceFileContent(target.filePath(), newestBytes))
            return QString();
        takenOver = newestWhole->filePath();
    }
    for (const QFileInfo& each : std::as_const(leftovers))
        QFile::remove(each.filePath());
    return takenOver;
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
        QByteArray bytes = cp1252::encode(oneUnitPerCharacter(answer));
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
    return replaceSavedAnswers(path, answers);
}

FileWrite replaceSavedAnswers(const QString& path, const QStringList& answers) {
    return replaceFileAtomically(
        path, [&answers](QIODevice& device) { return writeSavedAnswers(device, answers); });
}

} // namespace mervane
