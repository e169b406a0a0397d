/*
 * Fills one FrmTalbryDesign with the window's places, colours, fonts, captions and tooltips, and
 * hands out that same object through frmTalbryDesign. FrmTalbry::buildControls passes its entries
 * to the design::apply overloads. The entries for a quote and a dialogue line are templates: the
 * window applies them once per quote or line and puts the number or the text into a copy. Places
 * count from the container, so the header's labels are measured within ZoneT2 and a quote's
 * controls within ZoneP2. A label or field whose entry names no font gets the form's.
 */
#include "window/design.h"

#include "engine/judge.h"
#include "engine/verdict.h"
#include "window/layout.h"
#include "window/site.h"

// The entries below name only what differs from the defaults; leaving the rest out is the point.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace mervane::window::design {

namespace {

const QColor HeaderBlue(128, 128, 255);
const QColor QuoteYellow(255, 255, 192);

// The flags go by position, so asking for underline means spelling out bold and italic first, as
// LblSite does with 12, false, false, true.
forms::FontSpec font(const char* family, double points, bool bold = false, bool italic = false,
                     bool underline = false) {
    return forms::FontSpec{QString::fromUtf8(family), points, bold, italic, underline};
}

// Shared by LblTxt1 and LblCode. nameForAccessibility reads it back as the description of both, so
// a change of wording is also heard.
QString codeToolTip() {
    return QStringLiteral("Ce code vous permet de valider votre nombre de réponses sur le "
                          "classement permanent de ") +
           SiteName;
}

FrmTalbryDesign build() {
    // Designated initialisers must keep the declaration order of the structs in window/design.h.
    // The quote's No has to be filled before Trt and Pfx, which read d.no.place.top.
    FrmTalbryDesign d;

    d.form = {.caption = ProgramName,
              .width = 13410,
              .height = 10665,
              .font = forms::FontSpec{}}; // the framework's default font

    // The header strip.
    d.zoneT1 = {.place = {120, 120, 13080, 615}, .border = true};
    // Much taller than ZoneT1, whose 615 twips cut it off, so the blue reaches the strip's lower
    // edge.
    d.zoneT2 = {.place = {0, 0, 13080, 13080}, .look = {.backColor = HeaderBlue}};
    // The constructor already builds an accessible name from this caption ("Bonnes réponses : 30
    // sur 30"), which stands until describeScore runs again.
    d.lblNbR = {.place = {180, 0, 615, 480},
                .caption = QStringLiteral("30"),
                .alignment = Qt::AlignHCenter,
                .look = {.foreColor = QColor(0, 0, 0),
                         .backColor = HeaderBlue,
                         .font = font("Arial Black", 20.25, true)}};
    d.lblTxt4 = {.place = {930, 0, 855, 480},
                 .caption = QStringLiteral("/ 30"),
                 .look = {.backColor = HeaderBlue, .font = font("Arial Black", 20.25, true)}};
    // Centred on the same axis as LblCode: 2130 + 855 / 2 and 2010 + 1095 / 2 both give 2557.5.
    // Move the two together.
    d.lblTxt1 = {.place = {2130, 75, 855, 255},
                 .caption = QStringLiteral("Code :"),
                 .alignment = Qt::AlignHCenter,
                 .look = {.backColor = HeaderBlue, .toolTip = codeToolTip()}};
    d.lblCode = {.place = {2010, 315, 1095, 255},
                 .caption = QStringLiteral("MMMMMM"),
                 .alignment = Qt::AlignHCenter,
                 .look = {.backColor = HeaderBlue,
                          .font = font("MS Sans Serif", 8.25, true),
                          .toolTip = codeToolTip()}};
    // The box runs from -90 to 525, which lifts the large caption without making its box shorter.
    d.lblTitre = {.place = {3225, -90, 6375, 615},
                  .caption = QStringLiteral("MERVANE"),
                  .alignment = Qt::AlignHCenter,
                  .look = {.foreColor = QColor(0, 0, 128),
                           .backColor = HeaderBlue,
                           .font = font("Arial Black", 26.25, false, true),
                           .toolTip = QStringLiteral("Retrouvez les titres des films dont ont été "
                                                     "tirées les répliques ci-dessous.")}};
    // Wider than the original 1455 (to the left, the right edge stays at 12855): the site's name
    // is longer than the label was drawn for and would be cut off.
    d.lblSite = {.place = {10845, 150, 2010, 375},
                 .caption = SiteName,
                 .look = {.foreColor = QColor(0, 0, 255),
                          .backColor = HeaderBlue,
                          .font = font("MS Sans Serif", 12, false, false, true),
                          .toolTip = QStringLiteral("Retrouvez bien d'autres jeux de quiz à "
                                                    "l'adresse ") +
                                     SiteAddress,
                          .cursor = Qt::PointingHandCursor}};
    // Spans 165 to 420, across both LblTxt1 (75 to 330) and LblCode (315 to 570), so it would
    // overlap them if they were visible at the same time.
    d.lblAide = {
        .place = {2010, 165, 1095, 255},
        .caption = QStringLiteral("F1\u00a0: aide"),
        .alignment = Qt::AlignHCenter,
        .look = {.foreColor = QColor(0, 0, 128),
                 .backColor = HeaderBlue,
                 .toolTip = QStringLiteral("Appuyez sur F1 pour lire l'aide\u00a0: comment "
                                           "jouer, les verdicts et les touches."),
                 .cursor = Qt::PointingHandCursor}};

    // The scroll bar and the viewport with its scrolled panel.
    d.vScroll = {.place = {12945, ZoneP1Top, 255, 9000},
                 .min = 0,
                 .max = 4995,
                 .smallChange = 15,
                 .largeChange = 9000};
    d.zoneP1 = {.place = {ZoneP1Left, ZoneP1Top, ZoneP1DesignWidth, 9000}, .border = true};
    // The scroll bar's maximum follows from this height: 13995 less the viewport's 9000 is 4995. A
    // change to one of the three numbers affects the others.
    d.zoneP2 = {.place = {0, 0, ZoneP1DesignWidth, 13995}};

    // One quote. Tops and heights here are replaced by the first layout, except CadreP(1)'s top.
    d.no = {.place = {120, FirstBandTop + NoBelowBand, 280, 255},
            .alignment = Qt::AlignRight,
            .look = {.font = font("MS Sans Serif", 8.25, true)}};
    d.cadreP = {.place = {450, FirstBandTop, ZoneP1DesignWidth - CadrePWidthFromRight, 315},
                .fill = QuoteYellow};
    // Supplies the border that Txt goes without. Of a picture box's look, apply uses just the back
    // colour and the cursor; a font or tooltip set here would have no effect.
    d.cadreT = {.place = {ZoneP1DesignWidth - CadreTFromRight, FirstBandTop, 2430, 315},
                .border = true,
                .look = {.backColor = QColor(255, 255, 255), .cursor = Qt::IBeamCursor}};
    d.txt = {.place = {ZoneP1DesignWidth - TxtFromRight, FirstBandTop + 45, 2400, TxtHeight},
             .alignment = Qt::AlignHCenter,
             .border = false,
             .maxLength = MaxAnswerLength};
    d.cadreR = {
        .place = {ZoneP1DesignWidth - CadreRFromRight, FirstBandTop + CadreRBelowBand, 1005, 285},
        .fill = colourOf(VerdictRed)};
    // Same red as CadreR, which is 30 twips wider and shows around it; recolouring one alone would
    // leave an edge in the old colour.
    d.retour = {
        .place = {ZoneP1DesignWidth - RetourFromRight, FirstBandTop + 45, 975, RetourHeight},
        .caption = QStringLiteral("?"),
        .alignment = Qt::AlignHCenter,
        .look = {.backColor = colourOf(VerdictRed)}};

    // One dialogue line, level with its quote's number.
    d.trt = {.place = {510, d.no.place.top, 90, 255},
             .caption = QStringLiteral("-"),
             .transparent = true,
             .autoSize = true};
    // Begins where the dash's box ends (510 + 90 = 600). The width decides where the text wraps,
    // and the transparency lets the band's yellow through.
    d.pfx = {.place = {600, d.no.place.top, ZoneP1DesignWidth - PfxWidthFromRight, 255},
             .transparent = true,
             .wordWrap = true};
    return d;
}

} // namespace

QColor colourOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Built at the first call and kept for the rest of the run, so the reference stays valid. Being
// const, an entry is changed on a copy, as buildControls does for No and Pfx.
const FrmTalbryDesign& frmTalbryDesign() {
    static const FrmTalbryDesign design = build();
    return design;
}

// Quote 7 gives "7.". No is right-aligned, so the full stops of "7." and "12." line up.
QString quoteNumberCaption(int quote) {
    return QString::number(quote) + QLatin1Char('.');
}

} // namespace mervane::window::design
