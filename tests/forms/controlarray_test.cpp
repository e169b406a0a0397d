/*
 * Checks that a control array filled through add numbers its items consecutively from its lower
 * bound.
 */
#include "forms/controlarray.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    explicit Item(int v) : value(v) {}
    int value;
};

// Indices start at the array's lower bound, 1 unless it is given.
TEST(ControlArray, IndicesStartAtTheLowerBound) {
    for (const int lower : {1, 0}) {
        forms::ControlArray<Item> items(lower);
        for (int v = 10; v < 13; ++v)
            items.add(v);
        EXPECT_EQ(items.lowerBound(), lower);
        // Three items end at lower + 2: index 3 from 1, index 2 from 0.
        EXPECT_EQ(items.upperBound(), lower + 2);
        EXPECT_EQ(items.count(), 3);
        EXPECT_EQ(items(lower).value, 10);
        EXPECT_EQ(items(lower + 2).value, 12);
    }
    EXPECT_EQ(forms::ControlArray<Item>().lowerBound(), 1);
}

} // namespace
