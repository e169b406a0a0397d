#include "frmtalbry.h"

#include "accessibility.h"
#include "content.h"
#include "design.h"
#include "designapply.h"
#include "layout.h"
#include "lazyicon.h"
#include "savedanswers.h"
#include "savedlocation.h"

#include <QIcon>
#include <QWidget>

namespace mervane::window {

namespace {

// Read when the platform first asks for a size, not while the window is built.
QIcon windowIcon() {
    QList<std::pair<QString, QSize>> files;
    for (int size : {16, 32, 48, 64, 128, 256})
        files.append(
            {QStringLiteral(":/mervane/icons/mervane-%1.png").arg(size), QSize(size, size)});
    return forms::lazyIcon(files);
}

} // namespace

FrmTalbry::FrmTalbry(FrmTalbryOptions options) : m_options(std::move(options)) {
    if (!m_options.screenSize.isEmpty())
        setScreenSizeOverride(m_options.screenSize);
    buildControls();
    // Bound last: the design size set above is no resize the handler should answer.
    bindEvents();
    nameForAccessibility(*this);
}

FrmTalbry::~FrmTalbry() = default;

void FrmTalbry::buildControls() {
    const design::FrmTalbryDesign& spec = design::frmTalbryDesign();
    const forms::FontSpec& font = spec.form.font;

    setCaption(spec.form.caption);
    setIcon(windowIcon());
    setWidth(spec.form.width);
    setHeight(spec.form.height);

    design::apply(ZoneT1, spec.zoneT1);
    design::apply(ZoneT2, spec.zoneT2);
    design::apply(LblNbR, spec.lblNbR, font);
    design::apply(LblTxt4, spec.lblTxt4, font);
    design::apply(LblTxt1, spec.lblTxt1, font);
    design::apply(LblCode, spec.lblCode, font);
    design::apply(LblTitre, spec.lblTitre, font);
    design::apply(LblSite, spec.lblSite, font);
    design::apply(VScroll, spec.vScroll);
    design::apply(ZoneP1, spec.zoneP1);
    design::apply(ZoneP2, spec.zoneP2);

    // Created in drawing order: the band under its number and lines, each box under what it
    // frames.
    const LineQuoteTable& lineQuote = LineQuote();
    int line = 1;
    for (int q = 1; q <= QuoteCount; ++q) {
        design::apply(CadreP.add(inside(ZoneP2)), spec.cadreP);
        design::apply(CadreT.add(inside(ZoneP2)), spec.cadreT);
        design::apply(CadreR.add(inside(ZoneP2)), spec.cadreR);
        design::LabelDesign no = spec.no;
        no.caption = design::quoteNumberCaption(q);
        design::apply(No.add(inside(ZoneP2)), no, font);
        design::apply(Txt.add(inside(ZoneP2)), spec.txt, font);
        design::apply(Retour.add(inside(ZoneP2)), spec.retour, font);
        for (; line <= LineCount && lineQuote[static_cast<size_t>(line)] == q; ++line) {
            design::apply(Trt.add(inside(ZoneP2)), spec.trt, font);
            design::LabelDesign pfx = spec.pfx;
            pfx.caption = content::dialogueLine(line);
            design::apply(Pfx.add(inside(ZoneP2)), pfx, font);
        }
    }

    // Tab goes through the answer fields in quote order; nothing else takes the focus, so the
    // scroll bar stays out of the order and is worked with the mouse (and the wheel).
    VScroll.widget()->setFocusPolicy(Qt::NoFocus);
    for (int q = 1; q < QuoteCount; ++q)
        QWidget::setTabOrder(Txt(q).widget(), Txt(q + 1).widget());
}

void FrmTalbry::bindEvents() {
    load = [this] {
        Form_Load();
    };
    resize = [this] {
        Form_Resize();
    };
    unloadEvent = [this](qint16& Cancel) {
        Form_Unload(Cancel);
    };
    for (int q = 1; q <= QuoteCount; ++q) {
        Txt(q).keyPress = [this, q](qint16& KeyAscii) {
            Txt_KeyPress(q, KeyAscii);
        };
        Txt(q).lostFocus = [this, q] {
            Txt_LostFocus(q);
        };
    }
    bindNavigation();
}

QString FrmTalbry::savedAnswersPath() const {
    return savedAnswersLocation(m_options.programFolder.value_or(forms::appPath()),
                                m_options.programName.value_or(forms::exeName()));
}

QStringList FrmTalbry::fieldTexts() const {
    QStringList texts;
    texts.reserve(QuoteCount);
    for (int q = 1; q <= QuoteCount; ++q)
        texts.append(Txt(q).text());
    return texts;
}

} // namespace mervane::window
