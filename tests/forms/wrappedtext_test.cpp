#include "forms/wrappedtext.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using mervane::testing::caseName;

namespace {

struct Case {
    const char* name;
    QString text;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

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
    QWidget device;
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    forms::WrappedText text;
    text.reset(longLine, font, &device);
    const int wide = text.height(477);
    const int narrow = text.height(144);
    const int measured = text.measureCount();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(text.height(477), wide);
        EXPECT_EQ(text.height(144), narrow);
    }
    EXPECT_EQ(text.measureCount(), measured);

    text.reset(longLine + QLatin1Char(' ') + longLine, font, &device);
    EXPECT_GT(text.height(477), wide);
    EXPECT_GT(text.height(144), narrow);

    const int longerNarrow = text.height(144);
    QFont bigger = font;
    bigger.setPointSizeF(bigger.pointSizeF() * 2);
    text.reset(longLine + QLatin1Char(' ') + longLine, bigger, &device);
    EXPECT_GT(text.height(144), longerNarrow);
}

// The lines drawn at a width are the lines that measured it: drawing lays out nothing, and their
// height is the height measured.
TEST(WrappedTextCache, DrawsTheLinesItMeasured) {
    QWidget device;
    forms::WrappedText text;
    text.reset(longLine, QFont(QStringLiteral("Liberation Sans"), 8), &device);
    for (const int width : {477, 144, 300, 201, 99}) {
        const int height = text.height(width);
        const int measured = text.measureCount();
        const QTextLayout* lines = text.lines(width, true);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(text.measureCount(), measured) << width;
        EXPECT_EQ(static_cast<int>(std::ceil(lines->boundingRect().bottom())), height) << width;
        EXPECT_GT(lines->lineCount(), 1) << width;
    }
    EXPECT_EQ(text.measureCount(), 5);
}

} // namespace
