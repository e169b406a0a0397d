// The real window's sizing rules and its layout as applied to the controls.
#include "tests/window/layoutfigures.h"
#include "tests/window/windowfixture.h"

#include "engine/numeric.h"
#include "forms/fonts.h"
#include "window/layout.h"

#include "tests/support/qtprinters.h"
#include "tests/support/windowsystem.h"

#include <QFontInfo>

#include <array>
#include <optional>
#include <ostream>
#include <vector>

using namespace mervane::window;
using mervane::LineCount;
using mervane::QuoteCount;
using mervane::testing::framePixels;
using mervane::testing::windowSystemCaughtUp;
using mervane::window::testing::caseName;
using mervane::window::testing::FrameCase;
using mervane::window::testing::FrameCases;
using mervane::window::testing::LargeScreen;
using mervane::window::testing::linesOf;
using mervane::window::testing::WindowTest;

namespace {

struct Box {
    float left, top, width, height;
    friend bool operator==(const Box&, const Box&) = default;
};

void PrintTo(const Box& b, std::ostream* os) {
    *os << "left " << b.left << ", top " << b.top << ", " << b.width << " x " << b.height
        << " twips";
}

Box boxOf(const forms::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// Every place and size the layout may touch, plus the scroll range.
std::vector<Box> snapshot(const FrmTalbry& w) {
    std::vector<Box> boxes{boxOf(w.ZoneT1), boxOf(w.ZoneP1), boxOf(w.ZoneP2), boxOf(w.VScroll),
                           Box{0, 0, float(w.VScroll.max()), float(w.VScroll.largeChange())}};
    for (int q = 1; q <= QuoteCount; ++q) {
        const forms::Control* const perQuote[] = {&w.CadreP(q), &w.CadreT(q), &w.CadreR(q),
                                                  &w.No(q),     &w.Txt(q),    &w.Retour(q)};
        for (const forms::Control* c : perQuote)
            boxes.push_back(boxOf(*c));
    }
    for (int l = 1; l <= LineCount; ++l) {
        boxes.push_back(boxOf(w.Pfx(l)));
        boxes.push_back(boxOf(w.Trt(l)));
    }
    return boxes;
}

// The window laid out for its size, as the sizing rules place each control. The frame follows
// the outer size W x H; the horizontal places follow the viewport width V = W - 585; the bands
// stack from the heights the line labels really took: band 1 at 150, each next one 30 below the
// one before; a band's first line 60 below its top, its lines 30 apart, its height the 16-bit sum
// of each line's height plus 30, plus 90; the answer frame as the band; the verdict box inset 15;
// the field and the caption 15 below the middle; the panel 90 below the last band.
void expectLaidOut(const FrmTalbry& w) {
    const float W = w.width();
    const float H = w.height();
    const float V = W - 585;
    const float viewport = H - 1320;
    EXPECT_FLOAT_EQ(w.ZoneT1.width(), W - 330);
    EXPECT_FLOAT_EQ(w.ZoneP1.width(), V);
    EXPECT_FLOAT_EQ(w.ZoneP1.height(), viewport);
    EXPECT_FLOAT_EQ(w.VScroll.left(), 120 + V);
    EXPECT_FLOAT_EQ(w.VScroll.height(), viewport);
    EXPECT_EQ(w.VScroll.largeChange(), mervane::toInt16(viewport));

    float bandTop = 150;
    for (int q = 1; q <= QuoteCount; ++q) {
        float lineTop = bandTop + 60;
        qint16 block = 0;
        for (const int l : linesOf(q)) {
            const float h = w.Pfx(l).height();
            EXPECT_FLOAT_EQ(w.Pfx(l).width(), V - 4260) << "line " << l;
            EXPECT_FLOAT_EQ(w.Pfx(l).top(), lineTop) << "line " << l;
            EXPECT_FLOAT_EQ(w.Trt(l).top(), lineTop) << "line " << l;
            block = mervane::toInt16(float(block) + h + 30);
            lineTop += h + 30;
        }
        const float band = float(block) + 90;
        EXPECT_EQ(boxOf(w.CadreP(q)), (Box{450, bandTop, V - 4085, band})) << "quote " << q;
        EXPECT_EQ(boxOf(w.CadreT(q)), (Box{V - 3600, bandTop, 2430, band})) << "quote " << q;
        const float middle = (band - 225) / 2 + bandTop + 15;
        EXPECT_EQ(boxOf(w.Txt(q)), (Box{V - 3585, middle, 2400, 225})) << "quote " << q;
        EXPECT_EQ(boxOf(w.CadreR(q)), (Box{V - 1155, bandTop + 15, 1005, band - 30}))
            << "quote " << q;
        EXPECT_EQ(boxOf(w.Retour(q)), (Box{V - 1140, middle, 975, 225})) << "quote " << q;
        EXPECT_FLOAT_EQ(w.No(q).top(), bandTop + 60) << "quote " << q;
        bandTop += band + 30;
    }
    const float panel = bandTop - 30 + 90;
    EXPECT_FLOAT_EQ(w.ZoneP2.height(), panel);
    EXPECT_EQ(w.VScroll.max(), mervane::toInt16(panel - viewport));
}

} // namespace

using Sizing = WindowTest;

// The start window: normal, 13410 x 10410, centred, 180 above the middle, and laid out.
TEST_F(Sizing, StartsAsTheCentredDefaultWindow) {
    FrmTalbry& w = start();
    EXPECT_EQ(w.windowState(), forms::WindowState::Normal);
    EXPECT_FLOAT_EQ(w.width(), 13410);
    EXPECT_FLOAT_EQ(w.height(), 10410);
    EXPECT_FLOAT_EQ(w.left(), 975);
    EXPECT_FLOAT_EQ(w.top(), 375);
    expectLaidOut(w);
}

class FrameOnScreen : public WindowTest, public ::testing::WithParamInterface<FrameCase> {};

// The frame figures at the start size and at the smallest size, on the real controls.
TEST_P(FrameOnScreen, MatchesTheFigures) {
    const FrameCase& c = GetParam();
    FrmTalbry& w = start();
    w.setWidth(c.W);
    w.setHeight(c.H);
    ASSERT_FLOAT_EQ(w.width(), c.W);
    ASSERT_FLOAT_EQ(w.height(), c.H);
    EXPECT_FLOAT_EQ(w.ZoneT1.width(), c.zoneT1Width);
    EXPECT_FLOAT_EQ(w.ZoneP1.width(), c.zoneP1Width);
    EXPECT_FLOAT_EQ(w.ZoneP1.height(), c.zoneP1Height);
    EXPECT_FLOAT_EQ(w.VScroll.left(), c.vScrollLeft);
    EXPECT_FLOAT_EQ(w.VScroll.height(), c.zoneP1Height);
    EXPECT_EQ(w.VScroll.largeChange(), c.largeChange);
    for (int l = 1; l <= LineCount; ++l)
        EXPECT_FLOAT_EQ(w.Pfx(l).width(), c.pfxWidth) << l;
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_FLOAT_EQ(w.CadreP(q).width(), c.cadrePWidth) << q;
        EXPECT_FLOAT_EQ(w.CadreT(q).left(), c.cadreTLeft) << q;
        EXPECT_FLOAT_EQ(w.Txt(q).left(), c.txtLeft) << q;
        EXPECT_FLOAT_EQ(w.CadreR(q).left(), c.cadreRLeft) << q;
        EXPECT_FLOAT_EQ(w.Retour(q).left(), c.retourLeft) << q;
    }
    expectLaidOut(w);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameOnScreen, ::testing::ValuesIn(FrameCases),
                         caseName<FrameCase>);

