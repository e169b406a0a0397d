// The resize tracker as a table of event sequences: what the program asks for, what the window
// system answers and when, and how many Resize events the form raises for what the window
// system did. The clock is a fake one; nothing waits.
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

// At 96 dpi the nominal frame is 8 x 26 pixels in all.
const QSize NominalFrame(8, 26);
const QSize Start(886, 668); // the start window's client area under the nominal frame
const QRect WorkArea(0, 0, 1024, 768);
const QSize Maximized(1024, 749); // openbox's maximized window has a title bar, no borders

// What the form does with the tracker's answers, on client sizes in pixels: the program's own
// sizes raise Resize as it sets them; the window system's only through the tracker.
class FakeForm {
public:
    FakeForm() { programSets(Start); }

    void programSets(QSize size) {
        programsSize = true;
        ask(size, m_programResizes);
    }
    // The window manager maximizes the window; Resize turns it back into the program's window.
    void maximizedByWindowManager() {
        state = WindowState::Maximized;
        report(resizes);
        state = WindowState::Normal;
        tracker.unmaximized(WorkArea, current);
        programSets(wanted);
    }
    void windowSystemAnswers(QSize size) {
        const ResizeTracker::Answer answer = tracker.answered(size, wanted, state);
        current = size;
        switch (answer) {
        case ResizeTracker::Answer::Leftover:
            programSets(wanted);
            return;
        case ResizeTracker::Answer::Overtaken:
            return;
        case ResizeTracker::Answer::Report:
            if (size != wanted) { // the program's handler reads this size
                wanted = size;
                programsSize = false;
            }
            report(resizes);
            return;
        }
    }
    // The outer size stays what the program set; the client area is what the frame leaves.
    // The outer size the program set holds; a size of the player's keeps its client area.
    void frameIs(QMargins frame) {
        const QSize outer = wanted + frameSize();
        if (tracker.frameReported(frame) && programsSize)
            ask(outer - frameSize(), resizes);
        report(resizes);
    }
    void wait(qint64 ms) { now += ms; }

    qint64 now = 0;
    ResizeTracker tracker{[this] { return now; }, NominalFrame};
    QSize current;
    QSize wanted;
    WindowState state = WindowState::Normal;
    bool programsSize = true; // the last size was the program's, not the player's
    int resizes = 0;          // raised for what the window system did

private:
    QSize frameSize() const {
        const std::optional<QMargins> f = tracker.frame();
        return f ? QSize(f->left() + f->right(), f->top() + f->bottom()) : NominalFrame;
    }
    void ask(QSize size, int& count) {
        wanted = size;
        if (size != current && !tracker.isRefused(size, current)) {
            tracker.requested(size, current);
            current = size;
        }
        report(count);
    }
    void report(int& count) {
        if (tracker.needsReport(current, state))
            ++count;
    }
    int m_programResizes = 0;
};

struct Step {
    enum Kind { Set, Answer, Maximize, Wait, Frame } kind;
    QSize size{};
    qint64 ms = 0;
    QMargins frame{};
};
Step set(QSize s) {
    return {Step::Set, s};
}
Step answer(QSize s) {
    return {Step::Answer, s};
}
Step maximize() {
    return {Step::Maximize};
}
Step wait(qint64 ms) {
    return {Step::Wait, {}, ms};
}
Step frame(QMargins m) {
    return {Step::Frame, {}, 0, m};
}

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

TEST_P(Tracker, RaisesOneResizePerSizeNotAskedFor) {
    const Sequence& c = GetParam();
    FakeForm form;
    form.windowSystemAnswers(Start); // the echo of the start size
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::Set:
            form.programSets(step.size);
            break;
        case Step::Answer:
            form.windowSystemAnswers(step.size);
            break;
        case Step::Maximize:
            form.maximizedByWindowManager();
            break;
        case Step::Wait:
            form.wait(step.ms);
            break;
        case Step::Frame:
            form.frameIs(step.frame);
            break;
        }
    }
    EXPECT_EQ(form.resizes, c.resizes);
    EXPECT_EQ(form.current, c.client);
}

