#include "sizerequests.h"

#include <algorithm>

namespace forms {

namespace {
// Answers go missing (a size equal to the current one is not always confirmed), so the list
// is kept short rather than exact.
constexpr std::size_t maxPending = 8;
} // namespace

void SizeRequests::requested(QSize size) {
    if (m_pending.size() == maxPending)
        m_pending.erase(m_pending.begin());
    m_pending.push_back(size);
}

SizeRequests::Answer SizeRequests::answered(QSize size) {
    if (m_pending.empty()) {
        if (m_refusal && m_refusal->actual != size)
            m_refusal.reset();
        return Answer::Unrequested;
    }
    if (size == m_pending.back()) {
        m_pending.clear();
        m_refusal.reset();
        return Answer::Granted;
    }
    const auto found = std::find(m_pending.begin(), m_pending.end(), size);
    if (found != m_pending.end()) {
        m_pending.erase(m_pending.begin(), found + 1);
        return Answer::Superseded;
    }
    m_refusal = Refusal{m_pending.back(), size};
    m_pending.clear();
    return Answer::Replaced;
}

bool SizeRequests::isRefused(QSize request, QSize current) const {
    return m_refusal && m_refusal->request == request && m_refusal->actual == current;
}

} // namespace forms