namespace {
struct LimitCase {
    const char* name;
    bool width; // width or height is set
    float from; // set first; the count of runs starts after it
    float value;
    float expected;
    int runs; // Form_Resize runs the assignment causes, nested ones included
};

void PrintTo(const LimitCase& row, std::ostream* out) {
    *out << row.name;
}
} // namespace

class Limits : public WindowTest, public ::testing::WithParamInterface<LimitCase> {};

// Sizes past a limit are set back by one nested run; an unchanged assignment raises nothing.
TEST_P(Limits, AreAppliedAfterTheFact) {
    const LimitCase& c = GetParam();
    FrmTalbry& w = start();
    c.width ? w.setWidth(c.from) : w.setHeight(c.from);
    resetResizeRuns();
    c.width ? w.setWidth(c.value) : w.setHeight(c.value);
    EXPECT_FLOAT_EQ(c.width ? w.width() : w.height(), c.expected);
    EXPECT_EQ(resizeRuns(), c.runs);
    expectLaidOut(w);
}

// One twip past a limit lies within the same pixel at 96 dpi, so setting it back changes no
// pixel and raises no second run; one pixel (15 twips) past it does.
INSTANTIATE_TEST_SUITE_P(Cases, Limits,
                         ::testing::Values(LimitCase{"WideByATwip", true, 12000, 13411, 13410, 1},
                                           LimitCase{"WideByAPixel", true, 12000, 13425, 13410, 2},
                                           LimitCase{"WideAtMax", true, 12000, 13410, 13410, 1},
                                           LimitCase{"NarrowByATwip", true, 12000, 6999, 7000, 1},
                                           LimitCase{"NarrowByAPixel", true, 12000, 6985, 7000, 2},
                                           LimitCase{"NarrowAtMin", true, 12000, 7000, 7000, 1},
                                           LimitCase{"LowByATwip", false, 5000, 1889, 1890, 1},
                                           LimitCase{"LowByAPixel", false, 5000, 1875, 1890, 2},
                                           LimitCase{"LowAtMin", false, 5000, 1890, 1890, 1},
                                           LimitCase{"Tall", false, 5000, 12000, 12000, 1}),
                         caseName<LimitCase>);

