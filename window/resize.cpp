// Form_Resize: the window's state and size limits, then the layout for the size it ends with.
#include "window/frmtalbry.h"

#include "window/layout.h"

namespace mervane::window {

void FrmTalbry::Form_Resize() {
    // Every assignment of state, width or height below may run this handler to its end before it
    // returns; each run reads the sizes afresh, so the last one to finish lays out the final size.
    if (windowState() == forms::WindowState::Maximized) {
        setWindowState(forms::WindowState::Normal);
        setHeight(StartHeight);
        setWidth(MaxWidth);
        if (height() > screenHeight())
            setHeight(screenHeight() - 360);
        if (width() > screenWidth())
            setWidth(screenWidth());
        setLeft((screenWidth() - width()) / 2);
        setTop((screenHeight() - height()) / 2 - 180);
    }

    if (windowState() == forms::WindowState::Minimized)
        return;

    // Made even when the width already is MaxWidth; an unchanged size raises no further resize.
    if (width() >= MaxWidth)
        setWidth(MaxWidth);
    if (width() < MinWidth)
        setWidth(MinWidth);
    if (height() < MinHeight)
        setHeight(MinHeight);

    // Each line label takes its wrapped height as soon as its width is set; the layout reads it.
    applyLayout(computeLayout(width(), height(), [this](int line, float lineWidth) {
        Pfx(line).setWidth(lineWidth);
        return Pfx(line).height();
    }));
}

void FrmTalbry::applyLayout(const Layout& layout) {
    ZoneT1.setWidth(layout.zoneT1Width);
    ZoneP1.setWidth(layout.zoneP1Width);
    ZoneP1.setHeight(layout.zoneP1Height);

    for (int l = 1; l <= LineCount; ++l) {
        const LinePlaces& line = layout.line(l);
        Pfx(l).setTop(line.pfxTop);
        Trt(l).setTop(line.trtTop);
    }

    for (int q = 1; q <= QuoteCount; ++q) {
        const QuotePlaces& quote = layout.quote(q);
        CadreP(q).setTop(quote.cadrePTop);
        CadreP(q).setHeight(quote.cadrePHeight);
        CadreP(q).setWidth(quote.cadrePWidth);
        CadreP(q).zOrderBack();
        No(q).setTop(quote.noTop);
        CadreT(q).setGeometry(quote.cadreTLeft, quote.cadreTTop, CadreT(q).width(),
                              quote.cadreTHeight);
        Txt(q).setLeft(quote.txtLeft);
        Txt(q).setTop(quote.txtTop);
        CadreR(q).setGeometry(quote.cadreRLeft, quote.cadreRTop, CadreR(q).width(),
                              quote.cadreRHeight);
        Retour(q).setLeft(quote.retourLeft);
        Retour(q).setTop(quote.retourTop);
    }

    ZoneP2.setHeight(layout.zoneP2Height);
    VScroll.setLeft(layout.vScrollLeft);
    VScroll.setHeight(layout.vScrollHeight);
    VScroll.setLargeChange(layout.vScrollLargeChange);
    // Last: a maximum below the value moves the value, and its Change handler reads the panel.
    VScroll.setMax(layout.vScrollMax);
}

} // namespace mervane::window
