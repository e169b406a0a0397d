#include "forms/form.h"
#include "forms/usercontrol.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// A user control sits at 0,0 in its design size and stays hidden when the form shows.
TEST(UserControl, PlacedInItsDesignSizeAndHidden) {
    forms::Form form;
    forms::UserControl control(form, QSizeF(300, 135));
    form.window()->show();
    EXPECT_EQ(control.width(), 300);
    EXPECT_EQ(control.height(), 135);
    EXPECT_EQ(control.widget()->geometry(), QRect(0, 0, 20, 9));
    EXPECT_FALSE(control.isVisible());
    EXPECT_FALSE(control.widget()->isVisible());
    EXPECT_EQ(control.widget()->parentWidget(), form.client());
}

} // namespace
