/*
 * Damages a good sample quiz in one place per case and requires a refusal whose message points at
 * that place. The cases form two tables, one for each stage that can refuse: the first edits a
 * QuizSource in memory and passes it to checkQuizSource, the second edits the written text and
 * passes it to parseQuizSource. Both go through errorOf, which turns the thrown StoreGenError into
 * a string the tests can search. Each test starts from a fresh sample, so cases do not depend on
 * one another or on their order.
 */
#include "tests/content/samplequiz.h"
#include "tools/storegen/quizcheck.h"
#include "tools/storegen/quizsource.h"

#include <gtest/gtest.h>

#include <functional>

namespace mervane::storegen {
namespace {

using test::quizText;
using test::sampleQuiz;

// Runs the step and gives back the text of its StoreGenError, or an empty string when nothing was
// thrown. The tests therefore read an empty result as "accepted".
QString errorOf(const std::function<void()>& step) {
    try {
        // Other exception types pass through, so a crash of another kind is not mistaken for a
        // refusal.
        step();
    } catch (const StoreGenError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

struct ContentCase {
    const char* name;
    // Edits the test's own copy of the sample in place, before the check runs.
    std::function<void(QuizSource&)> spoil;
    // Quote names end in a space so that the number matches whole: "quote 3 " is not found in
    // "quote 30 ".
    const char* named; // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ContentCase; failures then show the case name instead of raw bytes.
void PrintTo(const ContentCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreGenContentFailure : public ::testing::TestWithParam<ContentCase> {};

// Content that the reader could not rebuild, or that the quiz cannot show (a title over 67
// characters, five titles or none, a character outside Windows-1252, a code that is not six
// capitals and digits or that another quote has, a quote with more or fewer lines than the
// layout places), is refused with a message naming the quote or constant at fault.
TEST_P(StoreGenContentFailure, IsRefusedNamingTheCulprit) {
    QuizSource source = sampleQuiz();
    GetParam().spoil(source);
    const QString message = errorOf([&] { checkQuizSource(source); });
    // Stops here on an empty message, since searching it would only add a second, less clear
    // failure.
    ASSERT_FALSE(message.isEmpty()) << "accepted";
    EXPECT_TRUE(message.contains(QLatin1StringView(GetParam().named))) << qPrintable(message);
}

QuizQuote& quote(QuizSource& s, int n) {
    // Quote numbers start at 1 and list positions at 0, so quote 5 is quotes[4]. Nothing checks
    // the range: n must lie between 1 and the list's size.
    return s.quotes[n - 1];
}

// The last argument turns each case's name into part of the test name, so names must be unique
// within the table and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreGenContentFailure,
    ::testing::Values(
        ContentCase{"TitleOver67", [](QuizSource& s) { quote(s, 5).titles = {QString(68, u'x')}; },
                    "quote 5 "},
        ContentCase{"FiveTitles",
                    [](QuizSource& s) {
                        quote(s, 9).titles = {"a", "b", "c", "d", "e"};
                    },
                    "quote 9 "},
        ContentCase{"NoTitle", [](QuizSource& s) { quote(s, 12).titles.clear(); }, "quote 12 "},
        ContentCase{"TerminatorInTitle",
                    [](QuizSource& s) { quote(s, 4).titles.append(QStringLiteral("Prix ¤")); },
                    "quote 4 "},
        ContentCase{"TitleOutsideCodePage",
                    [](QuizSource& s) { quote(s, 6).titles = {QStringLiteral("Nāga")}; },
                    "quote 6 "},
        ContentCase{"LineOutsideCodePage",
                    [](QuizSource& s) { quote(s, 3).lines[2] = QStringLiteral("Quoi\u202F?"); },
                    "quote 3 "},
        ContentCase{"ControlCharacterInLine",
                    [](QuizSource& s) { quote(s, 10).lines[0] = QStringLiteral("A\tB"); },
                    "quote 10 "},
        ContentCase{"PlainSpaceBeforeMark",
                    [](QuizSource& s) { quote(s, 20).lines[0] = QStringLiteral("Vraiment !"); },
                    "quote 20 "},
        ContentCase{"ShortCode", [](QuizSource& s) { quote(s, 11).code = "ABC12"; }, "quote 11 "},
        ContentCase{"LowerCaseCode", [](QuizSource& s) { quote(s, 13).code = "abc123"; },
                    "quote 13 "},
        ContentCase{"DuplicateCode", [](QuizSource& s) { quote(s, 14).code = quote(s, 2).code; },
                    "quote 14 "},
        ContentCase{"FiveLinesShort", [](QuizSource& s) { quote(s, 3).lines.removeLast(); },
                    "quote 3 "},
        ContentCase{"ExtraLine", [](QuizSource& s) { quote(s, 1).lines.append("Et alors"); },
                    "quote 1 "},
        ContentCase{"TooFewQuotes", [](QuizSource& s) { s.quotes.removeLast(); }, "quote 30 "},
        ContentCase{"TooManyQuotes",
                    [](QuizSource& s) {
                        s.quotes.append(s.quotes.last());
                        // The appended copy still carries the number of the quote it came from, so
                        // it is renumbered to the one the message must name.
                        s.quotes.last().number = 31;
                    },
                    "quote 31 "},
        ContentCase{"HeaderPastCodePage", [](QuizSource& s) { s.keys.headerOffset = 250; },
                    "HeaderOffset"},
        ContentCase{"CodeShiftPastCodePage", [](QuizSource& s) { s.keys.codeShift = 200; },
                    "CodeShift"},
        ContentCase{"LettersNotReflected", [](QuizSource& s) { s.keys.reflectBase = 200; },
                    "ReflectBase"},
        ContentCase{"TerminatorNotPrintable", [](QuizSource& s) { s.keys.titleTerminator = 127; },
                    "TitleTerminator"},
        ContentCase{"MultiplierZero", [](QuizSource& s) { s.codeMultiplier = 0; },
                    "CodeMultiplier"},
        ContentCase{"ProductPast32Bits", [](QuizSource& s) { s.codeMultiplier = 1'000'000; },
                    "CodeMultiplier"}),
    [](const auto& row) { return std::string(row.param.name); });

// One textual edit of the written sample: from is replaced by to, and an empty to deletes the
// line.
struct TextCase {
    const char* name;
    const char* from;
    const char* to;
    const char* named;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreGenSyntaxFailure : public ::testing::TestWithParam<TextCase> {};

// A source the parser cannot follow is refused, naming the quote and the source line.
TEST_P(StoreGenSyntaxFailure, IsRefusedNamingTheQuote) {
    QString text = quizText(sampleQuiz());
    const QString from = QString::fromUtf8(GetParam().from);
    // Guards the table against changes in the sample: if from no longer occurred, the replacement
    // would do nothing and the intact text would be parsed.
    ASSERT_TRUE(text.contains(from));
    text.replace(from, QString::fromUtf8(GetParam().to));
    // Only the parser runs here, so the refusal has to come from it and not from checkQuizSource.
    const QString message = errorOf([&] { parseQuizSource(text); });
    ASSERT_FALSE(message.isEmpty()) << "accepted";
    EXPECT_TRUE(message.contains(QLatin1StringView(GetParam().named))) << qPrintable(message);
    EXPECT_TRUE(message.startsWith(QStringLiteral("line "))) << qPrintable(message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreGenSyntaxFailure,
    ::testing::Values(
        TextCase{"QuoteSkipped", "\nquote 5\n", "\nquote 6\n", "quote 5 "},
        TextCase{"QuoteWithoutCode", "code QZ08K9\n", "", "quote 8 "},
        TextCase{"SecondCode", "code QZ08K9\n", "code QZ08K9\ncode QZ08K8\n", "quote 8 "},
        TextCase{"UnknownKeyword", "code QZ09K9\n", "titel X\ncode QZ09K9\n", "quote 9"},
        TextCase{"EmptyTitle", "code QZ07K9\n", "title\ncode QZ07K9\n", "quote 7"},
        TextCase{"ConstantInsideQuote", "code QZ02K9\n", "code QZ02K9\nCodeShift 3\n", "quote 2"},
        TextCase{"ConstantMissing", "CodeShift 130\n", "", "CodeShift"},
        TextCase{"ConstantTwice", "CodeShift 130\n", "CodeShift 130\nCodeShift 131\n", "CodeShift"},
        TextCase{"ConstantNotANumber", "ReflectBase 158", "ReflectBase 15x8", "ReflectBase"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace mervane::storegen
