// The mouse wheel on the real window: ten small changes of the scroll bar per wheel message,
// whichever control it reaches, and the hook's life from start-up to shut-down.
#include "tests/window/navigationfixture.h"

#include "forms/fatal.h"
#include "tests/support/qtprinters.h"
#include "wheel/wheeldcl.h"

#include <QApplication>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace mervane::window;
using mervane::testing::sendWheel;
using mervane::window::testing::caseName;
using mervane::window::testing::mainTitle;
using mervane::window::testing::NavigationTest;

namespace {

enum class From { Zero, Maximum };

struct WheelCase {
    std::string name;
    std::optional<qint16> maximum; // none: the start window's own
    From from;
    int fromOffset;
    int amount; // 120 a notch, positive away from the player
    From to;
    int toOffset;
    // Held while turning: the message carries them in its low word, which must not change the
    // direction.
    Qt::MouseButtons buttons = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void PrintTo(const WheelCase& row, std::ostream* out) {
    *out << row.name;
}

class WheelTurn : public NavigationTest, public ::testing::WithParamInterface<WheelCase> {};

// One wheel message moves the value by 150, up when turned away (or by 0), down when turned
// towards the player, whatever the amount or the buttons and keys held, first raised to the
// minimum, then lowered to the maximum; the list follows, except that a list that fits (a negative
// maximum) stays at the top, and nothing else scrolls it.
TEST_P(WheelTurn, MovesTheScrollBarTenSmallChanges) {
    const WheelCase& c = GetParam();
    FrmTalbry& w = startActive();
    if (c.maximum) {
        w.setHeight(heightForMaximum(*c.maximum));
        ASSERT_EQ(w.VScroll.max(), *c.maximum);
    }
    const qint16 m = w.VScroll.max();
    const auto at = [m](From base, int offset) {
        return qint16((base == From::Maximum ? m : 0) + offset);
    };
    w.VScroll.setValue(at(c.from, c.fromOffset));
    ASSERT_EQ(w.VScroll.value(), at(c.from, c.fromOffset));

    int changes = 0;
    auto change = w.VScroll.change;
    w.VScroll.change = [&] {
        ++changes;
        change();
    };

    sendWheel(QApplication::focusWidget(), c.amount, c.buttons, c.modifiers);

    const qint16 expected = at(c.to, c.toOffset);
    EXPECT_EQ(w.VScroll.value(), expected);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), m > 0 ? -float(expected) : 0.0f);
    EXPECT_EQ(changes, expected == at(c.from, c.fromOffset) ? 0 : 1);
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WheelTurn,
    ::testing::Values(
        WheelCase{"AtTheTopTowardsThePlayer", {}, From::Zero, 0, -120, From::Zero, 150},
        WheelCase{"AwayAt100StopsAtZero", {}, From::Zero, 100, 120, From::Zero, 0},
        WheelCase{"NearTheMaximumStopsThere", {}, From::Maximum, -100, -120, From::Maximum, 0},
        WheelCase{"AmountZeroCountsAsAway", {}, From::Zero, 1000, 0, From::Zero, 850},
        WheelCase{"TwoNotchesTowardsStill150", {}, From::Zero, 0, -240, From::Zero, 150},
        WheelCase{"TwoNotchesAwayStill150", {}, From::Zero, 1000, 240, From::Zero, 850},
        WheelCase{"KeysAndButtonsHeldTowards",
                  {},
                  From::Zero,
                  1000,
                  -120,
                  From::Zero,
                  1150,
                  Qt::LeftButton | Qt::RightButton | Qt::MiddleButton,
                  Qt::ShiftModifier | Qt::ControlModifier},
        WheelCase{"CtrlHeldAway",
                  {},
                  From::Zero,
                  1000,
                  120,
                  From::Zero,
                  850,
                  Qt::NoButton,
                  Qt::ControlModifier},
        WheelCase{"AtTheMaximumTowardsStaysThere", {}, From::Maximum, 0, -120, From::Maximum, 0},
        WheelCase{"AtTheTopAwayStaysThere", {}, From::Zero, 0, 120, From::Zero, 0},
        WheelCase{"NegativeMaximumTowards", -500, From::Zero, 0, -120, From::Maximum, 0},
        WheelCase{"NegativeMaximumAway", -500, From::Zero, 0, 120, From::Maximum, 0}),
    caseName<WheelCase>);

