#pragma once
// Turning a fuzzer's bytes into the texts the engine takes. Inputs are lines split at LF, so the
// seed files stay readable; the first byte picks how each line becomes a string, so that texts
// outside the code page (lone surrogates, letters whose upper case differs by width) come up too.

#include "codepage/cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mervane::fuzz {

enum class Decoding { Cp1252, Utf8, Utf16 };

inline Decoding decodingFor(std::uint8_t selector) {
    switch (selector % 3) {
    case 0:
        return Decoding::Cp1252;
    case 1:
        return Decoding::Utf8;
    default:
        return Decoding::Utf16;
    }
}

inline QString decodeLine(QByteArrayView bytes, Decoding decoding) {
    switch (decoding) {
    case Decoding::Cp1252:
        return cp1252::decode(bytes);
    case Decoding::Utf8:
        return QString::fromUtf8(bytes);
    case Decoding::Utf16: {
        // Pairs of bytes as raw code units, unpaired surrogates included; an odd last byte is
        // dropped.
        QString text(bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto low = static_cast<unsigned char>(bytes[2 * i]);
            const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
            text[i] = QChar(static_cast<char16_t>(low | (high << 8)));
        }
        return text;
    }
    }
    return {};
}

// The bytes after the first, split at every LF; the first byte chooses the decoding.
inline QStringList decodeLines(const std::uint8_t* data, std::size_t size) {
    QStringList lines;
    if (size == 0)
        return lines;
    const Decoding decoding = decodingFor(data[0]);
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    qsizetype start = 0;
    while (start <= rest.size()) {
        qsizetype end = rest.indexOf('\n', start);
        if (end < 0)
            end = rest.size();
        lines.append(decodeLine(rest.sliced(start, end - start), decoding));
        start = end + 1;
    }
    return lines;
}

// A broken invariant is a finding: say which and stop, so libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

} // namespace mervane::fuzz
