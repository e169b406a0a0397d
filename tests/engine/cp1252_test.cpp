#include "codepage/cp1252.h"
#include "tests/support/qtprinters.h"

#include <QList>

#include <gtest/gtest.h>

#include <array>
#include <ios>

#if defined(__GLIBC__)
#include <iconv.h>
#endif

using namespace mervane;

// Every byte value survives decoding and encoding, the five undefined ones included.
TEST(Cp1252, AllBytesRoundTrip) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString text = cp1252::decode(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), bytes);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(cp1252::codeOf(cp1252::charOf(b)), b) << b;
}

// The code page's own characters, where it differs from Latin-1 and where it does not.
TEST(Cp1252, KnownCodes) {
    const std::pair<char16_t, int> cases[] = {
        {u'A', 0x41},      {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0192', 0x83},
        {u'\u2026', 0x85}, {u'\u0152', 0x8C}, {u'\u2019', 0x92}, {u'\u2014', 0x97},
        {u'\u2122', 0x99}, {u'\u0153', 0x9C}, {u'\u0178', 0x9F}, {u'\u0081', 0x81},
        {u'\u009D', 0x9D}, {u'\u00E9', 0xE9}, {u'\u00A0', 0xA0}, {u'\u00FF', 0xFF}};
    for (const auto& [unit, code] : cases) {
        EXPECT_EQ(cp1252::codeOf(QChar(unit)), code) << int(unit);
        EXPECT_EQ(cp1252::charOf(code), QChar(unit)) << code;
    }
}

namespace {

// 0x80 to 0x9F as the code page's published mapping gives them, written from the standard and
// not from our table; 0 where the code page defines no character (those bytes keep the control
// character of the same value, so that a file survives a round trip).
struct HighCode {
    int code;
    char16_t unit;
    const char* name;
};

constexpr std::array<HighCode, 32> StandardHighCodes = {{
    {0x80, u'\u20AC', "EURO SIGN"},
    {0x81, 0, "undefined"},
    {0x82, u'\u201A', "SINGLE LOW-9 QUOTATION MARK"},
    {0x83, u'\u0192', "LATIN SMALL LETTER F WITH HOOK"},
    {0x84, u'\u201E', "DOUBLE LOW-9 QUOTATION MARK"},
    {0x85, u'\u2026', "HORIZONTAL ELLIPSIS"},
    {0x86, u'\u2020', "DAGGER"},
    {0x87, u'\u2021', "DOUBLE DAGGER"},
    {0x88, u'\u02C6', "MODIFIER LETTER CIRCUMFLEX ACCENT"},
    {0x89, u'\u2030', "PER MILLE SIGN"},
    {0x8A, u'\u0160', "LATIN CAPITAL LETTER S WITH CARON"},
    {0x8B, u'\u2039', "SINGLE LEFT-POINTING ANGLE QUOTATION MARK"},
    {0x8C, u'\u0152', "LATIN CAPITAL LIGATURE OE"},
    {0x8D, 0, "undefined"},
    {0x8E, u'\u017D', "LATIN CAPITAL LETTER Z WITH CARON"},
    {0x8F, 0, "undefined"},
    {0x90, 0, "undefined"},
    {0x91, u'\u2018', "LEFT SINGLE QUOTATION MARK"},
    {0x92, u'\u2019', "RIGHT SINGLE QUOTATION MARK"},
    {0x93, u'\u201C', "LEFT DOUBLE QUOTATION MARK"},
    {0x94, u'\u201D', "RIGHT DOUBLE QUOTATION MARK"},
    {0x95, u'\u2022', "BULLET"},
    {0x96, u'\u2013', "EN DASH"},
    {0x97, u'\u2014', "EM DASH"},
    {0x98, u'\u02DC', "SMALL TILDE"},
    {0x99, u'\u2122', "TRADE MARK SIGN"},
    {0x9A, u'\u0161', "LATIN SMALL LETTER S WITH CARON"},
    {0x9B, u'\u203A', "SINGLE RIGHT-POINTING ANGLE QUOTATION MARK"},
    {0x9C, u'\u0153', "LATIN SMALL LIGATURE OE"},
    {0x9D, 0, "undefined"},
    {0x9E, u'\u017E', "LATIN SMALL LETTER Z WITH CARON"},
    {0x9F, u'\u0178', "LATIN CAPITAL LETTER Y WITH DIAERESIS"},
}};

} // namespace

// Every one of the 32 codes where the code page differs from Latin-1, both ways, against the
// published mapping: a swapped or shifted entry shows as the character it lost.
TEST(Cp1252, HighCodesMatchTheStandard) {
    for (const HighCode& row : StandardHighCodes) {
        const char16_t expected = row.unit != 0 ? row.unit : char16_t(row.code);
        EXPECT_EQ(cp1252::charOf(row.code), QChar(expected))
            << std::hex << row.code << " " << row.name;
        EXPECT_EQ(cp1252::codeOf(QChar(expected)), row.code)
            << std::hex << row.code << " " << row.name;
        EXPECT_EQ(cp1252::decode(QByteArray(1, char(row.code))), QString(QChar(expected)))
            << std::hex << row.code;
        EXPECT_EQ(cp1252::encode(QString(QChar(expected))), QByteArray(1, char(row.code)))
            << std::hex << row.code;
    }
}

#if defined(__GLIBC__)
// The same 32 codes against the C library's own WINDOWS-1252 converter, a second source that
// shares nothing with ours: it refuses exactly the five undefined bytes.
TEST(Cp1252, HighCodesMatchTheCLibrary) {
    const iconv_t converter = ::iconv_open("UTF-16LE", "WINDOWS-1252");
    ASSERT_NE(converter, iconv_t(-1)) << "glibc has no WINDOWS-1252 converter";
    QList<int> refused;
    for (int code = 0x80; code <= 0x9F; ++code) {
        char in = char(code);
        char out[4] = {};
        char* inPointer = &in;
        char* outPointer = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        ::iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const size_t converted = ::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
        if (converted == size_t(-1)) {
            // Undefined in the code page: ours keeps the control character of that value.
            refused.append(code);
            EXPECT_EQ(cp1252::charOf(code), QChar(char16_t(code))) << std::hex << code;
            continue;
        }
        ASSERT_EQ(sizeof out - outLeft, 2u) << std::hex << code;
        const char16_t unit =
            char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
        EXPECT_NE(unit, char16_t(code)) << std::hex << code << " is not a control in the code page";
        EXPECT_EQ(cp1252::charOf(code), QChar(unit)) << std::hex << code;
        EXPECT_EQ(cp1252::codeOf(QChar(unit)), code) << std::hex << code;
    }
    ::iconv_close(converter);
    EXPECT_EQ(refused, QList<int>({0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}
#endif

// A character the code page lacks becomes "?", also in a file.
TEST(Cp1252, MissingCharacterIsQuestionMark) {
    for (const char16_t unit : {u'\u0100', u'\u4E2D', u'\u0080', u'\u0082', u'\uFFFD'})
        EXPECT_EQ(cp1252::codeOf(QChar(unit)), 63) << int(unit);
    EXPECT_EQ(cp1252::encode(u"a\u0100b"), QByteArray("a?b"));
}

// Upper case per code unit, never a locale's, and nothing folded beyond case.
TEST(Cp1252, UpperCase) {
    EXPECT_EQ(cp1252::upper(u'e'), QChar(u'E'));
    EXPECT_EQ(cp1252::upper(u'é'), QChar(u'É'));
    EXPECT_EQ(cp1252::upper(u'ß'), QChar(u'ß'));
    EXPECT_EQ(cp1252::upper(u'œ'), QChar(u'Œ'));
    EXPECT_EQ(cp1252::upper(u'ÿ'), QChar(u'Ÿ'));
    EXPECT_NE(cp1252::upper(u'e'), cp1252::upper(u'é'));
    EXPECT_EQ(cp1252::upper(u'1'), QChar(u'1'));
}
