#pragma once
// What the program asked of the window system against what the window system answers, kept
// apart from any widget so that each decision can be tested as a sequence of events.
//
// Qt assumes a requested size at once; the window system answers later, and may put another
// size in its place. The tracker tells apart, for each answer: the echo of the program's own
// request (nothing to raise), an answer to an earlier request that a later one overtook (wait
// for the later one), what the window system had queued for a window the program has just
// turned back from maximized (ask for the program's size again), and a size nobody asked for
// (raise Resize, once). It also keeps the window manager's frame, once known, and what was last
// reported, so that each distinct size, frame and state is reported exactly once.
//
// Sizes are the client area in logical pixels. The clock (monotonic milliseconds) only bounds
// how long a request may wait for its answer: no decision between a player's resize and the
// window system's leftovers depends on when an answer comes.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };

class ResizeTracker {
public:
    using Clock = std::function<qint64()>;

    enum class Answer {
        Report,    // raise Resize if size, frame or state differ from what was last reported
        Overtaken, // an earlier request's answer; the answer to the last one is on its way
        Leftover,  // queued for the maximized window: ask for the program's size again
    };

    // nominalFrame: the frame's total width and height assumed until the real one is known.
    ResizeTracker(Clock clock, QSize nominalFrame);

    // The program asks for this client size; the window has `from`.
    void requested(QSize size, QSize from);
    // The program turned the maximized window back into a normal one. `workArea` is the screen's
    // area for windows, `restored` the size the window system keeps for the normal window (or
    // any size asked for and not answered yet). What
    // an earlier un-maximize left queued may still come: it is kept until the window system
    // answers with a size of the player's.
    void unmaximized(QRect workArea, QSize restored);
    // The window system reports this client size. `wanted` is the size the program wants
    // (empty when it never set one), `state` the window's state.
    Answer answered(QSize size, QSize wanted, WindowState state);
    // Whether the window system moved the window's frame to where it had it maximized: the
    // program's position must be asked for again.
    bool isLeftoverPosition(QPoint frame) const;
    // Whether asking for this size again, at this real size, would only be refused again.
    bool isRefused(QSize request, QSize current) const;

    // The frame the window system reports around the client area. Returns true when it differs
    // from the one known (the first one always does): the program's outer sizes must then be
    // asked for again with it.
    bool frameReported(QMargins frame);
    std::optional<QMargins> frame() const { return m_frame; }

    // Whether Resize must be raised for the window as it is now; true once per distinct size,
    // frame and state.
    bool needsReport(QSize client, WindowState state);

private:
    struct Request {
        QSize size;
        QSize from;
        qint64 at;
    };
    struct Refusal {
        QSize request;
        QSize actual;
    };
    struct Unmaximize {
        QRect workArea;
        std::vector<QSize> restored;
        std::vector<QSize> putBack; // each leftover answered, once per time it was put back
    };
    struct Reported {
        QSize client;
        QSize frame;
        WindowState state;
        friend bool operator==(const Reported&, const Reported&) = default;
    };

    bool isLeftover(QSize size, QSize wanted) const;
    Answer answerToRequests(QSize size);
    QSize frameSize() const;

    Clock m_clock;
    QSize m_nominalFrame;
    std::vector<Request> m_pending;
    std::optional<Request> m_lastGranted; // until the window system changes the size itself
    std::optional<Refusal> m_refusal;
    std::optional<Unmaximize> m_unmaximize;
    std::optional<QMargins> m_frame;
    std::optional<Reported> m_reported;
};

} // namespace forms
