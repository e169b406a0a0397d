#include "forms/resizetracker.h"

#include "forms/twips.h"

#include <algorithm>
#include <cstdlib>

namespace forms {

namespace {

// A request still unanswered after this long was dropped by the window system (a size equal to
// the one it has is not always confirmed); forgetting it keeps a player's resize to that very
// size from being taken for its late answer.
constexpr qint64 AnswerTimeout = 2000; // ms

// The window system may deliver what it had queued for the maximized window more than once (a
// window manager answers each of the program's requests with it); a size put back this many
// times is the window manager's own choice, and stands.
constexpr long MaxPutBacks = 3;

} // namespace

ResizeTracker::ResizeTracker(Clock clock, double dpi, QSizeF nominalFrame)
    : m_clock(std::move(clock)), m_dpi(dpi), m_nominalFrame(nominalFrame) {}

ResizeTracker::Commands ResizeTracker::setWidth(float twips, const Window& now) {
    m_width = twips;
    return sizeSet(now);
}

ResizeTracker::Commands ResizeTracker::setHeight(float twips, const Window& now) {
    m_height = twips;
    return sizeSet(now);
}

ResizeTracker::Commands ResizeTracker::sizeSet(const Window& now) {
    Commands commands;
    askWanted(now, commands);
    report(now, commands);
    return commands;
}

ResizeTracker::Commands ResizeTracker::stateSet(WindowState from, const Window& now, QRect workArea,
                                                QSize restored) {
    Commands commands;
    if (now.shown && from == WindowState::Maximized && now.state == WindowState::Normal)
        unmaximized(workArea, restored);
    askWanted(now, commands);
    report(now, commands);
    return commands;
}

ResizeTracker::Commands ResizeTracker::resized(const Window& now, bool spontaneous,
                                               std::optional<QMargins> frame) {
    Commands commands;
    if (spontaneous) {
        // Each size the widget takes from the window system is answered once: Qt may hand the
        // widget a later size than the one the window saw first, and a size the widget never
        // took must not count as put back.
        switch (answered(now.client, wantedSize(now.client), now.state)) {
        case Answer::Leftover:
            askWanted(now, commands);
            commands.askPosition = true;
            return commands;
        case Answer::Overtaken:
            return commands; // a later answer brings the size last asked for
        case Answer::Report:
            break;
        }
    }
    forgetOverridden(now.client);
    if (spontaneous)
        checkFrame(now, frame, commands);
    report(now, commands);
    return commands;
}

// The window system's leftovers move the window to where it was maximized, too.
ResizeTracker::Commands ResizeTracker::moved(QPoint framePosition, const Window& now,
                                             std::optional<QMargins> frame) {
    Commands commands;
    commands.askPosition = isLeftoverPosition(framePosition);
    checkFrame(now, frame, commands);
    return commands;
}

ResizeTracker::Commands ResizeTracker::frameSeen(const Window& now, std::optional<QMargins> frame) {
    Commands commands;
    checkFrame(now, frame, commands);
    return commands;
}

ResizeTracker::Commands ResizeTracker::frameKnown(const Window& now,
                                                  std::optional<QMargins> frame) {
    Commands commands;
    if (m_reported) {
        checkFrame(now, frame, commands);
    } else if (frame && now.state == WindowState::Normal) {
        m_frame = frame; // nothing set yet, so nothing the program knows changes
    }
    return commands;
}

ResizeTracker::Commands ResizeTracker::stateChanged(const Window& now) {
    Commands commands;
    report(now, commands);
    return commands;
}

// The size the program set, unless the window has it already or the window system has just
// refused it; a window that is not normal keeps it for its return to the normal state.
void ResizeTracker::askWanted(const Window& now, Commands& commands) {
    if (now.state != WindowState::Normal)
        return;
    const QSize wanted = wantedSize(now.client);
    if (wanted == now.client || isRefused(wanted, now.client))
        return;
    if (now.shown)
        m_pending.push_back({wanted, now.client, m_clock()});
    // A window manager on its way back from maximized may restore any size it was asked for on
    // the way, even one it has granted and replaced since.
    if (now.shown && m_unmaximize)
        m_unmaximize->restored.push_back(wanted);
    commands.askSize = wanted;
}

// Resize once per distinct size, frame and state; a size asked for is the window's at once.
void ResizeTracker::report(const Window& now, Commands& commands) {
    const Reported reported{commands.askSize.value_or(now.client), framePixels(), now.state};
    if (m_reported == reported)
        return;
    m_reported = reported;
    commands.raiseResize = true;
}

// The window manager's frame, read once the window is shown and again whenever the window
// system moves the window or the window manager changes it (another theme or window manager).
// The outer sizes the program set hold whatever the frame: the first frame known replaces the
// nominal one, and at each change of frame the client area follows. A window manager that thins
// the frame of a window it is about to maximize (openbox) thus changes nothing the program set,
// only what the window system is asked for. A maximized window may lose its borders for the
// moment: its frame is not taken.
void ResizeTracker::checkFrame(const Window& now, std::optional<QMargins> frame,
                               Commands& commands) {
    if (!frame || now.state != WindowState::Normal || m_frame == frame)
        return;
    m_frame = frame;
    askWanted(now, commands);
    commands.askPosition = true;
    report(now, commands);
}

// The player or the window manager gave the window a size the program did not ask for: a later
// assignment of only the width (or only the height) must not bring back the other side as the
// program last set it.
void ResizeTracker::forgetOverridden(QSize client) {
    const QSizeF f = frameTwips();
    if (m_width && clientPixels(*m_width, f.width()) != client.width())
        m_width.reset();
    if (m_height && clientPixels(*m_height, f.height()) != client.height())
        m_height.reset();
}

QSize ResizeTracker::wantedSize(QSize client) const {
    const QSizeF f = frameTwips();
    return {m_width ? clientPixels(*m_width, f.width()) : client.width(),
            m_height ? clientPixels(*m_height, f.height()) : client.height()};
}

int ResizeTracker::clientPixels(float outer, double frame) const {
    return std::max(1, toPixels(outer - frame, m_dpi));
}

float ResizeTracker::outerWidth(int clientWidth) const {
    const double frame = frameTwips().width();
    if (m_width && clientPixels(*m_width, frame) == clientWidth)
        return *m_width;
    return static_cast<float>(toTwips(clientWidth, m_dpi) + frame);
}

float ResizeTracker::outerHeight(int clientHeight) const {
    const double frame = frameTwips().height();
    if (m_height && clientPixels(*m_height, frame) == clientHeight)
        return *m_height;
    return static_cast<float>(toTwips(clientHeight, m_dpi) + frame);
}

QSizeF ResizeTracker::frameTwips() const {
    if (!m_frame)
        return m_nominalFrame;
    return {toTwips(m_frame->left() + m_frame->right(), m_dpi),
            toTwips(m_frame->top() + m_frame->bottom(), m_dpi)};
}

QSize ResizeTracker::framePixels() const {
    if (!m_frame)
        return {toPixels(m_nominalFrame.width(), m_dpi), toPixels(m_nominalFrame.height(), m_dpi)};
    return {m_frame->left() + m_frame->right(), m_frame->top() + m_frame->bottom()};
}

void ResizeTracker::unmaximized(QRect workArea, QSize restored) {
    if (!m_unmaximize)
        m_unmaximize = Unmaximize{workArea, {}, {}};
    m_unmaximize->workArea = workArea;
    m_unmaximize->restored.push_back(restored);
    // The window manager restores the geometry it had when it maximized: that may be any size
    // the program asked for before and whose answer had not come (openbox thins the frame of a
    // window it is about to maximize, and the client area asked for with that frame may be the
    // one it keeps).
    for (const Request& r : m_pending)
        m_unmaximize->restored.push_back(r.size);
}

// What a window manager delivers on the way back from maximized: the maximized geometry, the
// geometry it restores, and one side restored before the other (openbox restores the width
// first). Each side is either the maximized window's, which fills the work area less at most
// the normal frame (a maximized window may lose its borders), or the restored window's or the
// program's; a player's drag gives other sizes.
bool ResizeTracker::isLeftover(QSize size, QSize wanted) const {
    if (!m_unmaximize || size == wanted)
        return false;
    const QSize filled = m_unmaximize->workArea.size() - framePixels();
    const std::vector<QSize>& restored = m_unmaximize->restored;
    const bool restoredWidth = std::any_of(restored.begin(), restored.end(),
                                           [&](QSize r) { return r.width() == size.width(); });
    const bool restoredHeight = std::any_of(restored.begin(), restored.end(),
                                            [&](QSize r) { return r.height() == size.height(); });
    return (size.width() >= filled.width() || size.width() == wanted.width() || restoredWidth) &&
           (size.height() >= filled.height() || size.height() == wanted.height() || restoredHeight);
}

ResizeTracker::Answer ResizeTracker::answered(QSize size, QSize wanted, WindowState state) {
    const qint64 now = m_clock();
    std::erase_if(m_pending, [now](const Request& r) { return now - r.at > AnswerTimeout; });

    if (state == WindowState::Normal && isLeftover(size, wanted)) {
        auto& putBack = m_unmaximize->putBack;
        if (std::count(putBack.begin(), putBack.end(), size) < MaxPutBacks) {
            putBack.push_back(size);
            return Answer::Leftover;
        }
        m_unmaximize.reset(); // the window manager insists
    } else if (size != wanted) {
        // Not what the window system had queued: from here on the player or the window
        // manager decides. The program's own size may still be followed by leftovers.
        m_unmaximize.reset();
    }
    return answerToRequests(size);
}

ResizeTracker::Answer ResizeTracker::answerToRequests(QSize size) {
    if (m_pending.empty()) {
        // A window manager that grants a size and puts the old one back at once refuses it
        // as surely as one that answers with another size.
        if (m_lastGranted && m_lastGranted->from == size) {
            m_refusal = Refusal{m_lastGranted->size, size};
            m_lastGranted.reset();
            return Answer::Report;
        }
        m_lastGranted.reset();
        if (m_refusal && m_refusal->actual != size)
            m_refusal.reset();
        return Answer::Report;
    }
    const Request last = m_pending.back();
    if (size == last.size) {
        m_pending.clear();
        m_refusal.reset();
        m_lastGranted = last;
        return Answer::Report; // the program's own size: reported already when it was set
    }
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [&](const Request& r) { return r.size == size; });
    if (found != m_pending.end()) {
        m_pending.erase(m_pending.begin(), found + 1);
        return Answer::Overtaken;
    }
    m_refusal = Refusal{last.size, size};
    m_pending.clear();
    m_lastGranted.reset();
    return Answer::Report;
}

// A maximized window's frame lies at the work area's corner, or up to its borders beyond it.
bool ResizeTracker::isLeftoverPosition(QPoint frame) const {
    if (!m_unmaximize)
        return false;
    const QPoint offset = frame - m_unmaximize->workArea.topLeft();
    const QSize borders = framePixels();
    return std::abs(offset.x()) <= borders.width() && std::abs(offset.y()) <= borders.height();
}

bool ResizeTracker::isRefused(QSize request, QSize current) const {
    return m_refusal && m_refusal->request == request && m_refusal->actual == current;
}

} // namespace forms
