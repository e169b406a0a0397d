#include "forms/twips.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TwipsCase {
    double twips;
    double dpi;
    int pixels;
};

void PrintTo(const TwipsCase& row, std::ostream* out) {
    *out << row.twips << " twips at " << row.dpi << " dpi";
}

class TwipsToPixels : public testing::TestWithParam<TwipsCase> {};

// Places and sizes in twips show at the nearest logical pixel of the screen's dpi.
TEST_P(TwipsToPixels, RoundsToTheNearestPixel) {
    const TwipsCase c = GetParam();
    EXPECT_EQ(forms::toPixels(c.twips, c.dpi), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Table, TwipsToPixels,
                         testing::Values(TwipsCase{15, 96, 1}, TwipsCase{13410, 96, 894},
                                         TwipsCase{667.5, 96, 45}, TwipsCase{7, 96, 0},
                                         TwipsCase{8, 96, 1}, TwipsCase{-90, 96, -6},
                                         TwipsCase{1440, 144, 144}, TwipsCase{1440, 120, 120}));

// A whole number of pixels goes back to twips exactly (15 a pixel at 96 dpi).
TEST(TwipsToTwips, PixelsGiveTheirTwips) {
    EXPECT_DOUBLE_EQ(forms::toTwips(1, 96), 15);
    EXPECT_DOUBLE_EQ(forms::toTwips(668, 96), 10020);
    EXPECT_DOUBLE_EQ(forms::toTwips(10, 144), 100);
}

} // namespace
