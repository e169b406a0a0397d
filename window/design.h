#pragma once
// The window's design description: every control's design place, size, colours, font, caption,
// tooltip and cursor, as data. The per-quote and per-line entries describe one quote and one line;
// the window repeats them 30 and 44 times.

#include "engine/verdict.h"
#include "forms/control.h"

#include <QColor>
#include <QString>

#include <optional>

namespace mervane::window::design {

// The program's name as the player sees it: the window's caption, the desktop's name for it and
// what assistive technology reads for the title.
inline const QString ProgramName = QStringLiteral("Mervane");

// Left, top, width, height in twips, relative to the container's client area.
struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// What a control shows besides its caption. Unset entries keep the framework's defaults, which
// is how "window text" and the system's background are meant.
struct Look {
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    std::optional<forms::FontSpec> font;
    QString toolTip;
    std::optional<Qt::CursorShape> cursor;
};

struct LabelDesign {
    Rect place;
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft;
    Look look;
    bool transparent = false;
    bool autoSize = false;
    bool wordWrap = false;
};

struct PictureBoxDesign {
    Rect place;
    bool border = false;
    Look look;
};

struct ShapeDesign {
    Rect place;
    QColor fill;
};

struct TextBoxDesign {
    Rect place;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = true;
    int maxLength = 0; // 0: no limit
    Look look;
};

struct ScrollBarDesign {
    Rect place;
    qint16 min = 0;
    qint16 max = 0;
    qint16 smallChange = 1;
    qint16 largeChange = 1;
};

struct WindowDesign {
    QString caption;
    float width = 0; // outer size, frame included
    float height = 0;
    forms::FontSpec font; // for controls whose design names no font
};

struct FrmTalbryDesign {
    WindowDesign form;

    PictureBoxDesign zoneT1;
    PictureBoxDesign zoneT2;
    LabelDesign lblNbR;
    LabelDesign lblTxt4;
    LabelDesign lblTxt1;
    LabelDesign lblCode;
    LabelDesign lblTitre;
    LabelDesign lblSite;
    // Our own: at a first start, in the code's place while no code shows, that F1 opens the help.
    LabelDesign lblAide;

    ScrollBarDesign vScroll;
    PictureBoxDesign zoneP1;
    PictureBoxDesign zoneP2;

    // One quote: No's caption is its number and a full stop, filled in per quote.
    LabelDesign no;
    ShapeDesign cadreP;
    PictureBoxDesign cadreT;
    TextBoxDesign txt;
    ShapeDesign cadreR;
    LabelDesign retour;

    // One dialogue line: Pfx's caption is the line's text, filled in per line.
    LabelDesign trt;
    LabelDesign pfx;
};

const FrmTalbryDesign& frmTalbryDesign();

// An engine colour (the verdicts') as the controls take it.
QColor colourOf(const Rgb& rgb);

// The caption of No(q).
QString quoteNumberCaption(int quote);

} // namespace mervane::window::design