using WheelSaturation = NavigationTest;

// A maximum above 32617: ten small changes past 32767 stop at the 16-bit limit instead of
// overflowing.
TEST_F(WheelSaturation, StopsAtTheSixteenBitLimit) {
    FrmTalbry& w = startActive();
    w.VScroll.setMax(32767);
    w.VScroll.setValue(32700);
    sendWheel(QApplication::focusWidget(), -120);
    EXPECT_EQ(w.VScroll.value(), 32767);
    sendWheel(QApplication::focusWidget(), -120);
    EXPECT_EQ(w.VScroll.value(), 32767) << "already at the limit";
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

struct TargetCase {
    std::string name;
    std::function<QWidget*(FrmTalbry&)> widget;
};

void PrintTo(const TargetCase& row, std::ostream* out) {
    *out << row.name;
}

class WheelTarget : public NavigationTest, public ::testing::WithParamInterface<TargetCase> {};

// Wherever over the window the wheel is turned, with the focus in a field, each wheel event moves
// the list exactly once: no control, the scroll bar included, scrolls on its own as well.
TEST_P(WheelTarget, EachEventMovesTheListOnce) {
    FrmTalbry& w = startActive();
    ASSERT_EQ(QApplication::focusWidget(), w.Txt(1).widget());
    QWidget* target = GetParam().widget(w);
    int changes = 0;
    auto change = w.VScroll.change;
    w.VScroll.change = [&] {
        ++changes;
        change();
    };

    sendWheel(target, -120);
    EXPECT_EQ(w.VScroll.value(), 150);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), -150.0f);
    sendWheel(target, 120);
    EXPECT_EQ(w.VScroll.value(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(1).widget());
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelTarget,
                         ::testing::Values(TargetCase{"FocusedField",
                                                      [](FrmTalbry& w) {
                                                          return w.Txt(1).widget();
                                                      }},
                                           TargetCase{"AnotherField",
                                                      [](FrmTalbry& w) {
                                                          return w.Txt(12).widget();
                                                      }},
                                           TargetCase{"ScrollBar",
                                                      [](FrmTalbry& w) {
                                                          return w.VScroll.widget();
                                                      }},
                                           TargetCase{"SiteLabel",
                                                      [](FrmTalbry& w) {
                                                          return w.LblSite.container();
                                                      }},
                                           TargetCase{"ScoreLabel",
                                                      [](FrmTalbry& w) {
                                                          return w.LblNbR.container();
                                                      }},
                                           TargetCase{"HeaderStrip",
                                                      [](FrmTalbry& w) {
                                                          return w.ZoneT1.widget();
                                                      }},
                                           TargetCase{"AnswerFrame",
                                                      [](FrmTalbry& w) {
                                                          return w.CadreT(3).widget();
                                                      }},
                                           TargetCase{"DialogueLine",
                                                      [](FrmTalbry& w) {
                                                          return w.Pfx(2).container();
                                                      }},
                                           TargetCase{"Verdict",
                                                      [](FrmTalbry& w) {
                                                          return w.Retour(4).container();
                                                      }},
                                           TargetCase{"Viewport",
                                                      [](FrmTalbry& w) {
                                                          return w.ZoneP1.widget();
                                                      }},
                                           TargetCase{"Window",
                                                      [](FrmTalbry& w) {
                                                          return w.window();
                                                      }}),
                         caseName<TargetCase>);

using WheelHook = NavigationTest;

// A hook the system refuses: the program starts and works as usual; only the wheel does nothing,
// and both removals at shut-down pass the zero handle without a word.
TEST_F(WheelHook, RefusedHookLeavesOnlyTheWheelIdle) {
    std::vector<platform::Handle> removals;
    platform::HookApi api;
    api.setWindowsHookEx = [](int, platform::HookProc, platform::Handle,
                              std::uint32_t) -> platform::Handle {
        return 0;
    };
    api.unhookWindowsHookEx = [&](platform::Handle hook) {
        removals.push_back(hook);
        return 0;
    };
    m_options.hooks = api;

    FrmTalbry& w = startActive();
    EXPECT_EQ(WheelDcl::HookHandle, 0);
    sendWheel(w.Txt(1).widget(), -120);
    EXPECT_EQ(w.VScroll.value(), 0);

    typeAndEnter(1, mainTitle(1));
    EXPECT_EQ(w.Retour(1).caption(), QStringLiteral("Correct"));
    w.Txt(30).setFocus();
    EXPECT_GT(w.VScroll.value(), 0);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), -float(w.VScroll.value()));

    close();
    EXPECT_EQ(removals, (std::vector<platform::Handle>{0, 0}));
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

