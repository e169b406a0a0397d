#pragma once
// How many quotes and dialogue lines the quiz has, and how the lines fall into quotes: the shape
// the window's layout is drawn for, which the content must keep (the store generator refuses
// content of another shape).

#include <array>
#include <cstddef>
#include <numeric>

namespace mervane {

inline constexpr int QuoteCount = 30;

// Dialogue lines per quote, quote 1 first: quote 3 has five, 7 and 15 four, 26 three, 2 and 8
// two, every other quote one. A quote's lines have consecutive numbers, and quotes follow each
// other in order.
inline constexpr std::array<int, QuoteCount> LinesPerQuote{
    1, 2, 5, 1, 1, 1, 4, 2, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1};

inline constexpr int LineCount = std::accumulate(LinesPerQuote.begin(), LinesPerQuote.end(), 0);

// The quote that dialogue line l (1..LineCount) belongs to; 0 outside that range.
constexpr int quoteOfLine(int line) {
    int last = 0;
    for (int q = 1; q <= QuoteCount; ++q) {
        last += LinesPerQuote[static_cast<std::size_t>(q - 1)];
        if (line >= 1 && line <= last)
            return q;
    }
    return 0;
}

} // namespace mervane
