#pragma once
// Reading text that another editor may have written: the program writes Windows-1252, but a
// player's editor may save the same file in UTF-8 or UTF-16. A byte-order mark says which; without
// one, text that is valid UTF-8 and holds multi-byte sequences is UTF-8 (Windows-1252 text with
// accents is almost never valid UTF-8), anything else Windows-1252.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace mervane {

enum class TextEncoding { Cp1252, Utf8, Utf16LE, Utf16BE };

// The encoding a byte-order mark at the start of bytes names, and the mark's length; nothing when
// bytes do not start with one (or with too few bytes to tell).
struct ByteOrderMark {
    TextEncoding encoding;
    int length;
};
std::optional<ByteOrderMark> byteOrderMark(QByteArrayView start);

// Turns a UTF-16 stream, chunk by chunk, into UTF-8, so that lines can be split on bytes whatever
// the file's encoding (CR and LF are single bytes in UTF-8). A code unit cut between chunks, and a
// high surrogate at a chunk's end, wait for the next chunk, so the text is the same however the
// stream was cut; what still waits at the end of the stream is dropped.
class Utf16ToUtf8 {
public:
    explicit Utf16ToUtf8(TextEncoding utf16);
    QByteArray operator()(QByteArrayView chunk);

private:
    bool m_bigEndian;
    QByteArray m_pending;
};

// Whether lines written without a byte-order mark are UTF-8: each one valid UTF-8 (a line that was
// cut short may end inside a sequence), and at least one holding a multi-byte sequence.
bool looksLikeUtf8(const QList<QByteArray>& lines, const QList<bool>& cutShort);

// One line's bytes as text in the given encoding (UTF-16 lines arrive as UTF-8, see above); a
// sequence left incomplete at the end of a cut line is dropped.
QString decodeLine(QByteArrayView line, TextEncoding encoding);

} // namespace mervane
