#include "window/frmtalbry.h"

#include "content/content.h"
#include "engine/savedanswers.h"
#include "forms/cuttexttip.h"
#include "forms/lazyicon.h"
#include "window/accessibility.h"
#include "window/design.h"
#include "window/designapply.h"
#include "window/layout.h"
#include "window/savedlocation.h"

#include <QIcon>

namespace mervane::window {

namespace {

// Read when the platform first asks for a size, not while the window is built. It offers the
// window system the one 64 px image: X11 asks for every size offered and its window managers
// scale that one for the title bar and the task switcher.
QIcon programIcon() {
    QList<std::pair<QString, QSize>> files;
    for (int size : {16, 32, 48, 64, 128, 256})
        files.append(
            {QStringLiteral(":/mervane/icons/mervane-%1.png").arg(size), QSize(size, size)});
    return forms::lazyIcon(files, {QSize(64, 64)});
}

} // namespace

FrmTalbry::FrmTalbry(FrmTalbryOptions options)
    : m_endings({options.fatal, options.end}), m_options(std::move(options)) {
    if (!m_options.screenSize.isEmpty())
        setScreenSizeOverride(m_options.screenSize);
    if (!m_options.shellExecute)
        m_options.shellExecute = platform::systemShellExecute();
    Wheel.useHooks(m_options.hooks);
    buildControls();
    // Bound last: the design size set above is no resize the handler should answer.
    bindEvents();
    nameForAccessibility(*this);
}

FrmTalbry::~FrmTalbry() = default;

void FrmTalbry::buildControls() {
    const design::FrmTalbryDesign& look = design::frmTalbryDesign();
    const forms::FontSpec& font = look.form.font;

    setCaption(look.form.caption);
    setIcon(programIcon());
    setWidth(look.form.width);
    setHeight(look.form.height);

    design::apply(ZoneT1, look.zoneT1);
    design::apply(ZoneT2, look.zoneT2);
    design::apply(LblNbR, look.lblNbR, font);
    design::apply(LblTxt4, look.lblTxt4, font);
    design::apply(LblTxt1, look.lblTxt1, font);
    design::apply(LblCode, look.lblCode, font);
    // A player who must type the code into a web page may copy it instead.
    LblCode.setSelectable(QStringLiteral("Copier le code"));
    design::apply(LblTitre, look.lblTitre, font);
    design::apply(LblSite, look.lblSite, font);
    design::apply(LblAide, look.lblAide, font);
    design::apply(VScroll, look.vScroll);
    design::apply(ZoneP1, look.zoneP1);
    design::apply(ZoneP2, look.zoneP2);

    // Created in drawing order: the band under its number and lines, each box under what it
    // frames.
    const LineQuoteTable& lineQuote = LineQuote();
    int line = 1;
    for (int q = 1; q <= QuoteCount; ++q) {
        design::apply(CadreP.add(inside(ZoneP2)), look.cadreP);
        design::apply(CadreT.add(inside(ZoneP2)), look.cadreT);
        design::apply(CadreR.add(inside(ZoneP2)), look.cadreR);
        design::LabelDesign no = look.no;
        no.caption = design::quoteNumberCaption(q);
        design::apply(No.add(inside(ZoneP2)), no, font);
        design::apply(Txt.add(inside(ZoneP2)), look.txt, font);
        // A long title is cut at the field's edge, and the window cannot grow past its limit.
        forms::showCutTextAsTip(Txt(q));
        design::apply(Retour.add(inside(ZoneP2)), look.retour, font);
        for (; line <= LineCount && lineQuote[static_cast<size_t>(line)] == q; ++line) {
            design::apply(Trt.add(inside(ZoneP2)), look.trt, font);
            design::LabelDesign pfx = look.pfx;
            pfx.caption = content::dialogueLine(line);
            design::apply(Pfx.add(inside(ZoneP2)), pfx, font);
        }
    }

    // Tab goes through the answer fields in quote order and nothing else: the scroll bar takes
    // the focus only when it is clicked.
    VScroll.setTabStop(false);
    for (int q = 1; q < QuoteCount; ++q)
        forms::setTabOrder(Txt(q), Txt(q + 1));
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
            showFocusFrame(q, false);
            Txt_LostFocus(q);
        };
    }
    bindNavigation();
    bindPlayerCommands();
}

const SaveLocations& FrmTalbry::saveLocations() const {
    if (!m_locations)
        m_locations = decideSaveLocations(m_options.programFolder.value_or(forms::appPath()),
                                          m_options.programName.value_or(forms::exeName()));
    return *m_locations;
}

QString FrmTalbry::savedAnswersPath() const {
    return saveLocations().write;
}

QString FrmTalbry::savedAnswersInsteadPath() const {
    return saveLocations().instead;
}

QString FrmTalbry::savedAnswersSource() const {
    return saveLocations().read;
}

QStringList FrmTalbry::fieldTexts() const {
    QStringList texts;
    texts.reserve(QuoteCount);
    for (int q = 1; q <= QuoteCount; ++q)
        texts.append(Txt(q).text());
    return texts;
}

} // namespace mervane::window
