#pragma once
// What the window system made of the sizes asked of it. Qt assumes a requested size at once;
// the window system answers later, and a window manager may put another size in its place.
// Knowing which answer is which lets the form report real changes only and stop asking again
// for a size that was just refused.

#include <QSize>

#include <optional>
#include <vector>

namespace forms {

class SizeRequests {
public:
    enum class Answer {
        Granted,     // the last size asked for
        Superseded,  // an earlier request, with a later one still to come
        Replaced,    // another size than the one asked for, or at once the size before it:
                     // the last request is refused
        Unrequested, // nothing was asked: the player or the window manager resized
    };

    void requested(QSize size, QSize from);
    Answer answered(QSize size);
    // Whether asking for this size again, at this real size, would only be refused again.
    bool isRefused(QSize request, QSize current) const;

private:
    struct Refusal {
        QSize request;
        QSize actual;
    };
    struct Request {
        QSize size;
        QSize from;
    };
    std::vector<Request> m_pending;
    std::optional<Request> m_lastGranted; // until the window system changes the size itself
    std::optional<Refusal> m_refusal;
};

} // namespace forms
