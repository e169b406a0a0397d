// The wheel message the Linux hook shows for a Qt wheel event.
#include "platform/linux/wheelmessage.h"
#include "tests/support/qtprinters.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace platform;

struct AmountCase {
    const char* name;
    QPoint angle;
    std::uint32_t message;
    std::int16_t amount;
};

QWheelEvent eventWith(QPoint angle, QPointF global = {}, Qt::MouseButtons buttons = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::ScrollPhase phase = Qt::NoScrollPhase) {
    return QWheelEvent(QPointF(1, 1), global, QPoint(), angle, buttons, modifiers, phase, false);
}

// The high word carries the signed amount, clamped to 16 bits; a horizontal-only turn is the
// system's horizontal wheel message, which the program does not answer.
TEST(WheelMessage, HighWordIsTheClampedAmount) {
    const AmountCase cases[] = {
        {"one notch away", {0, 120}, WM_MOUSEWHEEL, 120},
        {"one notch towards", {0, -120}, WM_MOUSEWHEEL, -120},
        {"two notches", {0, 240}, WM_MOUSEWHEEL, 240},
        {"no turn", {0, 0}, WM_MOUSEWHEEL, 0},
        {"fine-grained", {0, -8}, WM_MOUSEWHEEL, -8},
        {"too far away", {0, 40000}, WM_MOUSEWHEEL, 32767},
        {"too far towards", {0, -40000}, WM_MOUSEWHEEL, -32768},
        {"diagonal keeps the vertical", {30, -120}, WM_MOUSEWHEEL, -120},
        {"horizontal only", {-120, 0}, WM_MOUSEHWHEEL, -120},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Msg msg = wheelMessage(eventWith(c.angle));
        EXPECT_EQ(msg.message, c.message);
        EXPECT_EQ(wheelAmount(msg.wParam), c.amount);
        EXPECT_EQ(msg.wParam >> 32, 0u);
    }
}

// The low word carries the buttons and keys held, as MK_ flags.
TEST(WheelMessage, LowWordIsTheButtonAndKeyState) {
    struct {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        std::uint32_t state;
    } const cases[] = {
        {Qt::NoButton, Qt::NoModifier, 0},
        {Qt::LeftButton, Qt::NoModifier, MK_LBUTTON},
        {Qt::RightButton | Qt::MiddleButton, Qt::NoModifier, MK_RBUTTON | MK_MBUTTON},
        {Qt::XButton1 | Qt::XButton2, Qt::NoModifier, MK_XBUTTON1 | MK_XBUTTON2},
        {Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier, MK_SHIFT | MK_CONTROL},
        {Qt::NoButton, Qt::AltModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const Msg msg = wheelMessage(eventWith({0, -120}, {}, c.buttons, c.modifiers));
        EXPECT_EQ(msg.wParam & 0xFFFF, c.state);
        EXPECT_EQ(wheelAmount(msg.wParam), -120);
    }
}

// pt is the cursor on the screen, rounded to whole pixels.
TEST(WheelMessage, PointIsTheRoundedGlobalPosition) {
    const Msg msg = wheelMessage(eventWith({0, 120}, QPointF(10.4, -20.6)));
    EXPECT_EQ(msg.pt.x, 10);
    EXPECT_EQ(msg.pt.y, -21);
}

// Scroll-gesture markers that turn nothing are no message; every other event is one.
TEST(WheelMessage, GestureMarkersWithoutATurnAreNoMessage) {
    EXPECT_FALSE(isWheelMessage(eventWith({0, 0}, {}, {}, {}, Qt::ScrollBegin)));
    EXPECT_FALSE(isWheelMessage(eventWith({0, 0}, {}, {}, {}, Qt::ScrollEnd)));
    EXPECT_TRUE(isWheelMessage(eventWith({0, 0})));
    EXPECT_TRUE(isWheelMessage(eventWith({0, 120}, {}, {}, {}, Qt::ScrollUpdate)));
    EXPECT_TRUE(isWheelMessage(eventWith({0, -120}, {}, {}, {}, Qt::ScrollEnd)));
}

} // namespace
