#include "engine/textdecoding.h"

#include "codepage/cp1252.h"

#include <algorithm>

namespace mervane {

namespace {

bool hasMultiByte(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

} // namespace

std::optional<ByteOrderMark> byteOrderMark(QByteArrayView start) {
    if (start.startsWith("\xEF\xBB\xBF"))
        return ByteOrderMark{TextEncoding::Utf8, 3};
    if (start.startsWith("\xFF\xFE"))
        return ByteOrderMark{TextEncoding::Utf16LE, 2};
    if (start.startsWith("\xFE\xFF"))
        return ByteOrderMark{TextEncoding::Utf16BE, 2};
    return std::nullopt;
}

Utf16ToUtf8::Utf16ToUtf8(TextEncoding utf16) : m_bigEndian(utf16 == TextEncoding::Utf16BE) {}

QByteArray Utf16ToUtf8::operator()(QByteArrayView chunk) {
    m_pending.append(chunk);
    qsizetype whole = m_pending.size() & ~qsizetype(1);
    if (whole >= 2) {
        const auto high = static_cast<unsigned char>(m_pending.at(whole - (m_bigEndian ? 2 : 1)));
        if (high >= 0xD8 && high <= 0xDB)
            whole -= 2;
    }
    // Each piece is decoded on its own, a mark U+FEFF inside the text kept as a character.
    QStringDecoder decoder(m_bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless |
                               QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(m_pending).first(whole));
    m_pending.remove(0, whole);
    return text.toUtf8();
}

bool looksLikeUtf8(const QList<QByteArray>& lines, const QList<bool>& cutShort) {
    bool multiByte = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Stateful for a cut line, so that a sequence cut at its end is not counted as an error.
        if (i < cutShort.size() && cutShort.at(i))
            decoder = QStringDecoder(QStringDecoder::Utf8);
        [[maybe_unused]] const QString text = decoder.decode(lines.at(i));
        if (decoder.hasError())
            return false;
        multiByte = multiByte || hasMultiByte(lines.at(i));
    }
    return multiByte;
}

QString decodeLine(QByteArrayView line, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp1252)
        return cp1252::decode(line);
    // Stateful: a sequence left open at the end stays in the decoder and is dropped with it.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(line);
}

} // namespace mervane