struct FailingCase {
    std::string name;
    bool threadIdFails; // otherwise installing the hook itself fails
};

void PrintTo(const FailingCase& row, std::ostream* out) {
    *out << row.name;
}

class FailingInstall : public NavigationTest, public ::testing::WithParamInterface<FailingCase> {};

// A system function of the installation that cannot be called: the hook is removed and the
// program ends at once, inside start-up, before the window shows and without saving anything.
TEST_P(FailingInstall, RemovesTheHookAndEndsAtOnce) {
    writeSaved("Le Corniaud\n");
    const QByteArray saved = readSaved();
    std::vector<platform::Handle> removals;
    platform::HookApi api;
    if (GetParam().threadIdFails) {
        api.getCurrentThreadId = []() -> std::uint32_t {
            throw platform::ApiError("GetCurrentThreadId");
        };
    } else {
        api.setWindowsHookEx = [](int, platform::HookProc, platform::Handle,
                                  std::uint32_t) -> platform::Handle {
            throw platform::ApiError("SetWindowsHookExA");
        };
    }
    api.unhookWindowsHookEx = [&](platform::Handle hook) {
        removals.push_back(hook);
        return 0;
    };
    m_options.hooks = api;
    struct Ending {
        int status;
        std::vector<platform::Handle> removals;
        bool shown;
        QByteArray saved;
    };
    std::vector<Ending> endings;
    m_options.end = [&](int status) {
        endings.push_back(
            {status, removals, m_window && m_window->window()->isVisible(), readSaved()});
    };
    const platform::Handle handle = WheelDcl::HookHandle;

    start();

    ASSERT_EQ(endings.size(), 1u);
    const Ending& end = endings.front();
    EXPECT_NE(end.status, 0);
    EXPECT_EQ(end.removals, std::vector<platform::Handle>{handle});
    EXPECT_FALSE(end.shown);
    EXPECT_EQ(end.saved, saved);
    EXPECT_EQ(m_window->Txt(1).text(), QStringLiteral("Le Corniaud")) << "start-up ran until then";
    EXPECT_TRUE(m_fatalMessages.isEmpty()) << "no error box: the program ends quietly";
    // Here the program would be gone; the window goes while the counters above still exist.
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Calls, FailingInstall,
                         ::testing::Values(FailingCase{"GetCurrentThreadId", true},
                                           FailingCase{"SetWindowsHookExA", false}),
                         caseName<FailingCase>);

// Closing the window removes the hook as Unload's last step, after the save; the control's
// destruction removes it once more with the same handle, which then changes nothing.
TEST_F(WheelHook, ShutDownRemovesTheHookTwiceWithTheSameHandle) {
    struct Removal {
        platform::Handle hook;
        int result;
        bool savedBefore;
    };
    std::vector<Removal> removals;
    platform::HookApi api;
    api.unhookWindowsHookEx = [&, system = platform::systemHookApi()](platform::Handle hook) {
        const int result = system.unhookWindowsHookEx(hook);
        removals.push_back({hook, result, QFileInfo::exists(savedPath())});
        return result;
    };
    m_options.hooks = api;

    FrmTalbry& w = startActive();
    const platform::Handle handle = WheelDcl::HookHandle;
    ASSERT_NE(handle, 0);
    sendWheel(w.Txt(1).widget(), -120);
    ASSERT_EQ(w.VScroll.value(), 150) << "the hook is in place";
    w.Txt(2).setText(QStringLiteral("Le Corniaud"));

    close();

    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0].hook, handle);
    EXPECT_EQ(removals[0].result, 1);
    EXPECT_TRUE(removals[0].savedBefore);
    EXPECT_EQ(removals[1].hook, handle);
    EXPECT_EQ(removals[1].result, 0);
    EXPECT_EQ(WheelDcl::HookHandle, handle) << "the handle is kept";
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

} // namespace
