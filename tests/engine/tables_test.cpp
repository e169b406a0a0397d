#include "engine/tables.h"
#include "tests/engine/teststore.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

using namespace mervane;
using mervane::test::Keys;

namespace {

QStringList variants(const AnswerTable& answers, int quote) {
    QStringList titles;
    for (int v = 1; v <= VariantCount; ++v)
        titles.append(answers.title(v, quote));
    return titles;
}

void expectContentError(const std::function<void()>& build, const std::string& fragment) {
    try {
        build();
        ADD_FAILURE() << "no ContentError";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
    }
}

} // namespace

// The rightmost column of a quote is its main title, the next one to its left variant 2, and a
// quote that no column names has no title at all.
TEST(BuildAnswers, ColumnsAreReadRightToLeft) {
    const AnswerTable answers =
        BuildAnswers(test::answerStore({{3, "Second"}, {9, "Other"}, {3, "Main"}}), Keys);
    EXPECT_EQ(variants(answers, 3), QStringList({"Main", "Second", "", ""}));
    EXPECT_EQ(variants(answers, 9), QStringList({"Other", "", "", ""}));
    EXPECT_EQ(variants(answers, 4), QStringList({"", "", "", ""}));
}

// A title's cells end at its terminator: its accented characters are kept, nothing follows.
TEST(BuildAnswers, CellsSpellTheTitle) {
    const AnswerTable answers = BuildAnswers(test::answerStore({{1, "Été"}}), Keys);
    EXPECT_EQ(answers.title(1, 1), QStringLiteral("Été"));
}

// An empty title leaves its variant free for the next column of the same quote.
TEST(BuildAnswers, EmptyTitleLeavesTheVariantFree) {
    const AnswerTable answers =
        BuildAnswers(test::answerStore({{5, "Left"}, {5, "Middle"}, {5, ""}}), Keys);
    EXPECT_EQ(variants(answers, 5), QStringList({"Middle", "Left", "", ""}));
}

// A title of 67 characters has no terminator and is read down to row 67, the filler included.
TEST(BuildAnswers, FullLengthTitleIsReadToTheLastRow) {
    QString title;
    for (int i = 0; i < TitleLength; ++i)
        title.append(QChar(u'a' + i % 26));
    const AnswerTable answers = BuildAnswers(test::answerStore({{2, title}}), Keys);
    EXPECT_EQ(answers.title(1, 2), title);
}

// A stored code equal to the threshold stands for itself; one below it is reflected.
TEST(BuildAnswers, ThresholdCodeIsNotReflected) {
    const QString stored = QString(QChar(Keys.reflectThreshold)) +
                           QChar(Keys.reflectThreshold - 1) + QChar(Keys.titleTerminator);
    const AnswerTable answers = BuildAnswers(test::gridStore({{1, stored}}), Keys);
    const QString expected = QString(QChar(Keys.reflectThreshold)) +
                             QChar(Keys.reflectBase - (Keys.reflectThreshold - 1));
    EXPECT_EQ(answers.title(1, 1), expected);
}

// Nothing below a terminator is read: another terminator, title-like text, or a row too short.
TEST(BuildAnswers, BelowTheTerminatorIsNeverRead) {
    QStringList store = test::gridStore({{1, test::storedTitle("Hi") + "~" + "junk" + "~"}});
    store[10].clear();
    const AnswerTable answers = BuildAnswers(store, Keys);
    EXPECT_EQ(variants(answers, 1), QStringList({"Hi", "", "", ""}));
}

// An answer store that names a quote outside 1..30, a fifth title for one quote, a row too short
// where it is read, or has too few strings stops the build with a message naming the place.
struct BadStore {
    const char* name;
    QStringList store;
    const char* fragment;
};

void PrintTo(const BadStore& row, std::ostream* out) {
    *out << row.name;
}

class BuildAnswersRejects : public testing::TestWithParam<BadStore> {};

TEST_P(BuildAnswersRejects, WithContentError) {
    expectContentError([] { BuildAnswers(GetParam().store, Keys); }, GetParam().fragment);
}

QStringList withShortRow(QStringList store, int row, int length) {
    store[row].truncate(length);
    return store;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildAnswersRejects,
    testing::Values(BadStore{"QuoteZero", test::answerStore({{0, "A"}}), "quote 0"},
                    BadStore{"QuoteAbove30", test::answerStore({{3, "B"}, {31, "A"}}), "quote 31"},
                    BadStore{"FifthColumn",
                             test::answerStore({{7, "E"}, {7, "D"}, {7, "C"}, {7, "B"}, {7, "A"}}),
                             "column 1 is a fifth title for quote 7"},
                    BadStore{"EmptyFifthColumn",
                             test::answerStore({{7, ""}, {7, "D"}, {7, "C"}, {7, "B"}, {7, "A"}}),
                             "fifth title for quote 7"},
                    BadStore{"ShortRowWhereRead",
                             withShortRow(test::answerStore({{1, "Abcdef"}, {2, "Xyz"}}), 4, 1),
                             "string 4, position 2"},
                    BadStore{"TooFewStrings", test::answerStore({{1, "A"}}).mid(0, 67),
                             "67 strings"}),
    [](const auto& row) { return std::string(row.param.name); });

// An empty fifth column to the right of four titles leaves variant 1 free and is no error.
TEST(BuildAnswers, EmptyRightmostColumnOfFiveIsAccepted) {
    const AnswerTable answers =
        BuildAnswers(test::answerStore({{7, "D"}, {7, "C"}, {7, "B"}, {7, "A"}, {7, ""}}), Keys);
    EXPECT_EQ(variants(answers, 7), QStringList({"A", "B", "C", "D"}));
}

// A reflected code outside 0..255 has no character.
TEST(BuildAnswers, RejectsCodeOutsideTheCodePage) {
    StoreKeys keys = Keys;
    keys.reflectBase = 10;
    expectContentError(
        [&] {
            BuildAnswers(test::gridStore({{1, "!~"}}, keys), keys);
        },
        "string 1, position 1 gives code -23");
}

QStringList thirtyCodes() {
    QStringList codes;
    for (int n = 1; n <= QuoteCount; ++n)
        codes.append(QStringLiteral("K%1Zé€").arg(n, 2, 10, QChar(u'0')));
    return codes;
}

// Each code store string holds one character of every code, shifted down on reading.
TEST(BuildCodes, ReadsThirtySixCharacterCodes) {
    const QStringList codes = thirtyCodes();
    const CodeTable table = BuildCodes(test::codeStore(codes), Keys);
    for (int n = 1; n <= QuoteCount; ++n) {
        EXPECT_EQ(table.code(n), codes.at(n - 1));
        EXPECT_EQ(table.code(n).size(), CodeLength);
    }
}

// A code store that is short, or whose shifted code leaves the code page, is refused.
TEST(BuildCodes, RejectsBrokenStores) {
    const QStringList store = test::codeStore(thirtyCodes());
    QStringList shortString = store;
    shortString[2].chop(1);
    expectContentError([&] { BuildCodes(shortString, Keys); },
                       "string 3 has 29 characters, 30 needed");
    expectContentError([&] { BuildCodes(store.mid(0, 5), Keys); }, "5 strings, 6 needed");
    StoreKeys keys = Keys;
    keys.codeShift = 100;
    expectContentError([&] { BuildCodes(store, keys); }, "string 1, position 1 gives code -22");
}
