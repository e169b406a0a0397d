#pragma once
// A control array indexed as the window's handlers index it: quotes 1 to 30, lines 1 to 44 (or
// from 0 where an array starts there).

#include <cassert>
#include <memory>
#include <vector>

namespace forms {

template <class T> class ControlArray {
public:
    explicit ControlArray(int lowerBound = 1) : m_lower(lowerBound) {}

    template <class... Args> T& add(Args&&... args) {
        m_items.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *m_items.back();
    }
    T& operator()(int index) const {
        assert(index >= m_lower && index < m_lower + count());
        return *m_items[static_cast<size_t>(index - m_lower)];
    }
    int lowerBound() const { return m_lower; }
    int upperBound() const { return m_lower + count() - 1; }
    int count() const { return static_cast<int>(m_items.size()); }

private:
    int m_lower;
    std::vector<std::unique_ptr<T>> m_items;
};

} // namespace forms
