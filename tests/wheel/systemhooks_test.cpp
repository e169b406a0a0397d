// The Linux stand-in for the thread message hook: what the hook procedure is shown, and when.
#include "platform/hooks.h"
#include "tests/support/qtprinters.h"
#include "tests/wheel/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

struct Call {
    int code;
    WParam removal;
    Msg msg;
};

std::vector<Call> calls;

LResult MERVANE_SYSCALL recordingProc(int code, WParam wParam, LParam lParam) {
    calls.push_back({code, wParam, *reinterpret_cast<const Msg*>(lParam)});
    return 0;
}

// Counts every wheel delivery the application sees, to show that one event arrives many times.
class DeliveryCounter : public QObject {
public:
    DeliveryCounter() { qApp->installEventFilter(this); }
    ~DeliveryCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
    int count = 0;
};

class SystemHooks : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        layout->addWidget(edit);
        layout->addWidget(label);
        window.resize(200, 120);
    }
    void TearDown() override {
        if (hook)
            UnhookWindowsHookEx(hook);
    }
    void install() {
        hook = SetWindowsHookExA(WH_GETMESSAGE, recordingProc, 0, GetCurrentThreadId());
        ASSERT_NE(hook, 0);
    }

    QWidget window;
    QWidget* panel = new QWidget(&window);
    QVBoxLayout* layout = new QVBoxLayout(panel);
    QLineEdit* edit = new QLineEdit;
    QLabel* label = new QLabel("label");
    Handle hook = 0;
};

// Each wheel event sent to any widget is shown once, as a removed WM_MOUSEWHEEL with the amount
// in the high word and the cursor's screen position, even when the same event object is sent
// again and again.
TEST_F(SystemHooks, EachSentWheelEventIsShownOnce) {
    install();
    const int amounts[] = {120, -120, 240, 0};
    QWidget* targets[] = {edit, label, panel, &window};
    for (QWidget* target : targets) {
        for (int amount : amounts) {
            SCOPED_TRACE(amount);
            calls.clear();
            QWheelEvent event = wheeltest::wheelAt(target, amount);
            QApplication::sendEvent(target, &event);
            QApplication::sendEvent(target, &event);
            ASSERT_EQ(calls.size(), 2u);
            for (const Call& call : calls) {
                EXPECT_EQ(call.code, HC_ACTION);
                EXPECT_EQ(call.removal, PM_REMOVE);
                EXPECT_EQ(call.msg.message, WM_MOUSEWHEEL);
                EXPECT_EQ(wheelAmount(call.msg.wParam), amount);
                EXPECT_EQ(call.msg.pt.x, qRound(event.globalPosition().x()));
                EXPECT_EQ(call.msg.pt.y, qRound(event.globalPosition().y()));
            }
        }
    }
}

// A wheel event from the window system travels from the widget under the cursor up to the
// window; the hook still sees one message.
TEST_F(SystemHooks, WindowSystemWheelEventIsShownOnceOnItsWayUp) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    install();
    DeliveryCounter deliveries;
    const QPointF local = edit->mapTo(&window, QRectF(edit->rect()).center());
    const QPointF global = window.mapToGlobal(local);
    for (int amount : {-120, 240}) {
        QWindowSystemInterface::handleWheelEvent(window.windowHandle(), local, global, QPoint(),
                                                 QPoint(0, amount));
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    EXPECT_GT(deliveries.count, 4); // window, edit, panel and the top-level, twice
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(wheelAmount(calls[0].msg.wParam), -120);
    EXPECT_EQ(wheelAmount(calls[1].msg.wParam), 240);
    EXPECT_EQ(calls[0].msg.pt.x, qRound(global.x()));
    EXPECT_EQ(calls[0].msg.pt.y, qRound(global.y()));
}

// Other events never reach the hook procedure.
TEST_F(SystemHooks, OtherEventsAreNotShown) {
    install();
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(edit, &key);
    EXPECT_TRUE(calls.empty());
}

// After removal nothing is shown; removing a hook that is not installed fails and changes
// nothing.
TEST_F(SystemHooks, RemovalEndsTheHookAndFailsWhenNotInstalled) {
    install();
    EXPECT_NE(UnhookWindowsHookEx(hook), 0);
    wheeltest::sendWheel(edit, 120);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(UnhookWindowsHookEx(hook), 0);
    EXPECT_EQ(UnhookWindowsHookEx(0), 0);
    hook = 0;
}

// Only a message hook on the program's own thread is offered; anything else is refused.
TEST_F(SystemHooks, RefusesOtherKindsAndThreads) {
    const std::uint32_t thread = GetCurrentThreadId();
    EXPECT_NE(thread, 0u);
    EXPECT_EQ(SetWindowsHookExA(2, recordingProc, 0, thread), 0);
    EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, nullptr, 0, thread), 0);
    EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, recordingProc, 0, thread + 1), 0);
    wheeltest::sendWheel(edit, 120);
    EXPECT_TRUE(calls.empty());
}

// No other hook is chained behind ours.
TEST_F(SystemHooks, NextHookReturnsZero) {
    install();
    Msg msg;
    EXPECT_EQ(CallNextHookEx(hook, HC_ACTION, PM_REMOVE, reinterpret_cast<LParam>(&msg)), 0);
}

} // namespace
