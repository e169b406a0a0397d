// The wheel hook and the wheel control: every wheel message becomes one WheelRotate of the window.
#include "tests/wheel/testsupport.h"

#include "forms/controls.h"
#include "forms/fatal.h"
#include "forms/form.h"
#include "tests/support/qtprinters.h"
#include "wheel/wheelctl.h"
#include "wheel/wheeldcl.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace platform;

struct Rotation {
    qint32 delta;
    qint32 shift;
    qint32 x;
    qint32 y;
};

struct UnhookCall {
    Handle hook;
    int result;
};

class Wheel : public ::testing::Test {
protected:
    Wheel() {
        WheelDcl::setWheel(wheel);
        wheel->WheelRotate = [this](qint32& Delta, qint32& Shift, qint32& x, qint32& y) {
            rotations.push_back({Delta, Shift, x, y});
        };
    }

    // The system's functions, with the removals counted.
    HookApi countingRemovals() {
        HookApi api;
        api.unhookWindowsHookEx = [this](Handle hook) {
            const int result = systemHooks.unhookWindowsHookEx(hook);
            unhooks.push_back({hook, result});
            return result;
        };
        return api;
    }

    // Before the form: its wheel control removes the hook once more when the form goes, and
    // the counters must still be there.
    HookApi systemHooks = systemHookApi();
    std::vector<Rotation> rotations;
    std::vector<UnhookCall> unhooks;
    forms::Form form;
    forms::TextBox text{form};
    forms::VScrollBar scroll{form};
    WheelCtl* wheel = new WheelCtl(form);
};

// Each wheel event sent to a control of the window raises WheelRotate once, with the message's
// wParam as Delta (amount in the high word), Shift 0 and the cursor's screen position.
TEST_F(Wheel, EachWheelEventRaisesWheelRotateOnce) {
    WheelDcl::installHook();
    ASSERT_NE(WheelDcl::HookHandle, 0);
    QWidget* targets[] = {text.widget(), scroll.widget(), form.client()};
    for (QWidget* target : targets) {
        for (int amount : {120, -120, 240, 0}) {
            SCOPED_TRACE(amount);
            rotations.clear();
            QWheelEvent event = wheeltest::wheelAt(target, amount);
            QApplication::sendEvent(target, &event);
            ASSERT_EQ(rotations.size(), 1u);
            const Rotation& r = rotations.front();
            EXPECT_EQ(wheelAmount(static_cast<quint32>(r.delta)), amount);
            EXPECT_EQ(r.delta & 0xFFFF, 0);
            EXPECT_EQ(r.shift, 0);
            EXPECT_EQ(r.x, qRound(event.globalPosition().x()));
            EXPECT_EQ(r.y, qRound(event.globalPosition().y()));
        }
    }
}

// Events other than the wheel never reach the control.
TEST_F(Wheel, OtherEventsDoNotReachTheControl) {
    WheelDcl::installHook();
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(text.widget(), &move);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(scroll.widget(), &key);
    EXPECT_TRUE(rotations.empty());
}

// WheelMoved, called by name, hands its four variables to the handler by reference: what the
// handler writes is what the caller's variables hold afterwards.
TEST_F(Wheel, WheelMovedByNameWritesBack) {
    wheel->WheelRotate = [](qint32& Delta, qint32& Shift, qint32& x, qint32& y) {
        Delta += 1;
        Shift = 2;
        x = -3;
        y = 4;
    };
    qint32 delta = 10, shift = 0, x = 0, y = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(wheel, "WheelMoved", Qt::DirectConnection,
                                          Q_ARG(qint32&, delta), Q_ARG(qint32&, shift),
                                          Q_ARG(qint32&, x), Q_ARG(qint32&, y)));
    EXPECT_EQ(delta, 11);
    EXPECT_EQ(shift, 2);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 4);
}

// The hook procedure passes every message on to the next hook, unchanged, and returns its
// result; the handler's new value in Delta stays out of the message, while x and y are the
// message's own point.
TEST_F(Wheel, HookProcedureChainsAndLeavesWParamAlone) {
    struct NextCall {
        Handle hook;
        int code;
        WParam wParam;
        LParam lParam;
    };
    std::vector<NextCall> next;
    HookApi api;
    api.callNextHookEx = [&](Handle hook, int code, WParam wParam, LParam lParam) -> LResult {
        next.push_back({hook, code, wParam, lParam});
        return 77;
    };
    wheel->useHooks(api);
    WheelDcl::HookHandle = 5;
    wheel->WheelRotate = [](qint32& Delta, qint32&, qint32& x, qint32&) {
        Delta = 150;
        x = 9;
    };

    Msg wheelMsg;
    wheelMsg.message = WM_MOUSEWHEEL;
    wheelMsg.wParam = 0xFF880008u; // one notch towards the user, Ctrl held
    wheelMsg.pt = {300, 400};
    Msg other;
    other.message = 0x0200; // a mouse move
    other.wParam = 1;
    const LParam wheelAddress = reinterpret_cast<LParam>(&wheelMsg);
    const LParam otherAddress = reinterpret_cast<LParam>(&other);
    EXPECT_EQ(WheelDcl::WheelHookProc(HC_ACTION, PM_REMOVE, wheelAddress), 77);
    EXPECT_EQ(WheelDcl::WheelHookProc(HC_ACTION, PM_REMOVE, otherAddress), 77);

    EXPECT_EQ(wheelMsg.wParam, 0xFF880008u);
    EXPECT_EQ(wheelMsg.pt.x, 9);
    EXPECT_EQ(other.pt.x, 0);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].hook, 5);
    EXPECT_EQ(next[0].code, HC_ACTION);
    EXPECT_EQ(next[0].wParam, PM_REMOVE);
    EXPECT_EQ(next[0].lParam, wheelAddress);
    EXPECT_EQ(next[1].lParam, otherAddress);
}