// At MaxWidth already, a resize run assigns MaxWidth again and that raises no further run.
TEST_F(Sizing, ReassigningMaxWidthRaisesNothing) {
    FrmTalbry& w = start();
    resetResizeRuns();
    w.Form_Resize();
    EXPECT_EQ(resizeRuns(), 0);
    EXPECT_FLOAT_EQ(w.width(), 13410);
}

namespace {
struct MaximizeCase {
    const char* name;
    QSizeF screen;
    float width, height, left, top;
};

void PrintTo(const MaximizeCase& row, std::ostream* out) {
    *out << row.name;
}
} // namespace

class Maximize : public WindowTest, public ::testing::WithParamInterface<MaximizeCase> {};

// Asking for the maximized state gives the normal default window, fitted to the screen.
TEST_P(Maximize, GivesTheCentredDefaultWindow) {
    const MaximizeCase& c = GetParam();
    FrmTalbry& w = start(c.screen);
    w.setWidth(9000);
    w.setHeight(4000);
    w.setWindowState(forms::WindowState::Maximized);
    EXPECT_EQ(w.windowState(), forms::WindowState::Normal);
    EXPECT_FLOAT_EQ(w.width(), c.width);
    EXPECT_FLOAT_EQ(w.height(), c.height);
    EXPECT_FLOAT_EQ(w.left(), c.left);
    EXPECT_FLOAT_EQ(w.top(), c.top);
    expectLaidOut(w);

    // Once the window system has caught up with the request, the window is still not maximized.
    // (Where it then puts a window above the screen's top is its own business.)
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(w.windowState(), forms::WindowState::Normal);
    EXPECT_FLOAT_EQ(w.width(), c.width);
    EXPECT_FLOAT_EQ(w.height(), c.height);
    expectLaidOut(w);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Maximize,
    ::testing::Values(MaximizeCase{"Large", LargeScreen, 13410, 10410, 975, 375},
                      MaximizeCase{"Small", QSizeF(12000, 9000), 12000, 8640, 0, 0},
                      MaximizeCase{"ExactlyStartHeight", QSizeF(15360, 10410), 13410, 10410, 975,
                                   -180}),
    caseName<MaximizeCase>);

// A minimized window is not laid out: not even a control moved by hand is put back.
TEST_F(Sizing, MinimizedWindowChangesNoControl) {
    FrmTalbry& w = start();
    w.CadreP(5).setHeight(1);
    w.Pfx(9).setWidth(1000);
    const std::vector<Box> before = snapshot(w);
    resetResizeRuns();
    w.setWindowState(forms::WindowState::Minimized);
    EXPECT_EQ(resizeRuns(), 1) << "the state change is reported once";
    EXPECT_EQ(snapshot(w), before);

    w.setWindowState(forms::WindowState::Normal);
    expectLaidOut(w);
}

