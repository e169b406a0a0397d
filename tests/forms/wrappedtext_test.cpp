#include "casename.h"
#include "labelwidget.h"
#include "wrappedtext.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using mervane::testing::caseName;

namespace {

struct Case {
    const char* name;
    QString text;
};

const QString longLine =
    QStringLiteral("Tu sais, ce n'est pas parce qu'on a rien à dire qu'il faut fermer sa gueule, "
                   "surtout quand on a passé la nuit à attendre le dernier train pour Marseille.");

const Case cases[] = {
    {"empty", QString()},
    {"one word", QStringLiteral("Bon")},
    {"sentence", longLine},
    {"word longer than the width",
     QStringLiteral("Anticonstitutionnellementtoujoursetencoreplusloinquelaligne fin")},
    {"line feed", QStringLiteral("Première ligne\nSeconde ligne, un peu plus longue que l'autre")},
    {"carriage return and tab", QStringLiteral("Un\rdeux\ttrois quatre cinq six sept")},
    {"spaces around", QStringLiteral("   des espaces devant et derrière   ")},
    {"spaces only", QStringLiteral("      ")},
};

class WrappedTextHeight : public testing::TestWithParam<Case> {};

// The height is the one Qt draws the caption at: QFontMetrics::boundingRect with word wrap, at
// every width and for each font of the design, whether the width is new or measured before.
TEST_P(WrappedTextHeight, AgreesWithQtAtEveryWidth) {
    QWidget widget;
    for (const QFont& font : {QFont(QStringLiteral("Liberation Sans"), 8),
                              QFont(QStringLiteral("Liberation Sans"), 20, QFont::Black)}) {
        forms::WrappedText wrapped;
        wrapped.reset(GetParam().text, font, &widget);
        const QFontMetrics metrics(font, &widget);
        for (int pass = 0; pass < 2; ++pass) {
            for (const int width : {571, 477, 300, 144, 40, 1, 0, 2000}) {
                const QRect bounds(0, 0, width, std::numeric_limits<int>::max() / 2);
                const int expected =
                    metrics
                        .boundingRect(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                      GetParam().text)
                        .height();
                EXPECT_EQ(wrapped.height(width), expected)
                    << font.pointSize() << " pt at " << width << ", pass " << pass;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, WrappedTextHeight, testing::ValuesIn(cases), caseName<Case>);

// Going back to a width measured a moment ago measures nothing; a new caption or font forgets
// every width, so the heights follow it.
TEST(WrappedTextCache, RemembersRecentWidthsUntilTheContentChanges) {
    QWidget parent;
    forms::LabelWidget label(&parent);
    label.setWordWrap(true);
    label.setCaption(longLine);
    const int wide = label.wrappedHeight(477);
    const int narrow = label.wrappedHeight(144);
    const int measured = label.measureCount();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(label.wrappedHeight(477), wide);
        EXPECT_EQ(label.wrappedHeight(144), narrow);
    }
    EXPECT_EQ(label.measureCount(), measured);

    label.setCaption(longLine + QLatin1Char(' ') + longLine);
    EXPECT_GT(label.wrappedHeight(477), wide);
    EXPECT_GT(label.wrappedHeight(144), narrow);

    const int longerNarrow = label.wrappedHeight(144);
    QFont bigger = label.font();
    bigger.setPointSizeF(bigger.pointSizeF() * 2);
    label.setFont(bigger);
    EXPECT_GT(label.wrappedHeight(144), longerNarrow);
}

} // namespace
