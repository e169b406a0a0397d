#include "forms/resizetracker.h"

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

ResizeTracker::ResizeTracker(Clock clock, QSize nominalFrame)
    : m_clock(std::move(clock)), m_nominalFrame(nominalFrame) {}

void ResizeTracker::requested(QSize size, QSize from) {
    m_pending.push_back({size, from, m_clock()});
    // A window manager on its way back from maximized may restore any size it was asked for on
    // the way, even one it has granted and replaced since.
    if (m_unmaximize)
        m_unmaximize->restored.push_back(size);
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
    const QSize filled = m_unmaximize->workArea.size() - frameSize();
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
    const QSize borders = frameSize();
    return std::abs(offset.x()) <= borders.width() && std::abs(offset.y()) <= borders.height();
}

bool ResizeTracker::isRefused(QSize request, QSize current) const {
    return m_refusal && m_refusal->request == request && m_refusal->actual == current;
}

bool ResizeTracker::frameReported(QMargins frame) {
    if (m_frame == frame)
        return false;
    m_frame = frame;
    return true;
}

QSize ResizeTracker::frameSize() const {
    if (!m_frame)
        return m_nominalFrame;
    return {m_frame->left() + m_frame->right(), m_frame->top() + m_frame->bottom()};
}

bool ResizeTracker::needsReport(QSize client, WindowState state) {
    const Reported now{client, frameSize(), state};
    if (m_reported == now)
        return false;
    m_reported = now;
    return true;
}

} // namespace forms
