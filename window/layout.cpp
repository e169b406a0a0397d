#include "window/layout.h"

#include "engine/numeric.h"

namespace mervane::window {

const LineQuoteTable& LineQuote() {
    static constexpr LineQuoteTable table = [] {
        LineQuoteTable t{};
        for (int l = 1; l <= LineCount; ++l)
            t[static_cast<size_t>(l)] = static_cast<qint16>(quoteOfLine(l));
        return t;
    }();
    return table;
}

namespace {

// The frame: header strip, viewport and scroll bar follow the outer size by fixed offsets.
void placeFrame(Layout& out, float W, float H) {
    out.zoneT1Width = W - 120 - 120 - 90;
    out.zoneP1Width = W - 255 - 120 - 120 - 90;
    out.zoneP1Height = H - ZoneP1Top - 120 - 360;
}

// A quote's band is closed once its last line is known: the frame and the verdict box take the
// band's height, the field and the verdict caption are centred in them.
void closeQuote(QuotePlaces& quote, qint16 blockHeight) {
    quote.cadrePHeight = add16(blockHeight, 90);
    quote.cadreTHeight = quote.cadrePHeight;
    quote.txtTop = (quote.cadreTHeight - TxtHeight) / 2 + quote.cadreTTop + 15;
    quote.cadreRHeight = quote.cadrePHeight - 30;
    quote.retourTop = (quote.cadreRHeight - RetourHeight) / 2 + quote.cadreRTop + 15;
}

// A quote opens at its first line: the band starts 30 below the previous one.
void openQuote(QuotePlaces& quote, const QuotePlaces* previous, float V) {
    quote.cadrePTop = previous ? previous->cadrePTop + previous->cadrePHeight + 30 : FirstBandTop;
    quote.noTop = quote.cadrePTop + NoBelowBand;
    quote.cadrePWidth = V - CadrePWidthFromRight;
    quote.cadreTLeft = V - CadreTFromRight;
    quote.cadreTTop = quote.cadrePTop;
    quote.txtLeft = V - TxtFromRight;
    quote.cadreRLeft = V - CadreRFromRight;
    quote.cadreRTop = quote.cadrePTop + CadreRBelowBand;
    quote.retourLeft = V - RetourFromRight;
}

} // namespace

Layout computeLayout(float W, float H, const LineHeightFn& lineHeight) {
    Layout out;
    const LineQuoteTable& lineQuote = LineQuote();
    qint16 blockHeight = 0;

    placeFrame(out, W, H);
    const float V = out.zoneP1Width;

    for (size_t i = 1; i <= LineCount + 1; ++i) {
        const int q = lineQuote[i];
        const int p = lineQuote[i - 1];
        if (i > 1 && q != p) {
            closeQuote(out.quotes[static_cast<size_t>(p)], blockHeight);
            blockHeight = 0;
        }
        if (i == LineCount + 1)
            break;

        LinePlaces& line = out.lines[i];
        line.pfxWidth = V - PfxWidthFromRight;
        line.pfxHeight = lineHeight(static_cast<int>(i), line.pfxWidth);
        if (i == 1) {
            line.pfxTop = 90;
        } else {
            const LinePlaces& above = out.lines[i - 1];
            line.pfxTop = above.pfxTop + above.pfxHeight + 30;
        }
        line.trtTop = line.pfxTop;
        // The 120 by which a quote's first line is pushed down stays out of the block height.
        const float block = blockHeight + line.pfxHeight + 30;
        blockHeight = toInt16(block);

        if (q != p) {
            const QuotePlaces* previous = i > 1 ? &out.quotes[static_cast<size_t>(p)] : nullptr;
            openQuote(out.quotes[static_cast<size_t>(q)], previous, V);
            line.pfxTop = line.pfxTop + 120;
            line.trtTop = line.pfxTop;
        }
    }

    const QuotePlaces& last = out.quotes[QuoteCount];
    out.zoneP2Height = last.cadreTTop + last.cadreTHeight + 90;
    out.vScrollLeft = ZoneP1Left + out.zoneP1Width;
    out.vScrollHeight = out.zoneP1Height;
    out.vScrollLargeChange = toInt16(out.zoneP1Height);
    out.vScrollMax = toInt16(out.zoneP2Height - out.zoneP1Height);
    return out;
}

} // namespace mervane::window
