// The resize tracker as a table of event sequences: what the program sets, what the window
// system answers and when, and at each step the commands the tracker gives the form (ask for a
// size, ask for the position again, raise Resize). The window takes each size asked for at once,
// as Qt's does; the clock is a fake one, and nothing waits.
#include "forms/resizetracker.h"

#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::ResizeTracker;
using forms::WindowState;
using mervane::testing::caseName;
using Commands = std::vector<std::string>;

// At 96 dpi the nominal frame of 120 x 390 twips is 8 x 26 pixels in all; a pixel is 15 twips.
constexpr double Dpi = 96;
const QSizeF NominalFrame(120, 390);
const QSize Start(886, 668); // the start window's client area under the nominal frame
const QRect WorkArea(0, 0, 1024, 768);
const QSize Maximized(1024, 749); // openbox's maximized window has a title bar, no borders

std::string text(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}
std::string ask(QSize s) {
    return "ask " + text(s);
}
const std::string position = "position";
const std::string raise = "raise";

// The window takes the size asked for at once; the commands, named.
Commands carryOut(const ResizeTracker::Commands& c, ResizeTracker::Window& window) {
    Commands done;
    if (c.askSize) {
        done.push_back(ask(*c.askSize));
        window.client = *c.askSize;
    }
    if (c.askPosition)
        done.push_back(position);
    if (c.raiseResize)
        done.push_back(raise);
    return done;
}

struct Step {
    enum Kind { Set, Answer, AnswerMaximized, Maximize, Wait, Frame, Move } kind;
    Commands commands; // what the tracker gives for the step
    QSize size{};
    qint64 ms = 0;
    QMargins frame{};
    QPoint at{};
};
// The program sets the outer width, then the height, for this client area under the frame the
// tracker knows.
Step set(QSize s, Commands c) {
    return {Step::Set, std::move(c), s};
}
// The window system gives the normal window this size.
Step answer(QSize s, Commands c) {
    return {Step::Answer, std::move(c), s};
}
// The window system gives the maximized window this size.
Step answerMaximized(QSize s, Commands c) {
    return {Step::AnswerMaximized, std::move(c), s};
}
// The window manager maximizes the window; Resize turns it back into the program's start
// window (state, height, width), as the window's handler does.
Step maximize(Commands c) {
    return {Step::Maximize, std::move(c)};
}
Step wait(qint64 ms) {
    return {Step::Wait, {}, {}, ms};
}
Step frame(QMargins m, Commands c) {
    return {Step::Frame, std::move(c), {}, 0, m};
}
// The window system moves the frame's corner here.
Step move(QPoint p, Commands c) {
    return {Step::Move, std::move(c), {}, 0, {}, p};
}

// The window as the window system has it, and what it does with the tracker's commands.
class Window {
public:
    Window() {
        // Built hidden at the start size, then shown; the window system echoes the size.
        carry(m_tracker.setHeight(10410, m_window));
        carry(m_tracker.setWidth(13410, m_window));
        m_window.shown = true;
        carry(m_tracker.resized(m_window, true, m_frame));
        resizes = 0;
    }

    Commands run(const Step& step) {
        switch (step.kind) {
        case Step::Set: {
            const QSize f = framePixels();
            Commands c =
                carry(m_tracker.setWidth(float((step.size.width() + f.width()) * 15), m_window));
            const Commands height =
                carry(m_tracker.setHeight(float((step.size.height() + f.height()) * 15), m_window));
            c.insert(c.end(), height.begin(), height.end());
            return c;
        }
        case Step::Answer:
        case Step::AnswerMaximized:
            m_window.client = step.size;
            m_window.state =
                step.kind == Step::Answer ? WindowState::Normal : WindowState::Maximized;
            return count(carry(m_tracker.resized(m_window, true, m_frame)));
        case Step::Maximize: {
            m_window.state = WindowState::Maximized;
            Commands c = count(carry(m_tracker.stateChanged(m_window)));
            const QSize restored = m_window.client;
            m_window.state = WindowState::Normal;
            for (const auto& more :
                 {carry(m_tracker.stateSet(WindowState::Maximized, m_window, WorkArea, restored)),
                  carry(m_tracker.setHeight(10410, m_window)),
                  carry(m_tracker.setWidth(13410, m_window))})
                c.insert(c.end(), more.begin(), more.end());
            return c;
        }
        case Step::Wait:
            m_now += step.ms;
            return {};
        case Step::Frame:
            m_frame = step.frame;
            return count(carry(m_tracker.frameSeen(m_window, m_frame)));
        case Step::Move:
            return count(carry(m_tracker.moved(step.at, m_window, m_frame)));
        }
        return {};
    }

