#pragma once
// Windows-1252, the code page of the stores and of the saved answers file, in one place.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace mervane::cp1252 {

// Code of a character in Windows-1252, 0..255; a character the code page lacks gives 63 ("?"),
// the code page's default character. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters U+0081.. of the same value, so they round-trip.
int codeOf(QChar c);

// Character of a code 0..255 (the inverse of codeOf on the code page's characters). Callers check
// the range first; a code outside it gives "?".
QChar charOf(int code);

// File bytes to text and back, one byte per 16-bit code unit; every byte value round-trips.
QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// Upper case per code unit with Unicode's invariant mapping, never a locale's: e -> E, é -> É,
// ß stays ß (its upper case is two characters).
QChar upper(QChar c);

} // namespace mervane::cp1252
