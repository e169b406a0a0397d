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
        Replaced,    // another size than the one asked for: the last request is refused
        Unrequested, // nothing was asked: the player or the window manager resized
    };

    void requested(QSize size);
    Answer answered(QSize size);
    // Whether asking for this size again, at this real size, would only be refused again.
    bool isRefused(QSize request, QSize current) const;
    void forgetRequests() { m_pending.clear(); }

private:
    struct Refusal {
        QSize request;
        QSize actual;
    };
    std::vector<QSize> m_pending;
    std::optional<Refusal> m_refusal;
};

} // namespace forms
