#pragma once
// What the tests of the layout computed alone and of the real window share: the frame and the
// horizontal places at the start size and at the smallest size, in twips as the sizing rules give
// them, and the lines of each quote.

#include "window/layout.h"

#include <QtGlobal>

#include <ostream>
#include <vector>

namespace mervane::window::testing {

struct FrameCase {
    const char* name;
    float W, H; // the window's outer size
    // ZoneT1 is W - 330 wide; ZoneP1, the viewport, W - 585 by H - 1320; the scroll bar stands
    // against the viewport's right edge, as tall as it, and pages by its height.
    float zoneT1Width, zoneP1Width, zoneP1Height;
    float vScrollLeft;
    qint16 largeChange;
    // At viewport width V: Pfx V - 4260 wide, CadreP V - 4085 wide; the lefts of CadreT, Txt,
    // CadreR and Retour at V - 3600, V - 3585, V - 1155 and V - 1140.
    float pfxWidth, cadrePWidth, cadreTLeft, txtLeft, cadreRLeft, retourLeft;
};

inline void PrintTo(const FrameCase& row, std::ostream* out) {
    *out << row.name;
}

inline constexpr FrameCase FrameCases[] = {
    {"Start", 13410, 10410, 13080, 12825, 9090, 12945, 9090, 8565, 8740, 9225, 9240, 11670, 11685},
    {"Smallest", 7000, 1890, 6670, 6415, 570, 6535, 570, 2155, 2330, 2815, 2830, 5260, 5275},
};

// The lines of a quote, in order, read from the line-to-quote table.
inline std::vector<int> linesOf(int quote) {
    std::vector<int> lines;
    for (int l = 1; l <= LineCount; ++l)
        if (LineQuote()[static_cast<size_t>(l)] == quote)
            lines.push_back(l);
    return lines;
}

} // namespace mervane::window::testing