// openbox restores the width first: the width back, the height still the maximized one.
const QSize HalfRestored(Start.width(), Maximized.height());
const QSize WidthStillMaximized(Maximized.width(), Start.height());
const QSize Dragged(700, 500);
const QMargins Openbox(1, 20, 1, 5);
const QMargins ThinnedToMaximize(0, 19, 0, 0);

std::vector<Sequence> sequences() {
    std::vector<Sequence> rows{
        {"EchoOfTheProgramsRequest", {set({600, 400}), answer({600, 400})}, 0, {600, 400}},
        {"AnswersOfTwoRequestsInOrder",
         {set({600, 400}), set({700, 400}), answer({600, 400}), answer({700, 400})},
         0,
         {700, 400}},
        {"OnlyTheLastOfTwoRequestsAnswered",
         {set({600, 400}), set({700, 400}), answer({700, 400})},
         0,
         {700, 400}},
        {"PlayersResize", {answer({640, 300})}, 1, {640, 300}},
        {"PlayersResizeReportedAgainByTheWindow",
         {answer({640, 300}), answer({640, 300})},
         1,
         {640, 300}},
        {"PlayersTwoResizes", {answer({640, 300}), answer({650, 300})}, 2, {650, 300}},
        {"ReplacedByAnotherSizeAndNotAskedAgain",
         {set({600, 400}), answer({610, 400}), set({600, 400})},
         1,
         {610, 400}},
        {"GrantedThenPutBackAndNotAskedAgain",
         {set({525, 668}), answer({525, 668}), answer(Start), set({525, 668})},
         1,
         Start},
        // A request whose answer never came is forgotten: a player's resize to that very size
        // later is the player's.
        {"LateAnswerOfAnOvertakenRequest",
         {set({600, 400}), set({700, 400}), wait(500), answer({600, 400}), answer({700, 400})},
         0,
         {700, 400}},
        {"PlayersResizeToALongUnansweredRequest",
         {set({600, 400}), set({700, 400}), wait(3000), answer({600, 400})},
         1,
         {600, 400}},

        // A maximize by the window manager, turned back into the start window.
        {"MaximizeWithNoLeftover", {maximize(), answer(Start)}, 1, Start},
        {"MaximizedGeometryDeliveredAfterTheUnmaximize",
         {maximize(), answer(Maximized), answer(Start)},
         1,
         Start},
        {"MaximizedGeometryDeliveredTwice",
         {maximize(), answer(Maximized), answer(Start), answer(Maximized), answer(Start)},
         1,
         Start},
        {"WidthRestoredFirst", {maximize(), answer(HalfRestored), answer(Start)}, 1, Start},
        {"HeightRestoredFirst", {maximize(), answer(WidthStillMaximized), answer(Start)}, 1, Start},
        {"PlayersResizeAfterTheLeftovers",
         {maximize(), answer(Maximized), answer(Start), answer(Dragged)},
         2,
         Dragged},
        {"AWindowManagerThatKeepsTheMaximizedSize",
         {maximize(), answer(Maximized), answer(Maximized), answer(Maximized), answer(Maximized)},
         2,
         Maximized},

        // The frame: the nominal one until the window manager's is known.
        {"RealFrameReplacesTheNominalOne", {frame(Openbox)}, 1, {892, 669}},
        {"RealFrameLikeTheNominalOne", {frame({4, 22, 4, 4})}, 0, Start},
        {"NoWindowManager", {frame({})}, 1, {894, 694}},
        // The outer size the program set holds; the client area follows the frame.
        {"FrameChangesAfterTheShow", {frame(Openbox), frame({2, 19, 2, 7})}, 2, {890, 668}},
        {"FrameChangesAfterAPlayersResize",
         {frame(Openbox), answer({700, 500}), frame({2, 19, 2, 7})},
         3,
         {700, 500}},
        {"SameFrameReportedAgain", {frame(Openbox), frame(Openbox)}, 1, {892, 669}},
        // openbox thins the frame of a window it is about to maximize and puts it back; after
        // the un-maximize it restores the client area asked for with the thin frame, and the
        // answer to the last request, taken while maximized, never comes: ask again.
        {"FrameThinnedBeforeAMaximize",
         {frame(Openbox), frame(ThinnedToMaximize), frame(Openbox), maximize(), answer({894, 675})},
         4,
         {892, 669}},
        // The answer to a size the program asked for after the un-maximize is no size of the
        // player's: the maximized geometry that comes after it is still a leftover.
        {"MaximizedGeometryAfterAnAnswerToTheProgram",
         {frame(Openbox), maximize(), answer(Maximized), frame(ThinnedToMaximize), frame(Openbox),
          answer({894, 675}), answer(Maximized)},
         4,
         {892, 669}},
        // The frame thinned and put back after the un-maximize: the size asked for with the thin
        // frame is granted, replaced by the program's, then restored once more.
        {"SizeAskedForAfterTheUnmaximizeRestoredLate",
         {frame(Openbox), maximize(), frame(ThinnedToMaximize), frame(Openbox), answer({894, 675}),
          answer({892, 669}), answer({894, 675})},
         4,
         {892, 669}},
    };
    // Leftovers are told by what they are, a player's resize by what it is: at any time.
    for (const auto& [name, ms] : {std::pair{"50ms", 50},
                                   {"300ms", 300},
                                   {"600ms", 600},
                                   {"1000ms", 1000},
                                   {"5000ms", 5000}}) {
        rows.push_back({std::string("WidthRestoredFirstAfter") + name,
                        {maximize(), wait(ms), answer(HalfRestored), answer(Start)},
                        1,
                        Start});
        rows.push_back({std::string("PlayersResizeAfter") + name,
                        {maximize(), wait(ms), answer(Dragged)},
                        2,
                        Dragged});
        rows.push_back({std::string("PlayersResizeAfterALeftoverAndAfter") + name,
                        {maximize(), answer(Maximized), wait(ms), answer(Dragged)},
                        2,
                        Dragged});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Sequences, Tracker, testing::ValuesIn(sequences()), caseName<Sequence>);

// A refusal holds while the window keeps the size put in its place, and ends when the window
// system changes the size itself.
TEST(ResizeTracker, ARefusalEndsWhenTheSizeChangesOtherwise) {
    qint64 now = 0;
    ResizeTracker tracker([&] { return now; }, NominalFrame);
    tracker.requested({525, 300}, {600, 300});
    tracker.answered({610, 300}, {525, 300}, WindowState::Normal);
    EXPECT_TRUE(tracker.isRefused({525, 300}, {610, 300}));
    EXPECT_FALSE(tracker.isRefused({530, 300}, {610, 300}));
    EXPECT_FALSE(tracker.isRefused({525, 300}, {600, 300}));
    tracker.answered({640, 300}, {525, 300}, WindowState::Normal);
    tracker.answered({610, 300}, {525, 300}, WindowState::Normal);
    EXPECT_FALSE(tracker.isRefused({525, 300}, {610, 300}));
}

// After an un-maximize, the frame moved back to the work area's corner is a leftover; the
// program's own place, or any place before an un-maximize, is not.
TEST(ResizeTracker, TellsTheMaximizedPositionByWhereItIs) {
    qint64 now = 0;
    ResizeTracker tracker([&] { return now; }, NominalFrame);
    EXPECT_FALSE(tracker.isLeftoverPosition({-1, -1}));
    tracker.unmaximized(WorkArea, Start);
    now = 5000;
    EXPECT_TRUE(tracker.isLeftoverPosition({-1, -1}));
    EXPECT_TRUE(tracker.isLeftoverPosition({0, 0}));
    EXPECT_FALSE(tracker.isLeftoverPosition({65, 25}));
}

// A minimized or maximized window's sizes are no leftovers of an earlier un-maximize.
TEST(ResizeTracker, LeftoversOnlyForTheNormalWindow) {
    qint64 now = 0;
    ResizeTracker tracker([&] { return now; }, NominalFrame);
    tracker.unmaximized(WorkArea, Start);
    EXPECT_EQ(tracker.answered(Maximized, Start, WindowState::Maximized),
              ResizeTracker::Answer::Report);
}

} // namespace