    QSize client() const { return m_window.client; }
    int resizes = 0; // raised for what the window system did

private:
    QSize framePixels() const {
        const std::optional<QMargins> f = m_tracker.frame();
        return f ? QSize(f->left() + f->right(), f->top() + f->bottom()) : QSize(8, 26);
    }
    Commands carry(const ResizeTracker::Commands& c) { return carryOut(c, m_window); }
    Commands count(Commands c) {
        resizes += int(std::count(c.begin(), c.end(), raise));
        return c;
    }

    qint64 m_now = 0;
    ResizeTracker m_tracker{[this] { return m_now; }, Dpi, NominalFrame};
    ResizeTracker::Window m_window{Start, WindowState::Normal, false};
    std::optional<QMargins> m_frame;
};

struct Sequence {
    std::string name;
    std::vector<Step> steps;
    int resizes;  // raised for what the window system did
    QSize client; // the window's client size at the end
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class Tracker : public testing::TestWithParam<Sequence> {};

TEST_P(Tracker, GivesTheCommandsOfEachStep) {
    const Sequence& c = GetParam();
    Window window;
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(window.run(c.steps[i]), c.steps[i].commands) << "step " << i + 1;
    EXPECT_EQ(window.resizes, c.resizes);
    EXPECT_EQ(window.client(), c.client);
}

// openbox restores the width first: the width back, the height still the maximized one.
const QSize HalfRestored(Start.width(), Maximized.height());
const QSize WidthStillMaximized(Maximized.width(), Start.height());
const QSize Dragged(700, 500);
const QMargins Openbox(1, 20, 1, 5);
const QMargins ThinnedToMaximize(0, 19, 0, 0);

std::vector<Sequence> sequences() {
    std::vector<Sequence> rows{
        {"EchoOfTheProgramsRequest",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          answer({600, 400}, {})},
         0,
         {600, 400}},
        {"AnswersOfTwoRequestsInOrder",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          set({700, 400}, {ask({700, 400}), raise}), answer({600, 400}, {}),
          answer({700, 400}, {})},
         0,
         {700, 400}},
        {"OnlyTheLastOfTwoRequestsAnswered",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          set({700, 400}, {ask({700, 400}), raise}), answer({700, 400}, {})},
         0,
         {700, 400}},
        {"PlayersResize", {answer({640, 300}, {raise})}, 1, {640, 300}},
        {"PlayersResizeReportedAgainByTheWindow",
         {answer({640, 300}, {raise}), answer({640, 300}, {})},
         1,
         {640, 300}},
        {"PlayersTwoResizes",
         {answer({640, 300}, {raise}), answer({650, 300}, {raise})},
         2,
         {650, 300}},
        {"ReplacedByAnotherSizeAndNotAskedAgain",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          answer({610, 400}, {raise}), set({600, 400}, {})},
         1,
         {610, 400}},
        {"GrantedThenPutBackAndNotAskedAgain",
         {set({525, 668}, {ask({525, 668}), raise}), answer({525, 668}, {}), answer(Start, {raise}),
          set({525, 668}, {})},
         1,
         Start},
        // A request whose answer never came is forgotten: a player's resize to that very size
        // later is the player's.
        {"LateAnswerOfAnOvertakenRequest",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          set({700, 400}, {ask({700, 400}), raise}), wait(500), answer({600, 400}, {}),
          answer({700, 400}, {})},
         0,
         {700, 400}},
        {"PlayersResizeToALongUnansweredRequest",
         {set({600, 400}, {ask({600, 668}), raise, ask({600, 400}), raise}),
          set({700, 400}, {ask({700, 400}), raise}), wait(3000), answer({600, 400}, {raise})},
         1,
         {600, 400}},

        // A maximize by the window manager, turned back into the start window.
        {"MaximizeWithNoLeftover", {maximize({raise, raise}), answer(Start, {})}, 1, Start},
        {"MaximizedGeometryDeliveredAfterTheUnmaximize",
         {maximize({raise, raise}), answer(Maximized, {ask({886, 668}), position}),
          answer(Start, {})},
         1,
         Start},
        {"MaximizedGeometryDeliveredTwice",
         {maximize({raise, raise}), answer(Maximized, {ask({886, 668}), position}),
          answer(Start, {}), answer(Maximized, {ask({886, 668}), position}), answer(Start, {})},
         1,
         Start},
        {"WidthRestoredFirst",
         {maximize({raise, raise}), answer(HalfRestored, {ask({886, 668}), position}),
          answer(Start, {})},
         1,
         Start},
        {"HeightRestoredFirst",
         {maximize({raise, raise}), answer(WidthStillMaximized, {ask({886, 668}), position}),
          answer(Start, {})},
         1,
         Start},
        {"PlayersResizeAfterTheLeftovers",
         {maximize({raise, raise}), answer(Maximized, {ask({886, 668}), position}),
          answer(Start, {}), answer(Dragged, {raise})},
         2,
         Dragged},
        {"AWindowManagerThatKeepsTheMaximizedSize",
         {maximize({raise, raise}), answer(Maximized, {ask({886, 668}), position}),
          answer(Maximized, {ask({886, 668}), position}),
          answer(Maximized, {ask({886, 668}), position}), answer(Maximized, {raise})},
         2,
         Maximized},

        // The frame: the nominal one until the window manager's is known.
        {"RealFrameReplacesTheNominalOne",
         {frame(Openbox, {ask({892, 669}), position, raise})},
         1,
         {892, 669}},
        {"RealFrameLikeTheNominalOne", {frame({4, 22, 4, 4}, {position})}, 0, Start},
        {"NoWindowManager", {frame({}, {ask({894, 694}), position, raise})}, 1, {894, 694}},
        // The outer size the program set holds; the client area follows the frame.
        {"FrameChangesAfterTheShow",
         {frame(Openbox, {ask({892, 669}), position, raise}),
          frame({2, 19, 2, 7}, {ask({890, 668}), position, raise})},
         2,
         {890, 668}},
        {"FrameChangesAfterAPlayersResize",
         {frame(Openbox, {ask({892, 669}), position, raise}), answer({700, 500}, {raise}),
          frame({2, 19, 2, 7}, {position, raise})},
         3,
         {700, 500}},
        {"SameFrameReportedAgain",
         {frame(Openbox, {ask({892, 669}), position, raise}), frame(Openbox, {})},
         1,
         {892, 669}},
        // openbox thins the frame of a window it is about to maximize and puts it back; after
        // the un-maximize it restores the client area asked for with the thin frame, and the
        // answer to the last request, taken while maximized, never comes: ask again.
        {"FrameThinnedBeforeAMaximize",
         {frame(Openbox, {ask({892, 669}), position, raise}),
          frame(ThinnedToMaximize, {ask({894, 675}), position, raise}),
          frame(Openbox, {ask({892, 669}), position, raise}), maximize({raise, raise}),
          answer({894, 675}, {ask({892, 669}), position})},
         4,
         {892, 669}},
        // The answer to a size the program asked for after the un-maximize is no size of the
        // player's: the maximized geometry that comes after it is still a leftover.
        {"MaximizedGeometryAfterAnAnswerToTheProgram",
         {frame(Openbox, {ask({892, 669}), position, raise}), maximize({raise, raise}),
          answer(Maximized, {ask({892, 669}), position}),
          frame(ThinnedToMaximize, {ask({894, 675}), position, raise}),
          frame(Openbox, {ask({892, 669}), position, raise}),
          answer({894, 675}, {ask({892, 669}), position}),
          answer(Maximized, {ask({892, 669}), position})},
         4,
         {892, 669}},
        // The frame thinned and put back after the un-maximize: the size asked for with the thin
        // frame is granted, replaced by the program's, then restored once more.
        {"SizeAskedForAfterTheUnmaximizeRestoredLate",
         {frame(Openbox, {ask({892, 669}), position, raise}), maximize({raise, raise}),
          frame(ThinnedToMaximize, {ask({894, 675}), position, raise}),
          frame(Openbox, {ask({892, 669}), position, raise}),
          answer({894, 675}, {ask({892, 669}), position}), answer({892, 669}, {}),
          answer({894, 675}, {ask({892, 669}), position})},
         4,
         {892, 669}},

        // A refusal holds while the window keeps the size put in its place, and for that size
        // alone; it ends when the window system changes the size itself.
        {"AnotherSizeAskedForAfterARefusal",
         {set({525, 668}, {ask({525, 668}), raise}), answer({610, 668}, {raise}),
          set({530, 668}, {ask({530, 668}), raise})},
         1,
         {530, 668}},
        {"ARefusalEndsWhenTheSizeChangesOtherwise",
         {set({525, 668}, {ask({525, 668}), raise}), answer({610, 668}, {raise}),
          answer({640, 668}, {raise}), answer({610, 668}, {raise}),
          set({525, 668}, {ask({525, 668}), raise})},
         3,
         {525, 668}},

        // After an un-maximize, the frame moved back to the work area's corner, or up to the
        // frame's size beyond it, is a leftover: the program's place is asked for again. The
        // program's own place, or any place before an un-maximize, is not.
        {"MaximizedPositionAfterTheUnmaximize",
         {maximize({raise, raise}), wait(5000), move({-1, -1}, {position})},
         1,
         Start},
        {"WorkAreasCornerAfterTheUnmaximize",
         {maximize({raise, raise}), move({0, 0}, {position})},
         1,
         Start},
        {"PositionExactlyTheFramesSizeAway",
         {maximize({raise, raise}), move({8, 26}, {position})},
         1,
         Start},
        {"PositionBeyondTheFramesSize",
         {maximize({raise, raise}), move({9, 26}, {}), move({8, 27}, {})},
         1,
         Start},
        {"ProgramsOwnPlaceAfterTheUnmaximize",
         {maximize({raise, raise}), move({65, 25}, {})},
         1,
         Start},
        {"MaximizedPositionBeforeAnyUnmaximize", {move({-1, -1}, {})}, 0, Start},
        {"FrameWithNoSideBorders",
         {frame(ThinnedToMaximize, {ask({894, 675}), position, raise}), maximize({raise, raise}),
          move({0, 5}, {position}), move({1, 5}, {})},
         2,
         {894, 675}},

        // A minimized or maximized window's sizes are no leftovers of an earlier un-maximize.
        {"MaximizedAgainAfterTheUnmaximize",
         {maximize({raise, raise}), answerMaximized(Maximized, {raise})},
         2,
         Maximized},
    };
    // Leftovers are told by what they are, a player's resize by what it is: at any time.
    for (const auto& [name, ms] : {std::pair{"50ms", 50},
                                   {"300ms", 300},
                                   {"600ms", 600},
                                   {"1000ms", 1000},
                                   {"5000ms", 5000}}) {
        rows.push_back({std::string("WidthRestoredFirstAfter") + name,
                        {maximize({raise, raise}), wait(ms),
                         answer(HalfRestored, {ask({886, 668}), position}), answer(Start, {})},
                        1,
                        Start});
        rows.push_back({std::string("PlayersResizeAfter") + name,
                        {maximize({raise, raise}), wait(ms), answer(Dragged, {raise})},
                        2,
                        Dragged});
        rows.push_back({std::string("PlayersResizeAfterALeftoverAndAfter") + name,
                        {maximize({raise, raise}), answer(Maximized, {ask({886, 668}), position}),
                         wait(ms), answer(Dragged, {raise})},
                        2,
                        Dragged});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Sequences, Tracker, testing::ValuesIn(sequences()), caseName<Sequence>);

