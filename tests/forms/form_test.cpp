#include "forms/form.h"

#include "tests/support/qtprinters.h"
#include "tests/support/windowsystem.h"

#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <ostream>
#include <vector>

namespace {

using mervane::testing::framePixels;
using mervane::testing::windowSystemCaughtUp;

// At 96 dpi a pixel is 15 twips.
float outerWidth(int clientPixels, QSize frame) {
    return float(clientPixels + frame.width()) * 15.0f;
}
float outerHeight(int clientPixels, QSize frame) {
    return float(clientPixels + frame.height()) * 15.0f;
}
// The client area of a window whose outer size is this many pixels.
QSize clientOf(QSize outerPixels, QSize frame) {
    return outerPixels - frame;
}

// What a window manager does when it maximizes: it tells Qt the window's new state (on Windows
// the native window is maximized).
void windowManagerMaximizes(QWindow* window) {
#ifdef Q_OS_WIN
    ShowWindow(reinterpret_cast<HWND>(window->winId()), SW_MAXIMIZE);
#else
    QWindowSystemInterface::handleWindowStateChanged(window, Qt::WindowMaximized);
#endif
}

// What a window manager does: it gives the window a new geometry (the client area's, here). The
// window system speaks in device pixels. Offscreen it tells Qt; on Windows the size is the native
// window's own, which comes to Qt as the system's WM_SIZE, as a player's drag does.
void windowManagerSets(QWindow* window, QRect logical) {
    const qreal ratio = window->devicePixelRatio();
    const QRect native((QPointF(logical.topLeft()) * ratio).toPoint(),
                       (QSizeF(logical.size()) * ratio).toSize());
#ifdef Q_OS_WIN
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    RECT outer{native.left(), native.top(), native.left() + native.width(),
               native.top() + native.height()};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
#else
    QWindowSystemInterface::handleGeometryChange(window, native);
#endif
}

class FormTest : public testing::Test {
protected:
    void SetUp() override {
        form.setWidth(outerWidth(500, frame));
        form.setHeight(outerHeight(400, frame));
        form.resize = [this] {
            ++resizes;
            if (onResize)
                onResize();
        };
        form.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
        ASSERT_TRUE(windowSystemCaughtUp());
        resizes = 0;
    }

    forms::Form form;
    const QSize frame = framePixels(form);
    int resizes = 0;
    std::function<void()> onResize;
};

// Setting the width raises Resize once; setting the same width again raises nothing.
TEST_F(FormTest, SettingTheWidthRaisesResizeOnce) {
    form.setWidth(9000);
    EXPECT_EQ(resizes, 1);
    form.setWidth(9000);
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.window()->width(), 600 - frame.width());
}

// A size set inside Resize runs its own Resize to the end before the outer assignment returns.
TEST_F(FormTest, NestedResizeFinishesBeforeTheSetterReturns) {
    std::vector<QString> trace;
    onResize = [&] {
        const float width = form.width();
        trace.push_back(QStringLiteral("begin %1").arg(width));
        if (width < 7000)
            form.setWidth(7000);
        trace.push_back(QStringLiteral("end %1").arg(width));
    };
    form.setWidth(6000);
    trace.push_back(QStringLiteral("returned"));
    const std::vector<QString> expected{"begin 6000", "begin 7000", "end 7000", "end 6000",
                                        "returned"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(form.width(), 7000);
}

// Sizes read back exactly as set while the window has the size they round to.
TEST_F(FormTest, SizesReadBackAsSet) {
    for (const float width : {7000.0f, 13410.0f, 8000.5f}) {
        form.setWidth(width);
        EXPECT_EQ(form.width(), width);
    }
    form.setHeight(1890);
    EXPECT_EQ(form.height(), 1890);
    EXPECT_EQ(form.window()->height(), 126 - frame.height());
}

// A resize by the window system is reported once, with the size the window really has.
TEST_F(FormTest, ASpontaneousResizeIsReportedOnce) {
    QWindow* window = form.window()->windowHandle();
    windowManagerSets(window, QRect(window->position(), QSize(640, 300)));
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.width(), outerWidth(640, frame));
    EXPECT_EQ(form.height(), outerHeight(300, frame));
}

// A maximize by the window manager, turned by Resize into a normal centred window, stays so
// even when the window manager delivers its maximized geometry only afterwards, or passes
// through a partly restored geometry (one side back, the other still maximized) on the way.
enum class Leftover { None, MaximizedGeometry, PartlyRestored };
void PrintTo(Leftover leftover, std::ostream* out) {
    const char* names[] = {"None", "MaximizedGeometry", "PartlyRestored"};
    *out << names[static_cast<int>(leftover)];
}
class MaximizeTest : public FormTest, public testing::WithParamInterface<Leftover> {};

