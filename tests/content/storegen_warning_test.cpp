// The generator's warning about titles that players type otherwise than they are written.
#include "tests/content/samplequiz.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"
#include "tools/storegen/quizsource.h"
#include "tools/storegen/typedtitles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace mervane::storegen {
namespace {

struct WarningCase {
    std::string name;
    QStringList titles;    // quote 9's
    QStringList suggested; // one per warning expected, in title order
};

void PrintTo(const WarningCase& row, std::ostream* out) {
    *out << row.name;
}

class TypingWarnings : public ::testing::TestWithParam<WarningCase> {};

// A title with accents or an apostrophe warns, naming its quote and suggesting the spelling
// players type, until one of the quote's titles gives that spelling (in any letter case) or the
// quote has four titles.
TEST_P(TypingWarnings, NameTheQuoteAndSuggestTheTypedSpelling) {
    const WarningCase& c = GetParam();
    QuizSource source = test::quietQuiz();
    source.quotes[8].titles = c.titles;
    const QStringList warnings = typingWarnings(source);
    ASSERT_EQ(warnings.size(), c.suggested.size()) << qPrintable(warnings.join(u'\n'));
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        EXPECT_TRUE(warnings.at(i).startsWith(QStringLiteral("quote 9 (line 9): ")))
            << qPrintable(warnings.at(i));
        EXPECT_TRUE(warnings.at(i).contains(QStringLiteral("\"%1\"").arg(c.suggested.at(i))))
            << qPrintable(warnings.at(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingWarnings,
    ::testing::Values(
        WarningCase{"PlainTitle", {"La Haine"}, {}},
        WarningCase{"AccentsWithoutPlainVariant", {"Le Mépris"}, {"Le Mepris"}},
        WarningCase{"AccentsWithPlainVariant", {"Le Mépris", "Le Mepris"}, {}},
        WarningCase{"PlainVariantInAnotherCase", {"Le Mépris", "LE MEPRIS"}, {}},
        WarningCase{"KeyboardApostropheAlone", {"L'Avare"}, {"L’Avare"}},
        WarningCase{"TypographicApostropheAlone", {"L’Avare"}, {"L'Avare"}},
        // The second title gives the first without accents and with ’, but lacks its own "'".
        WarningCase{"BothChangesCount", {"Nid d'Amélie", "Nid d’Amelie"}, {"Nid d'Amelie"}},
        WarningCase{"EachTitleLacksItsOwn",
                    {"Astérix et Obélix", "Obélix"},
                    {"Asterix et Obelix", "Obelix"}},
        WarningCase{
            "FourTitlesLeaveNoRoom", {"Le Mépris", "Mépris", "Le Mépris !", "Mépris !"}, {}},
        WarningCase{"LigatureIsNoAccent", {"Œdipe roi"}, {}}),
    mervane::testing::caseName<WarningCase>);

// The shipped quiz gives every title with accents or an apostrophe the spelling players type, or
// uses all four titles of its quote.
TEST(ShippedQuiz, DrawsNoTypingWarning) {
    QFile file(QStringLiteral(MERVANE_QUIZ_SOURCE_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QuizSource source = parseQuizSource(text);
    EXPECT_EQ(typingWarnings(source), QStringList());
}

} // namespace
} // namespace mervane::storegen
