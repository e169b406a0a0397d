// The quote layout computed alone, from the outer size and given line heights.
#include "tests/support/casename.h"
#include "tests/window/layoutfigures.h"
#include "window/layout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mervane::window;
using mervane::LineCount;
using mervane::QuoteCount;
using mervane::testing::caseName;
using mervane::window::testing::FrameCase;
using mervane::window::testing::FrameCases;
using mervane::window::testing::linesOf;

namespace {

LineHeightFn uniform(float height) {
    return [height](int, float) {
        return height;
    };
}

} // namespace

// The line-to-quote table groups the 44 lines as the quotes are written, with 0 at both ends.
TEST(LineQuoteTable, GroupsLinesIntoQuotes) {
    const LineQuoteTable& t = LineQuote();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[LineCount + 1], 0);
    EXPECT_EQ(t[1], 1);
    EXPECT_EQ(t[2], 2);
    EXPECT_EQ(t[3], 2);
    for (size_t l = 4; l <= 8; ++l)
        EXPECT_EQ(t[l], 3) << "line " << l;
    EXPECT_EQ(t[44], 30);
    EXPECT_EQ(linesOf(7), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(linesOf(15), (std::vector<int>{24, 25, 26, 27}));
    EXPECT_EQ(linesOf(26), (std::vector<int>{38, 39, 40}));
    for (size_t l = 2; l <= 44; ++l)
        EXPECT_TRUE(t[l] == t[l - 1] || t[l] == t[l - 1] + 1) << "quotes follow in order at " << l;
}

// Every line one text line of 195 twips at the start size: the bands, lines and panel figures.
TEST(QuoteLayout, UniformLinesGiveTheDocumentedBands) {
    const Layout lay = computeLayout(13410, 10410, uniform(195));

    const QuotePlaces& q1 = lay.quote(1);
    EXPECT_FLOAT_EQ(q1.cadrePTop, 150);
    EXPECT_FLOAT_EQ(q1.cadrePHeight, 315);
    EXPECT_FLOAT_EQ(lay.line(1).pfxTop, 210);
    EXPECT_FLOAT_EQ(lay.line(1).trtTop, 210);
    EXPECT_FLOAT_EQ(q1.noTop, 210);
    EXPECT_FLOAT_EQ(q1.txtTop, 210);
    EXPECT_FLOAT_EQ(q1.retourTop, 210);
    EXPECT_FLOAT_EQ(q1.cadreRTop, 165);
    EXPECT_FLOAT_EQ(q1.cadreRHeight, 285);
    EXPECT_FLOAT_EQ(q1.cadreTTop, 150);
    EXPECT_FLOAT_EQ(q1.cadreTHeight, 315);

    const QuotePlaces& q2 = lay.quote(2);
    EXPECT_FLOAT_EQ(q2.cadrePTop, 495);
    EXPECT_FLOAT_EQ(q2.cadrePHeight, 540);
    EXPECT_FLOAT_EQ(lay.line(2).pfxTop, 555);
    EXPECT_FLOAT_EQ(lay.line(3).pfxTop, 780);
    EXPECT_FLOAT_EQ(lay.line(3).trtTop, 780);
    EXPECT_FLOAT_EQ(q2.txtTop, 667.5);
    EXPECT_FLOAT_EQ(q2.retourTop, 667.5);

    const QuotePlaces& q3 = lay.quote(3);
    EXPECT_FLOAT_EQ(q3.cadrePTop, 1065);
    EXPECT_FLOAT_EQ(q3.cadrePHeight, 1215);
    const float lineTops[] = {1125, 1350, 1575, 1800, 2025};
    for (int l = 4; l <= 8; ++l)
        EXPECT_FLOAT_EQ(lay.line(l).pfxTop, lineTops[l - 4]) << "line " << l;

    EXPECT_FLOAT_EQ(lay.quote(30).cadrePTop, 13305);
    EXPECT_FLOAT_EQ(lay.zoneP2Height, 13710);
    EXPECT_EQ(lay.vScrollMax, 4620);
    EXPECT_EQ(lay.vScrollMax + lay.vScrollLargeChange, lay.zoneP2Height);
}

class FrameFigures : public ::testing::TestWithParam<FrameCase> {};