// A wheel message that is only looked at, not removed, is counted when it is removed later.
TEST_F(Wheel, PeekedWheelMessageIsNotCounted) {
    Msg msg;
    msg.message = WM_MOUSEWHEEL;
    msg.wParam = 0x00780000u;
    WheelDcl::WheelHookProc(HC_ACTION, PM_NOREMOVE, reinterpret_cast<LParam>(&msg));
    EXPECT_TRUE(rotations.empty());
    WheelDcl::WheelHookProc(HC_ACTION, PM_REMOVE, reinterpret_cast<LParam>(&msg));
    EXPECT_EQ(rotations.size(), 1u);
}

// A hook the system refuses leaves HookHandle 0, and the wheel then does nothing; both
// removals still run, with 0, and fail.
TEST_F(Wheel, RefusedHookLeavesTheWheelWithoutEffect) {
    HookApi api = countingRemovals();
    api.setWindowsHookEx = [](int, HookProc, Handle, std::uint32_t) -> Handle {
        return 0;
    };
    wheel->useHooks(api);
    WheelDcl::installHook();
    EXPECT_EQ(WheelDcl::HookHandle, 0);
    wheeltest::sendWheel(text.widget(), -120);
    EXPECT_TRUE(rotations.empty());

    wheel->unHook();
    delete wheel;
    ASSERT_EQ(unhooks.size(), 2u);
    EXPECT_EQ(unhooks[0].hook, 0);
    EXPECT_EQ(unhooks[0].result, 0);
    EXPECT_EQ(unhooks[1].hook, 0);
    EXPECT_EQ(unhooks[1].result, 0);
}

// A system function of the installation that cannot be called reaches the caller as ApiError,
// and nothing after it is called.
TEST_F(Wheel, UncallableSystemFunctionRaisesApiError) {
    bool hookAsked = false;
    HookApi failingHook;
    failingHook.setWindowsHookEx = [](int, HookProc, Handle, std::uint32_t) -> Handle {
        throw ApiError("cannot find SetWindowsHookExA in user32.dll");
    };
    wheel->useHooks(failingHook);
    EXPECT_THROW(WheelDcl::installHook(), ApiError);

    HookApi failingThread;
    failingThread.getCurrentThreadId = []() -> std::uint32_t {
        throw ApiError("cannot load kernel32.dll");
    };
    failingThread.setWindowsHookEx = [&](int, HookProc, Handle, std::uint32_t) -> Handle {
        hookAsked = true;
        return 1;
    };
    wheel->useHooks(failingThread);
    EXPECT_THROW(WheelDcl::installHook(), ApiError);
    EXPECT_FALSE(hookAsked);
}

// At shut-down the hook is removed twice with the same handle: unHook removes it, the control's
// destruction tries again, fails, and changes nothing; HookHandle keeps its value.
TEST_F(Wheel, ShutDownRemovesTheHookTwice) {
    wheel->useHooks(countingRemovals());
    WheelDcl::installHook();
    const Handle installed = WheelDcl::HookHandle;
    ASSERT_NE(installed, 0);

    wheel->unHook();
    wheeltest::sendWheel(text.widget(), 120);
    EXPECT_TRUE(rotations.empty());
    delete wheel;
    wheeltest::sendWheel(text.widget(), 120);

    EXPECT_TRUE(rotations.empty());
    EXPECT_EQ(WheelDcl::HookHandle, installed);
    ASSERT_EQ(unhooks.size(), 2u);
    EXPECT_EQ(unhooks[0].hook, installed);
    EXPECT_NE(unhooks[0].result, 0);
    EXPECT_EQ(unhooks[1].hook, installed);
    EXPECT_EQ(unhooks[1].result, 0);
}

// An error escaping the handler is the framework's to report; it never unwinds through the
// system's hook call.
TEST_F(Wheel, HandlerErrorIsReportedByTheFramework) {
    QStringList reported;
    forms::EndingsInForce endings({.fatal = [&](const QString& m) {
        reported.append(m);
    }});
    wheel->WheelRotate = [](qint32&, qint32&, qint32&, qint32&) {
        throw std::runtime_error("Overflow");
    };
    WheelDcl::installHook();
    EXPECT_NO_THROW(wheeltest::sendWheel(text.widget(), 120));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("Overflow"));
}

} // namespace
