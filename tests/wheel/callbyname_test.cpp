// Calls by name, as the hook makes them: a control that cannot take one is the framework's
// run-time error, reported in its words, and never an exception through the system's hook call.
#include "forms/fatal.h"
#include "forms/usercontrol.h"
#include "platform/types.h"
#include "tests/support/qtprinters.h"
#include "wheel/wheeldcl.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace platform;

// A wheel message whose registered control has no WheelMoved: reported once, naming the
// method, and nothing escapes into the system's call. (WheelDcl forgets the control when it
// goes.)
TEST(CallByName, AControlWithoutWheelMovedIsReported) {
    QStringList reported;
    forms::EndingsInForce endings({.fatal = [&](const QString& m) {
        reported.append(m);
    }});
    QObject notAWheel;
    WheelDcl::setWheel(&notAWheel);
    Msg msg;
    msg.message = WM_MOUSEWHEEL;
    msg.wParam = 0xFF880000u;
    EXPECT_NO_THROW(WheelDcl::WheelHookProc(HC_ACTION, PM_REMOVE, reinterpret_cast<LParam>(&msg)));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("WheelMoved"))) << qPrintable(reported[0]);
}

// callByName throws the framework's error, naming the method, when the object has no such
// method or not with those arguments; a method it has is called at once.
TEST(CallByName, MissingMethodThrowsNamingIt) {
    QObject plain;
    EXPECT_THROW(forms::callByName(plain, "unHook"), forms::MemberNotFound);
    try {
        forms::callByName(plain, "deleteLater", Q_ARG(int, 1));
        ADD_FAILURE() << "deleteLater takes no argument";
    } catch (const forms::MemberNotFound& error) {
        EXPECT_STREQ(error.what(), "Propriété ou méthode non gérée par cet objet : deleteLater");
    }
    QTimer timer;
    forms::callByName(timer, "start", Q_ARG(int, 60000));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 60000);
}

} // namespace