// Narrowing until a line wraps once more: its band grows by the extra height, and every later
// band, the panel and the scroll maximum move down by the same amount. (Lines that happen to wrap
// at the same width add up.)
TEST_F(Sizing, ExtraWrappedLineMovesLaterBandsDown) {
    FrmTalbry& w = start();
    std::vector<float> heights(LineCount + 1);
    for (int l = 1; l <= LineCount; ++l)
        heights[static_cast<size_t>(l)] = w.Pfx(l).height();
    std::vector<float> bandTops(QuoteCount + 1), bandHeights(QuoteCount + 1);
    for (int q = 1; q <= QuoteCount; ++q) {
        bandTops[static_cast<size_t>(q)] = w.CadreP(q).top();
        bandHeights[static_cast<size_t>(q)] = w.CadreP(q).height();
    }
    const float panel = w.ZoneP2.height();
    const qint16 maximum = w.VScroll.max();

    // Growth per quote at the first width (one pixel at a time) where any line grows.
    std::vector<float> growth(QuoteCount + 1);
    float total = 0;
    for (float width = 13410 - 15; width >= 7000 && total == 0; width -= 15) {
        w.setWidth(width);
        for (int l = 1; l <= LineCount; ++l) {
            const float extra = w.Pfx(l).height() - heights[static_cast<size_t>(l)];
            ASSERT_GE(extra, 0) << "line " << l << " got shorter on narrowing";
            growth[static_cast<size_t>(LineQuote()[static_cast<size_t>(l)])] += extra;
            total += extra;
        }
    }
    ASSERT_GT(total, 0) << "no line wrapped further";

    float shift = 0;
    for (int q = 1; q <= QuoteCount; ++q) {
        const size_t i = static_cast<size_t>(q);
        EXPECT_FLOAT_EQ(w.CadreP(q).top(), bandTops[i] + shift) << q;
        EXPECT_FLOAT_EQ(w.CadreP(q).height(), bandHeights[i] + growth[i]) << q;
        shift += growth[i];
    }
    EXPECT_FLOAT_EQ(w.ZoneP2.height(), panel + total);
    EXPECT_EQ(w.VScroll.max(), maximum + mervane::toInt16(total));
    expectLaidOut(w);
}

// A window taller than 16 bits can describe: the large change and the maximum saturate, the
// window is still laid out, and nothing fails.
TEST_F(Sizing, HugeHeightSaturatesTheScrollRange) {
    FrmTalbry& w = start();
    w.setHeight(60000);
    ASSERT_FLOAT_EQ(w.height(), 60000);
    EXPECT_FLOAT_EQ(w.ZoneP1.height(), 60000 - 1320);
    EXPECT_EQ(w.VScroll.largeChange(), 32767);
    EXPECT_LT(w.ZoneP2.height() - w.ZoneP1.height(), -32768);
    EXPECT_EQ(w.VScroll.max(), -32768);
    EXPECT_TRUE(m_fatalMessages.isEmpty());
    expectLaidOut(w);
}

// A drag past the smallest width that also changes the height: the width is set back and the
// dragged height stays (the program last set another height, which must not come back).
TEST_F(Sizing, DragPastMinWidthKeepsTheDraggedHeight) {
    FrmTalbry& w = start();
    // 300 x 400 pixels of client area, as a window manager reports a corner drag.
    w.window()->resize(300, 400);
    EXPECT_FLOAT_EQ(w.width(), 7000);
    EXPECT_FLOAT_EQ(w.height(), float(400 + framePixels(*w.window()).height()) * 15);
    expectLaidOut(w);
}
namespace {

// One quote's band in the shipped layout: its top and height, and the top of its answer field.
struct ShippedBand {
    float top, height, fieldTop;
};

// The shipped dialogue laid out at one window size: how many lines each dialogue line wraps to,
// and what the sizing rules then give. The figures were worked from the rules by a small model of
// their own (layoutmodel.py beside this file), not by the program's layout code: rerun it when
// the dialogue changes.
struct ShippedLayout {
    const char* name;
    float W, H;
    std::array<int, LineCount> wrappedLines;
    std::array<ShippedBand, QuoteCount> bands;
    std::array<float, LineCount> lineTops;
    float panel;
    qint16 maximum;
    // The frame's left and right sides together, in pixels, for a row whose wraps depend on the
    // client area's width; empty: any frame. Windows 10 (and Wine) count the side borders as
    // invisible: no sides, and a client area 8 px wider than the nominal frame's.
    std::optional<int> frameSides = std::nullopt;
    friend void PrintTo(const ShippedLayout& row, std::ostream* out) { *out << row.name; }
};

// A wrapped line of the dialogue's font, Liberation Sans 8.25 points at 96 dpi: 13 pixels.
constexpr float WrappedLineHeight = 195;

} // namespace