TEST_P(MaximizeTest, AMaximizeTurnedIntoANormalWindowStaysNormal) {
    const Leftover leftover = GetParam();
    form.setScreenSizeOverride(QSizeF(15360, 11520));
    QWindow* window = form.window()->windowHandle();
    const QRect maximized = window->screen()->availableGeometry() - window->frameMargins();
    onResize = [&] {
        if (form.windowState() == forms::WindowState::Maximized) {
            form.setWindowState(forms::WindowState::Normal);
            if (leftover == Leftover::MaximizedGeometry) // as a window manager answers, in order
                windowManagerSets(window, maximized);
            form.setHeight(10410);
            form.setWidth(13410);
            form.setLeft((form.screenWidth() - form.width()) / 2);
            form.setTop((form.screenHeight() - form.height()) / 2 - 180);
            if (leftover == Leftover::PartlyRestored)
                windowManagerSets(window, QRect(form.window()->pos(),
                                                QSize(894 - frame.width(), maximized.height())));
        }
    };
    windowManagerMaximizes(window);
    ASSERT_TRUE(windowSystemCaughtUp());
    // The window manager's maximize; then the program's own changes: the state, the height,
    // the width. The leftovers are put back without a Resize.
    EXPECT_EQ(resizes, 4);
    EXPECT_EQ(form.windowState(), forms::WindowState::Normal);
    EXPECT_FALSE(form.window()->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.width(), 13410);
    EXPECT_EQ(form.height(), 10410);
    EXPECT_EQ(form.window()->size(), clientOf({894, 694}, frame));
    EXPECT_EQ(form.left(), 975);
    EXPECT_EQ(form.top(), 375);
}

// A player's resize right after the program turned a maximize into the normal window is the
// player's: reported once, and kept.
TEST_F(FormTest, APlayersResizeRightAfterAnUnmaximizeIsReported) {
    QWindow* window = form.window()->windowHandle();
    onResize = [&] {
        if (form.windowState() == forms::WindowState::Maximized) {
            form.setWindowState(forms::WindowState::Normal);
            form.setHeight(10410);
            form.setWidth(13410);
        }
    };
    windowManagerMaximizes(window);
    ASSERT_TRUE(windowSystemCaughtUp());
    ASSERT_EQ(form.window()->size(), clientOf({894, 694}, frame));
    resizes = 0;
    windowManagerSets(window, QRect(window->position(), QSize(640, 300)));
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.window()->size(), QSize(640, 300));
    EXPECT_EQ(form.width(), outerWidth(640, frame));
    EXPECT_EQ(form.height(), outerHeight(300, frame));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, MaximizeTest,
                         testing::Values(Leftover::None, Leftover::MaximizedGeometry,
                                         Leftover::PartlyRestored));

// Minimizing raises Resize, with the state minimized.
TEST_F(FormTest, MinimizingRaisesResize) {
    std::vector<forms::WindowState> states;
    onResize = [&] {
        states.push_back(form.windowState());
    };
    form.setWindowState(forms::WindowState::Minimized);
    EXPECT_EQ(states, std::vector{forms::WindowState::Minimized});
    form.setWindowState(forms::WindowState::Minimized);
    EXPECT_EQ(states.size(), 1u);
}

// A window manager that keeps another width than the one asked for cannot drive Resize into
// an endless loop; the form then reports the width it really has.
TEST_F(FormTest, ARefusedSizeIsNotAskedForAgain) {
    QWidget* window = form.window();
    // The "window manager" answers every other width with 600 pixels, as a tiling one does.
    struct Refuser : QObject {
        QWidget* window;
        explicit Refuser(QWidget* w) : window(w) { w->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Resize && !event->spontaneous() &&
                window->width() != 600) {
                QTimer::singleShot(0, window, [w = window] {
                    windowManagerSets(w->windowHandle(),
                                      QRect(w->geometry().topLeft(), QSize(600, w->height())));
                });
            }
            return false;
        }
    } refuser(window);
    onResize = [&] {
        if (form.width() > 8000)
            form.setWidth(8000);
    };
    form.setWidth(8000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == 600; }));
    ASSERT_TRUE(windowSystemCaughtUp());
    // The program's 8000, then the window manager's 600, which Resize does not fight.
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(window->width(), 600);
    EXPECT_EQ(form.width(), outerWidth(600, frame));
}

