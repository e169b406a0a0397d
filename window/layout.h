#pragma once
// The quote layout as a pure computation: the window's outer size and the height of each wrapped
// dialogue line in, every place and size of the frame and of the quote list out, in twips. No
// widget is touched here, so the figures can be checked without a window.

#include "engine/quizshape.h"

#include <QtGlobal>

#include <array>
#include <functional>

namespace mervane::window {

// LineQuote(l): the quote that dialogue line l belongs to (quoteOfLine); entries 0 and
// LineCount + 1 are 0 (no quote), so the line loop can see where the first quote starts and where
// the last one ends.
using LineQuoteTable = std::array<qint16, LineCount + 2>;
const LineQuoteTable& LineQuote();

// Design values the layout reads and never changes.
inline constexpr float ZoneP1Left = 120;
inline constexpr float ZoneP1Top = 840;
inline constexpr float FirstBandTop = 150; // CadreP(1): every other vertical place follows it
inline constexpr float TxtHeight = 225;
inline constexpr float RetourHeight = 225;
inline constexpr float ZoneP1DesignWidth = 12825;

// A quote's places across the list, back from the viewport's right edge (its width V), and down
// from the top of its band CadreP(q). At V = ZoneP1DesignWidth they are the design places.
inline constexpr float PfxWidthFromRight = 4260;    // Pfx(l) width = V - 4260
inline constexpr float CadrePWidthFromRight = 4085; // CadreP(q) width = V - 4085
inline constexpr float CadreTFromRight = 3600;      // CadreT(q) left = V - 3600
inline constexpr float TxtFromRight = 3585;         // Txt(q) left = V - 3585
inline constexpr float CadreRFromRight = 1155;      // CadreR(q) left = V - 1155
inline constexpr float RetourFromRight = 1140;      // Retour(q) left = V - 1140
inline constexpr float NoBelowBand = 60;            // No(q) top = CadreP(q) top + 60
inline constexpr float CadreRBelowBand = 15;        // CadreR(q) top = CadreP(q) top + 15

struct QuotePlaces {
    float cadrePTop = 0;
    float cadrePHeight = 0;
    float cadrePWidth = 0;
    float noTop = 0;
    float cadreTLeft = 0;
    float cadreTTop = 0;
    float cadreTHeight = 0;
    float txtLeft = 0;
    float txtTop = 0;
    float cadreRLeft = 0;
    float cadreRTop = 0;
    float cadreRHeight = 0;
    float retourLeft = 0;
    float retourTop = 0;
};

struct LinePlaces {
    float pfxWidth = 0;
    float pfxTop = 0;
    float pfxHeight = 0; // as measured at pfxWidth
    float trtTop = 0;
};

struct Layout {
    float zoneT1Width = 0;
    float zoneP1Width = 0;
    float zoneP1Height = 0;
    float zoneP2Height = 0;
    float vScrollLeft = 0;
    float vScrollHeight = 0;
    qint16 vScrollLargeChange = 0;
    qint16 vScrollMax = 0;
    std::array<QuotePlaces, QuoteCount + 1> quotes{}; // 1-based, [0] unused
    std::array<LinePlaces, LineCount + 1> lines{};    // 1-based, [0] unused

    const QuotePlaces& quote(int q) const { return quotes[static_cast<size_t>(q)]; }
    const LinePlaces& line(int l) const { return lines[static_cast<size_t>(l)]; }
};

// Height of dialogue line l (1..44) wrapped at width twips. Called once per line, in line order,
// so a caller may set the label's width and read back the height it takes.
using LineHeightFn = std::function<float(int line, float width)>;

// W and H are the window's outer width and height. The three 16-bit figures (a quote's block
// height, the large change and the maximum) saturate at -32768..32767 instead of overflowing.
Layout computeLayout(float W, float H, const LineHeightFn& lineHeight);

} // namespace mervane::window