// A frame the window system names before the window shows, as Windows does from the window's
// style: before the program set anything it is the frame from the start, and nothing is raised;
// after sizes set while the window was hidden, the outer sizes hold and the client area follows,
// with one Resize, before the window shows. The hidden window is built at no particular size.
struct FrameBeforeShow {
    std::string name;
    bool setFirst; // the start size set before the frame is named, else after
    QMargins frame;
    Commands atFrame; // what naming the frame gives
    QSize client;     // the client size at the end
};

void PrintTo(const FrameBeforeShow& row, std::ostream* os) {
    *os << row.name;
}

class FrameNamedBeforeShow : public testing::TestWithParam<FrameBeforeShow> {};

TEST_P(FrameNamedBeforeShow, KeepsTheOuterSizeAndRaisesResizeOnlyForWhatWasReported) {
    const FrameBeforeShow& c = GetParam();
    ResizeTracker tracker([] { return qint64(0); }, Dpi, NominalFrame);
    ResizeTracker::Window hidden{{640, 480}, WindowState::Normal, false};
    const auto carry = [&](const ResizeTracker::Commands& commands) {
        return carryOut(commands, hidden);
    };
    const auto setStartSize = [&] {
        carry(tracker.setHeight(10410, hidden));
        carry(tracker.setWidth(13410, hidden));
    };
    if (c.setFirst)
        setStartSize();
    EXPECT_EQ(carry(tracker.frameKnown(hidden, c.frame)), c.atFrame);
    if (!c.setFirst)
        setStartSize();
    EXPECT_EQ(hidden.client, c.client);
    EXPECT_EQ(tracker.outerWidth(hidden.client.width()), 13410);
    EXPECT_EQ(tracker.outerHeight(hidden.client.height()), 10410);
    // The window shows; the window system's echo of the size and its frame raise nothing more.
    hidden.shown = true;
    EXPECT_EQ(carry(tracker.frameSeen(hidden, c.frame)), Commands{});
    EXPECT_EQ(carry(tracker.resized(hidden, true, c.frame)), Commands{});
}

// Wine's frame: Qt counts the 4-pixel side and bottom resize borders as invisible, as on Windows
// 10, and keeps the 23-pixel title bar.
const QMargins WineFrame(0, 23, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameNamedBeforeShow,
    testing::Values(
        FrameBeforeShow{"BeforeLoad", false, WineFrame, {}, {894, 671}},
        FrameBeforeShow{
            "AfterLoad", true, WineFrame, {ask({894, 671}), position, raise}, {894, 671}},
        FrameBeforeShow{"AfterLoadLikeTheNominal", true, QMargins(4, 22, 4, 4), {position}, Start}),
    caseName<FrameBeforeShow>);

} // namespace
