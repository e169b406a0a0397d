/*
 * Converts between 16-bit text and Windows-1252 bytes: a code is its own character except in one
 * 32-entry stretch, which a table covers in both directions. The whole-text functions run the
 * per-character ones over a result sized beforehand, so lengths always match. No state is kept
 * between calls.
 */
#include "codepage/cp1252.h"

#include <array>

namespace mervane::cp1252 {

namespace {

constexpr int DefaultCode = 63; // "?"

// 0x80..0x9F, the one stretch where Windows-1252 differs from Latin-1. The five codes the code page
// leaves undefined keep the C1 control of the same value, so a file's bytes survive a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr int HighFirst = 0x80;
constexpr int HighLast = 0x9F;

constexpr bool isUndefinedCode(int code) {
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

} // namespace

int codeOf(QChar c) {
    const int unit = c.unicode();
    if (unit < HighFirst || (unit > HighLast && unit <= 0xFF))
        return unit;
    // U+0081 keeps its value, but U+0080 gives 63, since byte 0x80 already means U+20AC.
    if (unit <= HighLast)
        return isUndefinedCode(unit) ? unit : DefaultCode;
    // The table index gives the code: U+0178, at index 31, becomes 0x9F.
    for (int i = 0; i < int(HighControls.size()); ++i) {
        if (HighControls[i] == unit)
            return HighFirst + i;
    }
    return DefaultCode;
}

QChar charOf(int code) {
    if (code < 0 || code > 0xFF)
        return QChar(DefaultCode);
    if (code >= HighFirst && code <= HighLast)
        return QChar(HighControls[code - HighFirst]);
    return QChar(code);
}

QString decode(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    // Without the unsigned cast, where char is signed, byte 0xE9 would arrive as -23 and become
    // "?".
    for (const char byte : bytes)
        *out++ = charOf(static_cast<unsigned char>(byte));
    return text;
}

QByteArray encode(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text)
        *out++ = static_cast<char>(codeOf(c));
    return bytes;
}

QChar upper(QChar c) {
    return c.toUpper();
}

} // namespace mervane::cp1252
