#include "engine/judge.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace mervane;

namespace {

constexpr int Quote = 12;

AnswerTable tableOf(const QStringList& titles) {
    AnswerTable answers;
    for (int v = 1; v <= int(titles.size()); ++v)
        answers.setTitle(v, Quote, titles.at(v - 1));
    return answers;
}

QString sixtySevenCharacters() {
    QString title;
    for (int i = 0; i < TitleLength; ++i)
        title.append(QChar(u'A' + i % 26));
    return title;
}

} // namespace

// The worked examples: one accepted title each, the score and what the field holds afterwards.
struct Example {
    const char* name;
    QString title;
    QString answer;
    qint16 score;
    QString text;
};

void PrintTo(const Example& row, std::ostream* out) {
    *out << row.name;
}

class JudgeExample : public testing::TestWithParam<Example> {};

TEST_P(JudgeExample, ScoresAndRewritesTheField) {
    const Example& example = GetParam();
    const Judgement judgement = judgeAnswer(tableOf({example.title}), Quote, example.answer);
    EXPECT_EQ(judgement.score, example.score);
    EXPECT_EQ(judgement.text, example.text);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, JudgeExample,
    testing::Values(Example{"CaseAndSpaces", "ABCD", "  abcd ", 1000, "ABCD"},
                    Example{"SwappedNeighbours", "ABCD", "ABDC", 100, "ABDC"},
                    Example{"InnerSpace", "ABCD", "AB CD", 80, "AB CD"},
                    Example{"TwoInFront", "ABCDEF", "XYABCDEF", 75, "XYABCDEF"},
                    Example{"OneInFront", "ABCDEF", "XABCDEF", 86, "XABCDEF"},
                    Example{"ThreeInFront", "ABCDEF", "XYZABCDEF", 0, "XYZABCDEF"},
                    Example{"PrefixHalfToEven", "ABCDEFGH", "ABC", 38, "ABC"},
                    Example{"OneLetterHalfToEven", "ABCDEFGH", "A", 12, "A"},
                    Example{"RepeatedLetter", "AB", "AAA", 33, "AAA"},
                    Example{"SpacesTrimmedOnWrongAnswer", "ABCD", "  XY  ", 0, "XY"},
                    Example{"AccentsFoldCase", "Été", "éTÉ", 1000, "Été"},
                    Example{"AccentIsNotItsLetter", "Été", "ETE", 33, "ETE"},
                    Example{"EszettStaysApart", "Straße", "STRASSE", 71, "STRASSE"},
                    Example{"TabsStay", "ABCD", "\tABCD", 80, "\tABCD"},
                    Example{"SpacesOnly", "ABCD", "     ", -1, ""},
                    Example{"Empty", "ABCD", "", -1, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Any accepted title typed in any case is exact, and the field then shows the main title.
TEST(JudgeAnswer, OtherVariantsWriteTheMainTitle) {
    const AnswerTable answers = tableOf({"Le Main", "Alt One", "Alt Two", "Alt Three"});
    for (const QString answer : {"alt one", "ALT TWO", "aLt ThReE", "le main"}) {
        const Judgement judgement = judgeAnswer(answers, Quote, answer);
        EXPECT_EQ(judgement.score, ScoreExact) << answer.toStdString();
        EXPECT_EQ(judgement.text, "Le Main") << answer.toStdString();
    }
}

// The best variant wins; absent variants never lower it.
TEST(JudgeAnswer, BestVariantScores) {
    const AnswerTable answers = tableOf({"QWERTY", "ABCD"});
    EXPECT_EQ(judgeAnswer(answers, Quote, "ABDC").score, 100);
}

// A later variant that also matches changes nothing once one is exact.
TEST(JudgeAnswer, StopsAtTheFirstExactMatch) {
    const Judgement judgement = judgeAnswer(tableOf({"Main", "main", "MAIN"}), Quote, "mAiN");
    EXPECT_EQ(judgement.score, ScoreExact);
    EXPECT_EQ(judgement.text, "Main");
}

// A quote without any accepted title scores 0 and keeps the answer.
TEST(JudgeAnswer, NoVariantScoresZero) {
    const Judgement judgement = judgeAnswer(AnswerTable{}, Quote, "Quelque chose");
    EXPECT_EQ(judgement.score, 0);
    EXPECT_EQ(judgement.text, "Quelque chose");
}

// A 67-character title matches any answer that agrees with it in its first 67 characters.
TEST(JudgeAnswer, FullLengthTitleMatchesALongerAnswer) {
    const QString title = sixtySevenCharacters();
    for (const QString tail : {"", "X", " and more words"}) {
        const Judgement judgement = judgeAnswer(tableOf({title}), Quote, title.toLower() + tail);
        EXPECT_EQ(judgement.score, ScoreExact);
        EXPECT_EQ(judgement.text, title);
    }
    EXPECT_EQ(judgeAnswer(tableOf({title}), Quote, title.left(66)).score, 99);
}

// A text past the field's limit is judged as the field would hold it, cut first, then trimmed,
// so judging the result again gives the same.
TEST(JudgeAnswer, OverlongTextIsCutAtTheFieldLimit) {
    const QString title = sixtySevenCharacters();
    const QString longText = title + QString(MaxAnswerLength, u'z');
    const Judgement exact = judgeAnswer(tableOf({title}), Quote, longText);
    EXPECT_EQ(exact.score, ScoreExact);

    const QString spaced = QString(MaxAnswerLength - 1, u'x') + QStringLiteral("  tail");
    const Judgement cut = judgeAnswer(tableOf({"xxxx"}), Quote, spaced);
    EXPECT_EQ(cut.text, QString(MaxAnswerLength - 1, u'x'));
    EXPECT_EQ(cut.score, 0); // 4 matches in 32766
    const Judgement again = judgeAnswer(tableOf({"xxxx"}), Quote, cut.text);
    EXPECT_EQ(again.text, cut.text);
    EXPECT_EQ(again.score, cut.score);
}

// Only spaces are trimmed, at both ends; tabs and inner spaces stay.
TEST(TrimSpaces, RemovesOnlyOuterSpaces) {
    EXPECT_EQ(trimSpaces("  a b  "), "a b");
    EXPECT_EQ(trimSpaces("\t a \t"), "\t a \t");
    EXPECT_EQ(trimSpaces("   "), "");
}