// Load runs before the window shows, and the size it sets is the size the window shows at.
TEST(FormLoad, LoadRunsBeforeShowing) {
    forms::Form form;
    const QSize frame = framePixels(form);
    bool shownDuringLoad = true;
    form.load = [&] {
        shownDuringLoad = form.window()->isVisible();
        form.setWidth(9000);
        form.setHeight(6000);
    };
    form.loadAndShow();
    EXPECT_FALSE(shownDuringLoad);
    EXPECT_TRUE(form.window()->isVisible());
    EXPECT_EQ(form.width(), 9000);
    EXPECT_EQ(form.window()->size(), clientOf({600, 400}, frame));
}

// The start-up sequence: Load asks for the maximized state, Resize turns it into a normal
// centred window, and the window shows so.
TEST(FormLoad, AMaximizeAskedForDuringLoadShowsNormal) {
    forms::Form form;
    const QSize frame = framePixels(form);
    form.setScreenSizeOverride(QSizeF(15360, 11520));
    int resizes = 0;
    form.resize = [&] {
        ++resizes;
        if (form.windowState() == forms::WindowState::Maximized) {
            form.setWindowState(forms::WindowState::Normal);
            form.setHeight(10410);
            form.setWidth(13410);
            form.setLeft((form.screenWidth() - form.width()) / 2);
            form.setTop((form.screenHeight() - form.height()) / 2 - 180);
        }
    };
    form.load = [&] {
        form.setWindowState(forms::WindowState::Maximized);
    };
    form.loadAndShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(form.windowState(), forms::WindowState::Normal);
    EXPECT_EQ(form.window()->size(), clientOf({894, 694}, frame));
    EXPECT_EQ(form.left(), 975);
    EXPECT_EQ(form.top(), 375);
    EXPECT_EQ(resizes, 4); // maximized, then the program's state, height and width
}

// A state set and undone while the window is hidden was reported then: showing the window
// raises no further Resize, and a minimize left at load is still the state it shows in.
struct HiddenStateCase {
    std::vector<forms::WindowState> setDuringLoad;
    forms::WindowState shown;
};
void PrintTo(const HiddenStateCase& row, std::ostream* out) {
    const char* names[] = {"Normal", "Minimized", "Maximized"};
    *out << "set during load:";
    for (const forms::WindowState state : row.setDuringLoad)
        *out << " " << names[static_cast<int>(state)];
    *out << "; shown " << names[static_cast<int>(row.shown)];
}
class HiddenStateTest : public testing::TestWithParam<HiddenStateCase> {};

TEST_P(HiddenStateTest, ShowingRaisesNoResizeForStatesReportedAtLoad) {
    const HiddenStateCase& c = GetParam();
    forms::Form form;
    const QSize frame = framePixels(form);
    int resizes = 0;
    form.resize = [&] {
        ++resizes;
    };
    form.load = [&] {
        form.setWidth(outerWidth(500, frame));
        form.setHeight(outerHeight(400, frame));
        for (const forms::WindowState state : c.setDuringLoad)
            form.setWindowState(state);
    };
    form.loadAndShow();
    const int atLoad = resizes;
    ASSERT_TRUE(windowSystemCaughtUp());
    EXPECT_EQ(resizes, atLoad);
    EXPECT_EQ(form.windowState(), c.shown);
    if (c.shown == forms::WindowState::Normal) {
        EXPECT_EQ(form.window()->size(), QSize(500, 400));
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, HiddenStateTest,
    testing::Values(HiddenStateCase{{forms::WindowState::Maximized, forms::WindowState::Normal},
                                    forms::WindowState::Normal},
                    HiddenStateCase{{forms::WindowState::Minimized, forms::WindowState::Normal},
                                    forms::WindowState::Normal},
                    HiddenStateCase{{forms::WindowState::Maximized, forms::WindowState::Minimized},
                                    forms::WindowState::Minimized}));

// Closing the window raises Unload; Cancel keeps it open, and a completed unload is not
// raised again.
TEST(FormUnload, CloseRaisesUnloadAndCancelKeepsTheWindow) {
    forms::Form form;
    int unloads = 0;
    qint16 answer = 1;
    form.unloadEvent = [&](qint16& cancel) {
        ++unloads;
        cancel = answer;
    };
    form.window()->show();
    EXPECT_FALSE(form.window()->close());
    EXPECT_TRUE(form.window()->isVisible());
    answer = 0;
    EXPECT_TRUE(form.window()->close());
    EXPECT_FALSE(form.window()->isVisible());
    EXPECT_TRUE(form.unload());
    EXPECT_EQ(unloads, 2);
}

} // namespace
