// The scroll value one wheel message moves the list to.
#include "wheel/wheeltarget.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 message(int amount, quint32 keys = 0) {
    return static_cast<qint32>((static_cast<quint32>(static_cast<quint16>(amount)) << 16) | keys);
}

struct TargetCase {
    const char* name;
    qint16 value;
    qint16 maximum;
    qint32 delta;
    qint16 expected;
};

// Ten small changes per message in the turn's direction, kept within the range, saturating at
// the 16-bit limits.
TEST(WheelTarget, MovesTenSmallChangesWithinTheRange) {
    const TargetCase cases[] = {
        {"top, towards the user", 0, 4995, message(-120), 150},
        {"away from the user at 100", 100, 4995, message(120), 0},
        {"within 150 of the maximum", 4900, 4995, message(-120), 4995},
        {"amount 0 counts as away", 1000, 4995, message(0), 850},
        {"two notches away still 150", 1000, 4995, message(240), 850},
        {"two notches towards still 150", 1000, 4995, message(-240), 1150},
        {"key state does not change the sign", 1000, 4995, message(-120, 0xFFFF), 1150},
        {"key state with a turn away", 1000, 4995, message(120, 0x0008), 850},
        {"maximum below 0, towards", 0, -500, message(-120), -500},
        {"maximum below 0, away", -200, -500, message(120), -500},
        {"maximum 32767 saturates", 32700, 32767, message(-120), 32767},
        {"at the 16-bit top already", 32767, 32767, message(-120), 32767},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wheel::wheelTarget(c.value, 0, c.maximum, 15, c.delta), c.expected);
    }
}

// Below the 16-bit floor, and a step too large for 16 bits, saturate instead of wrapping.
TEST(WheelTarget, SaturatesAtTheBottomAndForLargeSteps) {
    EXPECT_EQ(wheel::wheelTarget(-32700, -32768, 0, 15, message(120)), -32768);
    EXPECT_EQ(wheel::wheelTarget(0, -32768, 32767, 4000, message(120)), -32767);
    EXPECT_EQ(wheel::wheelTarget(0, -32768, 32767, 4000, message(-120)), 32767);
}

} // namespace