// The frame and the horizontal places follow the outer size at the start and the smallest size.
TEST_P(FrameFigures, FollowTheOuterSize) {
    const FrameCase& c = GetParam();
    const Layout lay = computeLayout(c.W, c.H, uniform(195));
    EXPECT_FLOAT_EQ(lay.zoneT1Width, c.zoneT1Width);
    EXPECT_FLOAT_EQ(lay.zoneP1Width, c.zoneP1Width);
    EXPECT_FLOAT_EQ(lay.zoneP1Height, c.zoneP1Height);
    EXPECT_FLOAT_EQ(lay.vScrollLeft, c.vScrollLeft);
    EXPECT_FLOAT_EQ(lay.vScrollHeight, c.zoneP1Height);
    EXPECT_EQ(lay.vScrollLargeChange, c.largeChange);
    for (int l = 1; l <= LineCount; ++l)
        EXPECT_FLOAT_EQ(lay.line(l).pfxWidth, c.pfxWidth) << "line " << l;
    for (int q = 1; q <= QuoteCount; ++q) {
        const QuotePlaces& p = lay.quote(q);
        EXPECT_FLOAT_EQ(p.cadrePWidth, c.cadrePWidth) << "quote " << q;
        EXPECT_FLOAT_EQ(p.cadreTLeft, c.cadreTLeft) << "quote " << q;
        EXPECT_FLOAT_EQ(p.txtLeft, c.txtLeft) << "quote " << q;
        EXPECT_FLOAT_EQ(p.cadreRLeft, c.cadreRLeft) << "quote " << q;
        EXPECT_FLOAT_EQ(p.retourLeft, c.retourLeft) << "quote " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameFigures, ::testing::ValuesIn(FrameCases), caseName<FrameCase>);

// Each line is measured once, in line order, at the line width of the viewport.
TEST(QuoteLayout, MeasuresEachLineOnceInOrderAtTheLineWidth) {
    std::vector<int> order;
    std::vector<float> widths;
    computeLayout(9000, 5000, [&](int line, float width) {
        order.push_back(line);
        widths.push_back(width);
        return 195.0f;
    });
    ASSERT_EQ(order.size(), 44u);
    for (int l = 1; l <= LineCount; ++l) {
        EXPECT_EQ(order[static_cast<size_t>(l - 1)], l);
        EXPECT_FLOAT_EQ(widths[static_cast<size_t>(l - 1)], 9000 - 585 - 4260);
    }
}

// A line that wraps onto one more text line grows its band and moves everything below it down.
TEST(QuoteLayout, ExtraWrappedLineMovesLaterBandsDown) {
    constexpr float h = 195;
    constexpr int tallLine = 13; // second line of quote 7
    const Layout before = computeLayout(8000, 6000, uniform(h));
    const Layout after =
        computeLayout(8000, 6000, [](int line, float) { return line == tallLine ? 2 * h : h; });

    for (int q = 1; q <= QuoteCount; ++q) {
        const float shift = q > 7 ? h : 0;
        EXPECT_FLOAT_EQ(after.quote(q).cadrePTop, before.quote(q).cadrePTop + shift) << q;
        EXPECT_FLOAT_EQ(after.quote(q).cadrePHeight,
                        before.quote(q).cadrePHeight + (q == 7 ? h : 0))
            << q;
        EXPECT_FLOAT_EQ(after.quote(q).cadreTTop, before.quote(q).cadreTTop + shift) << q;
        EXPECT_FLOAT_EQ(after.quote(q).noTop, before.quote(q).noTop + shift) << q;
    }
    for (int l = 1; l <= LineCount; ++l)
        EXPECT_FLOAT_EQ(after.line(l).pfxTop, before.line(l).pfxTop + (l > tallLine ? h : 0)) << l;
    EXPECT_FLOAT_EQ(after.zoneP2Height, before.zoneP2Height + h);
    EXPECT_EQ(after.vScrollMax, before.vScrollMax + h);
    EXPECT_FLOAT_EQ(after.quote(7).txtTop, before.quote(7).txtTop + h / 2);
}

namespace {
struct RoundingCase {
    const char* name;
    float lineHeight;
    float H;
    float bandHeight;   // CadreP(1): the block height rounded half to even, plus 90
    qint16 largeChange; // the viewport height rounded half to even
};

void PrintTo(const RoundingCase& row, std::ostream* out) {
    *out << row.name;
}
} // namespace

class SixteenBitFigures : public ::testing::TestWithParam<RoundingCase> {};

// The three integer figures round halves to even, and saturate where 16 bits would overflow.
TEST_P(SixteenBitFigures, RoundHalfToEvenAndSaturate) {
    const RoundingCase& c = GetParam();
    const Layout lay = computeLayout(13410, c.H, uniform(c.lineHeight));
    EXPECT_FLOAT_EQ(lay.quote(1).cadrePHeight, c.bandHeight);
    EXPECT_EQ(lay.vScrollLargeChange, c.largeChange);
}

INSTANTIATE_TEST_SUITE_P(Cases, SixteenBitFigures,
                         ::testing::Values(RoundingCase{"HalfDown", 194.5f, 10410.5f, 314, 9090},
                                           RoundingCase{"HalfUp", 195.5f, 10411.5f, 316, 9092},
                                           RoundingCase{"Fraction", 195.25f, 10410.75f, 315, 9091},
                                           RoundingCase{"HugeLine", 40000, 10410, 32767, 9090},
                                           RoundingCase{"HugeWindow", 195, 200000, 315, 32767}),
                         caseName<RoundingCase>);

// A very tall window: the viewport dwarfs the list and the maximum saturates below zero.
TEST(QuoteLayout, VeryTallWindowSaturatesTheMaximum) {
    const Layout lay = computeLayout(13410, 100000, uniform(195));
    EXPECT_FLOAT_EQ(lay.zoneP1Height, 100000 - 1320);
    EXPECT_EQ(lay.vScrollLargeChange, 32767);
    EXPECT_EQ(lay.vScrollMax, -32768);
}

// A moderately tall window: the maximum comes out negative, as computed.
TEST(QuoteLayout, WindowTallerThanTheListGivesANegativeMaximum) {
    const Layout lay = computeLayout(13410, 20000, uniform(195));
    EXPECT_EQ(lay.vScrollMax, 13710 - (20000 - 1320));
}

// Very tall lines at a narrow width: band heights saturate, later bands still follow in order.
TEST(QuoteLayout, BlockHeightSaturatesInsteadOfOverflowing) {
    const Layout lay = computeLayout(7000, 1890, uniform(20000));
    EXPECT_FLOAT_EQ(lay.quote(3).cadrePHeight, 32767); // five lines of 20030 each
    EXPECT_FLOAT_EQ(lay.quote(1).cadrePHeight, 20120);
    EXPECT_FLOAT_EQ(lay.quote(4).cadrePTop, lay.quote(3).cadrePTop + 32767 + 30);
    EXPECT_EQ(lay.vScrollMax, 32767);
}
