#include "engine/numeric.h"

#include <gtest/gtest.h>

using namespace mervane;

// Halves go to the even neighbour, everything else to the nearest integer.
TEST(RoundHalfEven, Cases) {
    const std::pair<double, double> cases[] = {{2.5, 2},   {3.5, 4},     {-0.5, 0},  {-1.5, -2},
                                               {-2.5, -2}, {0.49999, 0}, {1.2, 1},   {37.5, 38},
                                               {12.5, 12}, {85.7, 86},   {-3.7, -4}, {0.5, 0},
                                               {1.5, 2},   {7.0, 7},     {-7.0, -7}, {35.97, 36}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

// 16-bit results saturate at the ends of the range instead of overflowing.
TEST(Int16, Saturates) {
    EXPECT_EQ(toInt16(32767.5), 32767);
    EXPECT_EQ(toInt16(40000.0), 32767);
    EXPECT_EQ(toInt16(-40000.0), -32768);
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(add16(32767, 1), 32767);
    EXPECT_EQ(add16(-32768, -1), -32768);
    EXPECT_EQ(add16(100, -30), 70);
    EXPECT_EQ(sub16(-32768, 1), -32768);
    EXPECT_EQ(sub16(65, 64), 1);
}
