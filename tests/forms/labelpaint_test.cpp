// A label paints its caption exactly as QPainter::drawText draws it in the label's rectangle,
// although it paints from the lines it keeps for measuring.
#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using mervane::testing::caseName;

namespace {

// The label's painting as it was: the whole caption handed to drawText on every paint.
class DrawTextLabel : public QWidget {
public:
    DrawTextLabel(QWidget* parent, int flags, QString caption)
        : QWidget(parent), m_flags(flags), m_caption(std::move(caption)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(rect(), m_flags, m_caption);
    }

private:
    int m_flags;
    QString m_caption;
};

const QString dialogue =
    QStringLiteral("Tu sais, ce n'est pas parce qu'on a rien à dire qu'il faut fermer sa gueule, "
                   "surtout quand on a passé la nuit à attendre le dernier train pour Marseille.");

struct Case {
    const char* name;
    QString caption;
    Qt::Alignment alignment;
    bool wordWrap;
    float width; // twips; a wrapping label takes its caption's height
    float height;
    forms::FontSpec font;
};

const forms::FontSpec plain{QStringLiteral("MS Sans Serif"), 8.25};

const Case cases[] = {
    {"wrapped left", dialogue, Qt::AlignLeft, true, 8565, 0, plain},
    {"wrapped left narrow", dialogue, Qt::AlignLeft, true, 2155, 0, plain},
    {"wrapped centred", dialogue, Qt::AlignHCenter, true, 3000, 0, plain},
    {"wrapped right", dialogue, Qt::AlignRight, true, 3000, 0, plain},
    {"wrapped word wider than the label", QStringLiteral("Anticonstitutionnellement toujours"),
     Qt::AlignHCenter, true, 900, 0, plain},
    {"number right",
     QStringLiteral("12."),
     Qt::AlignRight,
     false,
     280,
     255,
     {QStringLiteral("MS Sans Serif"), 8.25, true}},
    {"verdict centred", QStringLiteral("Presque !"), Qt::AlignHCenter, false, 975, 255, plain},
    {"count in the heavy face",
     QStringLiteral("30"),
     Qt::AlignHCenter,
     false,
     615,
     480,
     {QStringLiteral("Arial Black"), 20.25, true}},
    {"title italic wider than the label",
     QStringLiteral("MERVANE"),
     Qt::AlignHCenter,
     false,
     1500,
     615,
     {QStringLiteral("Arial Black"), 26.25, false, true}},
    {"underlined link",
     QStringLiteral("mervane.example"),
     Qt::AlignLeft,
     false,
     2010,
     375,
     {QStringLiteral("MS Sans Serif"), 12, false, false, true}},
    {"line feed centred", QStringLiteral("Première ligne\nla seconde, plus longue"),
     Qt::AlignHCenter, false, 3000, 600, plain},
    {"trailing spaces right", QStringLiteral("fin   "), Qt::AlignRight, false, 1200, 255, plain},
    {"tab and carriage return", QStringLiteral("Un\tdeux\rtrois"), Qt::AlignLeft, false, 2000, 255,
     plain},
    {"length variants",
     QStringLiteral("Une version longue\x9c"
                    "courte"),
     Qt::AlignHCenter, false, 900, 255, plain},
    {"empty", QString(), Qt::AlignHCenter, false, 900, 255, plain},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// What a widget shows in an area of it.
QImage rendered(QWidget* widget, const QRect& area, qreal scale) {
    QImage image(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(area));
    return image;
}

class LabelPainting : public testing::TestWithParam<Case> {};

// Same pixels as drawText at scale 1 and 2, and again after the label has been measured at
// another width and given its own back.
TEST_P(LabelPainting, MatchesDrawText) {
    const Case& c = GetParam();
    forms::Form form;
    forms::Label label(form);
    label.setFont(c.font);
    label.setBackColor(QColor(255, 255, 192));
    label.setForeColor(QColor(0, 0, 128));
    label.setAlignment(c.alignment);
    label.setWordWrap(c.wordWrap);
    label.setCaption(c.caption);
    label.setGeometry(300, 150, c.width, c.height); // off the corner: drawn where it is
    const QRect area = label.pixelRect();

    // The reference in a window of its own, at the same place.
    forms::Form referenceForm;
    const int flags = int(c.alignment) | Qt::AlignTop | (c.wordWrap ? Qt::TextWordWrap : 0);
    DrawTextLabel reference(referenceForm.client(), flags, c.caption);
    reference.setFont(label.font());
    QPalette palette = reference.palette();
    palette.setColor(reference.backgroundRole(), label.backColor());
    palette.setColor(reference.foregroundRole(), label.foreColor());
    reference.setPalette(palette);
    reference.setGeometry(area);
    form.window()->show();
    referenceForm.window()->show();

    for (int pass = 0; pass < 2; ++pass) {
        for (const qreal scale : {1.0, 2.0})
            EXPECT_EQ(rendered(form.client(), area, scale),
                      rendered(referenceForm.client(), area, scale))
                << "scale " << scale << ", pass " << pass;
        // Measured at another width and back: the lines must follow the width it paints at.
        label.setWidth(c.width / 2);
        label.setWidth(c.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelPainting, testing::ValuesIn(cases), caseName<Case>);

} // namespace
