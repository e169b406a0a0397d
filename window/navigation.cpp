// Scrolling the quote list, bringing an answer field into view when it is entered, the answer
// frames, the site link and the mouse wheel.
#include "window/frmtalbry.h"

#include "codepage/cp1252.h"
#include "engine/numeric.h"
#include "forms/focusborder.h"
#include "forms/msgbox.h"
#include "platform/shell.h"
#include "wheel/wheeltarget.h"
#include "window/layout.h"
#include "window/site.h"

#include <QByteArray>

namespace mervane::window {

namespace {

// How far one step of the reveal moves the list; with a repaint after each, the list glides.
constexpr qint16 RevealStep = 100;

// The wheel control's place on the window: out of sight, it is never shown.
constexpr float WheelSize = 135;

} // namespace

void FrmTalbry::bindNavigation() {
    Wheel.setGeometry(0, 0, WheelSize, WheelSize);

    VScroll.change = [this] {
        VScroll_Change();
    };
    VScroll.scroll = [this] {
        VScroll_Scroll();
    };
    LblSite.click = [this] {
        LblSite_Click();
    };
    for (int q = 1; q <= QuoteCount; ++q) {
        // The frame shows where the focus is before the glide brings it into view.
        Txt(q).gotFocus = [this, q] {
            showFocusFrame(q, true);
            Txt_GotFocus(q);
        };
        CadreT(q).click = [this, q] {
            CadreT_Click(q);
        };
    }
    Wheel.WheelRotate = [this](qint32& Delta, qint32& Shift, qint32& x, qint32& y) {
        Wheel_WheelRotate(Delta, Shift, x, y);
    };
}

void FrmTalbry::VScroll_Change() {
    const qint16 m = VScroll.max();
    // A maximum of 0 or below: the list fits in its viewport and stays at its top, whatever the
    // value. Carried to the screen, a negative maximum would push the list down and leave an
    // empty band above it.
    if (m <= 0) {
        ZoneP2.setTop(0);
        return;
    }
    const float value = VScroll.value();
    const float maximum = m;
    const float difference = ZoneP1.height() - ZoneP2.height();
    const float product = difference * value;
    ZoneP2.setTop(product / maximum);
}

void FrmTalbry::VScroll_Scroll() {
    VScroll_Change();
}

void FrmTalbry::Txt_GotFocus(int Index) {
    const forms::PictureBox& frame = CadreT(Index);
    // One step of the glide. A value the scroll bar will not take (its range saturated, or a
    // frame the range cannot bring into view) ends the loop instead of spinning in it.
    const auto stepTo = [this](qint16 n) {
        const qint16 before = VScroll.value();
        VScroll.setValue(n);
        if (VScroll.value() == before)
            return false;
        refresh();
        return true;
    };

    while (static_cast<float>(VScroll.value()) > frame.top()) {
        qint16 n = sub16(VScroll.value(), RevealStep);
        if (n < 0)
            n = 0;
        if (!stepTo(n))
            break;
    }
    // The sums saturate: a range near the 16-bit limit must stop the glide, not overflow it.
    while (frame.top() + frame.height() >
           static_cast<float>(add16(VScroll.value(), VScroll.largeChange()))) {
        qint16 n = add16(VScroll.value(), RevealStep);
        if (n > VScroll.max())
            n = VScroll.max();
        if (!stepTo(n))
            break;
    }

    forms::TextBox& field = Txt(Index);
    field.setSelStart(0);
    field.setSelLength(static_cast<int>(field.text().size()));
}

void FrmTalbry::CadreT_Click(int Index) {
    // The field that had the focus is judged (its LostFocus) before Txt(Index) reveals itself.
    Txt(Index).setFocus();
}

void FrmTalbry::LblSite_Click() {
    const QByteArray address = cp1252::encode(SiteAddress);
    const auto owner = static_cast<platform::Handle>(hWnd());
    const platform::Handle result = m_options.shellExecute(owner, nullptr, address.constData(),
                                                           nullptr, "", platform::SW_SHOWNORMAL);
    // 32 and below is the shell's failure: no browser took the address. The player is told
    // where the site is instead of a click that does nothing.
    if (result <= 32)
        siteNotOpened();
}

void FrmTalbry::siteNotOpened() {
    forms::msgBox(*this,
                  forms::MsgBox{.icon = forms::MsgBoxIcon::Information,
                                .text = QStringLiteral("Le site n'a pas pu être ouvert : "
                                                       "aucun navigateur n'a répondu."),
                                .detail = QStringLiteral("Son adresse : %1").arg(SiteAddress),
                                .choices = {QStringLiteral("Fermer")},
                                .selectableText = true,
                                .accessibleName = QStringLiteral("Site non ouvert")});
}

void FrmTalbry::showFocusFrame(int quote, bool shown) {
    forms::setBorderHighlighted(CadreT(quote), shown);
}

// The new value goes straight to the scroll bar: Delta is the hook's copy of the message's
// wParam, and nothing reads it after the event.
void FrmTalbry::Wheel_WheelRotate(qint32& Delta, [[maybe_unused]] qint32& Shift,
                                  [[maybe_unused]] qint32& x, [[maybe_unused]] qint32& y) {
    VScroll.setValue(wheel::wheelTarget(VScroll.value(), VScroll.min(), VScroll.max(),
                                        VScroll.smallChange(), Delta));
}

} // namespace mervane::window
