#include "codepage/cp1252.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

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