class ShippedLayoutAt : public WindowTest, public ::testing::WithParamInterface<ShippedLayout> {};

// The real dialogue, wrapped as it is at the start size and at the smallest, laid out as the
// rules place it: every line, band, field and verdict, the panel and the scroll range.
TEST_P(ShippedLayoutAt, MatchesTheWorkedFigures) {
    const ShippedLayout& c = GetParam();
    if (QFontInfo(forms::defaultFont()).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP()
            << "the figures are worked for Liberation Sans (fonts-liberation), missing here";
    FrmTalbry& w = start();
    w.setWidth(c.W);
    w.setHeight(c.H);
    ASSERT_FLOAT_EQ(w.width(), c.W);
    ASSERT_FLOAT_EQ(w.height(), c.H);
    if (const int sides = framePixels(*w.window()).width(); c.frameSides && sides != *c.frameSides)
        GTEST_SKIP() << "worked for a frame whose sides take " << *c.frameSides
                     << " px; this one's take " << sides;
    const float V = c.W - 585;
    for (int l = 1; l <= LineCount; ++l) {
        const size_t i = static_cast<size_t>(l - 1);
        EXPECT_FLOAT_EQ(w.Pfx(l).height(), float(c.wrappedLines[i]) * WrappedLineHeight)
            << "line " << l;
        EXPECT_FLOAT_EQ(w.Pfx(l).top(), c.lineTops[i]) << "line " << l;
        EXPECT_FLOAT_EQ(w.Trt(l).top(), c.lineTops[i]) << "line " << l;
    }
    for (int q = 1; q <= QuoteCount; ++q) {
        const ShippedBand& band = c.bands[static_cast<size_t>(q - 1)];
        EXPECT_EQ(boxOf(w.CadreP(q)), (Box{450, band.top, V - 4085, band.height})) << "quote " << q;
        EXPECT_EQ(boxOf(w.CadreT(q)), (Box{V - 3600, band.top, 2430, band.height}))
            << "quote " << q;
        EXPECT_EQ(boxOf(w.CadreR(q)), (Box{V - 1155, band.top + 15, 1005, band.height - 30}))
            << "quote " << q;
        EXPECT_EQ(boxOf(w.Txt(q)), (Box{V - 3585, band.fieldTop, 2400, 225})) << "quote " << q;
        EXPECT_EQ(boxOf(w.Retour(q)), (Box{V - 1140, band.fieldTop, 975, 225})) << "quote " << q;
        EXPECT_FLOAT_EQ(w.No(q).top(), band.top + 60) << "quote " << q;
    }
    EXPECT_FLOAT_EQ(w.ZoneP2.height(), c.panel);
    EXPECT_EQ(w.VScroll.max(), c.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShippedLayoutAt,
    ::testing::Values(
        ShippedLayout{"Start",
                      13410,
                      10410,
                      {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1,
                       2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 1, 2},
                      {{{150, 510, 307.5},     {690, 540, 862.5},     {1260, 1215, 1770},
                        {2505, 315, 2565},     {2850, 315, 2910},     {3195, 315, 3255},
                        {3540, 990, 3937.5},   {4560, 540, 4732.5},   {5130, 705, 5385},
                        {5865, 315, 5925},     {6210, 315, 6270},     {6555, 315, 6615},
                        {6900, 315, 6960},     {7245, 510, 7402.5},   {7785, 990, 8182.5},
                        {8805, 315, 8865},     {9150, 315, 9210},     {9495, 315, 9555},
                        {9840, 315, 9900},     {10185, 315, 10245},   {10530, 315, 10590},
                        {10875, 315, 10935},   {11220, 315, 11280},   {11565, 510, 11722.5},
                        {12105, 315, 12165},   {12450, 960, 12832.5}, {13440, 315, 13500},
                        {13785, 510, 13942.5}, {14325, 315, 14385},   {14670, 510, 14827.5}}},
                      {210,   750,   975,   1320,  1545,  1770,  1995,  2220,  2565,  2910,  3255,
                       3600,  3825,  4050,  4275,  4620,  4845,  5190,  5925,  6270,  6615,  6960,
                       7305,  7845,  8070,  8295,  8520,  8865,  9210,  9555,  9900,  10245, 10590,
                       10935, 11280, 11625, 12165, 12510, 12735, 12960, 13500, 13845, 14385, 14730},
                      15270,
                      6180},
        ShippedLayout{"Smallest",
                      7000,
                      1890,
                      {8, 1, 1, 2, 1, 1, 1, 2, 2, 3, 2, 1, 1, 2, 2, 1, 3, 11, 3, 2, 2, 4,
                       7, 2, 1, 1, 1, 3, 3, 1, 1, 4, 3, 2, 2, 5, 1, 1, 2, 5,  3, 6, 1, 6},
                      {{{150, 1680, 892.5},     {1860, 540, 2032.5},    {2430, 1605, 3135},
                        {4065, 510, 4222.5},    {4605, 705, 4860},      {5340, 510, 5497.5},
                        {5880, 1380, 6472.5},   {7290, 930, 7657.5},    {8250, 2265, 9285},
                        {10545, 705, 10800},    {11280, 510, 11437.5},  {11820, 510, 11977.5},
                        {12360, 900, 12712.5},  {13290, 1485, 13935},   {14805, 1185, 15300},
                        {16020, 705, 16275},    {16755, 705, 17010},    {17490, 315, 17550},
                        {17835, 315, 17895},    {18180, 900, 18532.5},  {19110, 705, 19365},
                        {19845, 510, 20002.5},  {20385, 510, 20542.5},  {20925, 1095, 21375},
                        {22050, 315, 22110},    {22395, 1740, 23167.5}, {24165, 705, 24420},
                        {24900, 1290, 25447.5}, {26220, 315, 26280},    {26565, 1290, 27112.5}}},
                      {210,   1920,  2145,  2490,  2910,  3135,  3360,  3585,  4125,  4665,  5400,
                       5940,  6165,  6390,  6810,  7350,  7575,  8310,  10605, 11340, 11880, 12420,
                       13350, 14865, 15285, 15510, 15735, 16080, 16815, 17550, 17895, 18240, 19170,
                       19905, 20445, 20985, 22110, 22455, 22680, 23100, 24225, 24960, 26280, 26625},
                      27945,
                      27375,
                      8},
        // The client area 8 px wider: dialogue line 18 wraps to 10 lines, not 11, and line 21
        // to one, not two.
        ShippedLayout{"SmallestWithoutSideBorders",
                      7000,
                      1890,
                      {8, 1, 1, 2, 1, 1, 1, 2, 2, 3, 2, 1, 1, 2, 2, 1, 3, 10, 3, 2, 1, 4,
                       7, 2, 1, 1, 1, 3, 3, 1, 1, 4, 3, 2, 2, 5, 1, 1, 2, 5,  3, 6, 1, 6},
                      {{{150, 1680, 892.5},     {1860, 540, 2032.5},    {2430, 1605, 3135},
                        {4065, 510, 4222.5},    {4605, 705, 4860},      {5340, 510, 5497.5},
                        {5880, 1380, 6472.5},   {7290, 930, 7657.5},    {8250, 2070, 9187.5},
                        {10350, 705, 10605},    {11085, 510, 11242.5},  {11625, 315, 11685},
                        {11970, 900, 12322.5},  {12900, 1485, 13545},   {14415, 1185, 14910},
                        {15630, 705, 15885},    {16365, 705, 16620},    {17100, 315, 17160},
                        {17445, 315, 17505},    {17790, 900, 18142.5},  {18720, 705, 18975},
                        {19455, 510, 19612.5},  {19995, 510, 20152.5},  {20535, 1095, 20985},
                        {21660, 315, 21720},    {22005, 1740, 22777.5}, {23775, 705, 24030},
                        {24510, 1290, 25057.5}, {25830, 315, 25890},    {26175, 1290, 26722.5}}},
                      {210,   1920,  2145,  2490,  2910,  3135,  3360,  3585,  4125,  4665,  5400,
                       5940,  6165,  6390,  6810,  7350,  7575,  8310,  10410, 11145, 11685, 12030,
                       12960, 14475, 14895, 15120, 15345, 15690, 16425, 17160, 17505, 17850, 18780,
                       19515, 20055, 20595, 21720, 22065, 22290, 22710, 23835, 24570, 25890, 26235},
                      27555,
                      26985,
                      0}),
    caseName<ShippedLayout>);
