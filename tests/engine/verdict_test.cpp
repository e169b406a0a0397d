/*
 * Checks how a score becomes a caption, how captions are counted, and what the header shows for
 * that count. The header tests tie the parts together: below 30 the code comes from the table, and
 * at 30 it is computed from the answer fields and a multiplier. That computation is then tested in
 * two steps, the digits of a number first and the sum that feeds them after.
 */
#include "engine/verdict.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

using namespace mervane;

// Each score border picks its row: caption, colour and weight.
struct Border {
    qint16 score;
    const char* caption;
    Rgb colour;
    bool bold;
};

void PrintTo(const Border& row, std::ostream* out) {
    *out << "score " << row.score << ": " << row.caption;
}

class VerdictBorder : public testing::TestWithParam<Border> {};

TEST_P(VerdictBorder, PicksItsRow) {
    const Verdict verdict = verdictFor(GetParam().score);
    EXPECT_EQ(verdict.caption, QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(verdict.colour, GetParam().colour);
    EXPECT_EQ(verdict.bold, GetParam().bold);
}

// Scores on both sides of a border are listed, 69 and 70 for example, so a border moved by one
// fails here.
INSTANTIATE_TEST_SUITE_P(Scores, VerdictBorder,
                         testing::Values(Border{1000, "Correct", VerdictGreen, true},
                                         Border{-1, "?", VerdictRed, false},
                                         Border{0, "Faux", VerdictRed, false},
                                         Border{69, "Faux", VerdictRed, false},
                                         Border{70, "à peu près", VerdictRed, false},
                                         Border{79, "à peu près", VerdictRed, false},
                                         Border{80, "Presque", VerdictRed, false},
                                         Border{89, "Presque", VerdictRed, false},
                                         Border{90, "Quasiment", VerdictRed, false},
                                         Border{100, "Quasiment", VerdictRed, false}));

// Only captions that are exactly "Correct" count.
TEST(CountCorrect, CountsExactCaptionsOnly) {
    // The lower-case caption and the one with a trailing space are left out, which leaves two.
    EXPECT_EQ(countCorrect({"Correct", "correct", "Correct ", "Faux", "?", "Correct"}), 2);
    EXPECT_EQ(countCorrect({}), 0);
}

namespace {

CodeTable numberedCodes() {
    CodeTable codes;
    // Each code carries its own number, so a lookup that is off by one shows up in the header
    // test.
    for (int n = 1; n <= 30; ++n)
        codes.setCode(n, QStringLiteral("CODE%1").arg(n, 2, 10, QChar(u'0')));
    return codes;
}

} // namespace

// The header hides the code at 0, shows Codes(c) from 1 to 29 and the full-score code at 30.
TEST(HeaderFor, CountAndCode) {
    const CodeTable codes = numberedCodes();
    QStringList fields(30);
    fields[0] = "A"; // sum 65: digits 65 mod 36 = T, then round(65 / 36) = 2

    const HeaderState none = headerFor(0, codes, fields, 1);
    EXPECT_EQ(none.count, "0");
    EXPECT_FALSE(none.codeVisible);
    EXPECT_EQ(none.code, "");

    const HeaderState one = headerFor(1, codes, fields, 1);
    EXPECT_EQ(one.count, "1");
    EXPECT_TRUE(one.codeVisible);
    EXPECT_EQ(one.code, "CODE01");

    EXPECT_EQ(headerFor(29, codes, fields, 1).code, "CODE29");

    const HeaderState full = headerFor(30, codes, fields, 1);
    EXPECT_EQ(full.count, "30");
    EXPECT_TRUE(full.codeVisible);
    EXPECT_EQ(full.code, "T20000");
}

// The digits of x, least significant first, each quotient rounded half to even.
struct CodeExample {
    qint32 x;
    const char* code;
};

void PrintTo(const CodeExample& row, std::ostream* out) {
    *out << "x " << row.x << " gives " << row.code;
}

class CodeDigits : public testing::TestWithParam<CodeExample> {};

TEST_P(CodeDigits, MatchesTheWorkedExample) {
    EXPECT_EQ(codeDigits(GetParam().x), QString::fromLatin1(GetParam().code));
}

// 18 / 36 = 0.5 rounds to 0 but 54 / 36 = 1.5 rounds to 2, which tells half-to-even from the other
// roundings. For 1295 the first digit is 35 (Z), the quotient 35.97 rounds to 36, and 36 gives
// digit 0 and carries 1.
INSTANTIATE_TEST_SUITE_P(Examples, CodeDigits,
                         testing::Values(CodeExample{0, "000000"}, CodeExample{35, "Z10000"},
                                         CodeExample{18, "I00000"}, CodeExample{54, "I20000"},
                                         CodeExample{1295, "Z01000"}));

// The sum takes Windows-1252 codes (€ is 128), times the multiplier.
TEST(FullScoreCode, SumsCodePageCodes) {
    QStringList fields(30);
    fields[3] = "é";                               // 233
    fields[29] = "€";                              // 128
    EXPECT_EQ(fullScoreCode(fields, 1), "1A0000"); // 361 = 10 * 36 + 1
    EXPECT_EQ(fullScoreCode(fields, 2), codeDigits(722));
}

// A product beyond 32 bits is clamped to the largest value instead of wrapping negative.
TEST(FullScoreCode, ProductIsClampedNotWrapped) {
    const qint32 largest = std::numeric_limits<qint32>::max();
    // The codes sum to 65 + 66 = 131, so multiplying by the largest value overflows 32 bits; the
    // single field also shows that a list shorter than 30 is accepted.
    EXPECT_EQ(fullScoreCode({"AB"}, largest), codeDigits(largest));
    // Rounding brings the sixth value up to 36, which would carry into a seventh digit, yet the
    // code stays at six.
    EXPECT_EQ(codeDigits(largest).size(), 6);
}
