#pragma once
// Every decision about the window's size, position and Resize events, kept apart from any widget
// so that each can be tested as a sequence of events: the program's assignments and the window
// system's answers go in, the commands come out (ask for a size, ask for the position again,
// raise Resize), which the form only carries out.
//
// Qt assumes a requested size at once; the window system answers later, and may put another
// size in its place. The tracker tells apart, for each answer: the echo of the program's own
// request (nothing to raise), an answer to an earlier request that a later one overtook (wait
// for the later one), what the window system had queued for a window the program has just
// turned back from maximized (ask for the program's size and place again), and a size nobody
// asked for (raise Resize, once). A size the window system refused is not asked for again while
// the window keeps the size put in its place, and a side the player or the window manager
// changed is forgotten, so that setting the other side alone does not bring it back. It keeps
// the window manager's frame, once known, and what was last reported, so that each distinct
// size, frame and state is reported exactly once.
//
// The program's sizes are outer sizes in twips; the window's are its client area in logical
// pixels. The clock (monotonic milliseconds) only bounds how long a request may wait for its
// answer: no decision between a player's resize and the window system's leftovers depends on
// when an answer comes.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

namespace forms {

enum class WindowState { Normal, Minimized, Maximized };

class ResizeTracker {
public:
    using Clock = std::function<qint64()>;

    // The window as it is when an event comes.
    struct Window {
        QSize client;
        WindowState state = WindowState::Normal;
        bool shown = true;
    };

    // What the form carries out, in this order.
    struct Commands {
        std::optional<QSize> askSize; // the client size to ask for
        bool askPosition = false;     // ask for the program's position again
        bool raiseResize = false;
    };

    // nominalFrame: the frame's total width and height in twips, assumed until the real one is
    // known.
    ResizeTracker(Clock clock, double dpi, QSizeF nominalFrame);

    // The program's assignments of the outer width and height.
    Commands setWidth(float twips, const Window& now);
    Commands setHeight(float twips, const Window& now);
    // The program set the state and the window has it; before, it was `from`. `workArea` is
    // the screen's area for windows, `restored` the size Qt kept for the normal window.
    Commands stateSet(WindowState from, const Window& now, QRect workArea, QSize restored);

    // The window system's answers. `frame`, where given, is the frame the window system reports
    // around the client area now (none offscreen, or before the window is exposed).
    Commands resized(const Window& now, bool spontaneous, std::optional<QMargins> frame);
    Commands moved(QPoint framePosition, const Window& now, std::optional<QMargins> frame);
    Commands frameSeen(const Window& now, std::optional<QMargins> frame);
    // The frame the window system will give the window, named before the window shows (on
    // Windows it follows from the window's style). Before the program has been told of any size
    // it is the frame from the start, and nothing is raised; after, it is a change of frame like
    // any other.
    Commands frameKnown(const Window& now, std::optional<QMargins> frame);
    Commands stateChanged(const Window& now);

    // The outer size in twips: the value the program set, as long as the window really has the
    // size it rounds to.
    float outerWidth(int clientWidth) const;
    float outerHeight(int clientHeight) const;
    std::optional<QMargins> frame() const { return m_frame; }

private:
    enum class Answer { Report, Overtaken, Leftover };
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

    Commands sizeSet(const Window& now);
    void askWanted(const Window& now, Commands& commands);
    void report(const Window& now, Commands& commands);
    void checkFrame(const Window& now, std::optional<QMargins> frame, Commands& commands);
    void forgetOverridden(QSize client);
    QSize wantedSize(QSize client) const;
    int clientPixels(float outer, double frame) const;
    QSizeF frameTwips() const;
    QSize framePixels() const;

    void unmaximized(QRect workArea, QSize restored);
    Answer answered(QSize size, QSize wanted, WindowState state);
    Answer answerToRequests(QSize size);
    bool isLeftover(QSize size, QSize wanted) const;
    bool isLeftoverPosition(QPoint frame) const;
    bool isRefused(QSize request, QSize current) const;

    Clock m_clock;
    double m_dpi;
    QSizeF m_nominalFrame;
    // What the program last set, in twips; empty until it sets it, or once the window system
    // replaced it.
    std::optional<float> m_width;
    std::optional<float> m_height;
    std::vector<Request> m_pending;
    std::optional<Request> m_lastGranted; // until the window system changes the size itself
    std::optional<Refusal> m_refusal;
    std::optional<Unmaximize> m_unmaximize;
    std::optional<QMargins> m_frame;
    std::optional<Reported> m_reported;
};

} // namespace forms
