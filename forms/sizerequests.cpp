#include "sizerequests.h"

#include <algorithm>

namespace forms {

namespace {
// Answers go missing (a size equal to the current one is not always confirmed), so the list
// is kept short rather than exact.
constexpr std::size_t maxPending = 8;
} // namespace

void SizeRequests::requested(QSize size, QSize from) {
    if (m_pending.size() == maxPending)
        m_pending.erase(m_pending.begin());
    m_pending.push_back({size, from});
}

SizeRequests::Answer SizeRequests::answered(QSize size) {
    if (m_pending.empty()) {
        // A window manager that grants a size and puts the old one back at once refuses it
        // as surely as one that answers with another size.
        if (m_lastGranted && m_lastGranted->from == size) {
            m_refusal = Refusal{m_lastGranted->size, size};
            m_lastGranted.reset();
            return Answer::Replaced;
        }
        m_lastGranted.reset();
        if (m_refusal && m_refusal->actual != size)
            m_refusal.reset();
        return Answer::Unrequested;
    }
    const Request last = m_pending.back();
    if (size == last.size) {
        m_pending.clear();
        m_refusal.reset();
        m_lastGranted = last;
        return Answer::Granted;
    }
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [&](const Request& r) { return r.size == size; });
    if (found != m_pending.end()) {
        m_pending.erase(m_pending.begin(), found + 1);
        return Answer::Superseded;
    }
    m_refusal = Refusal{last.size, size};
    m_pending.clear();
    m_lastGranted.reset();
    return Answer::Replaced;
}

bool SizeRequests::isRefused(QSize request, QSize current) const {
    return m_refusal && m_refusal->request == request && m_refusal->actual == current;
}

} // namespace forms
