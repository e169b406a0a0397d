#include "tests/content/samplequiz.h"
#include "tools/storegen/emitter.h"
#include "tools/storegen/quizcheck.h"
#include "tools/storegen/quizsource.h"
#include "tools/storegen/scramble.h"

#include "codepage/cp1252.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace mervane::storegen {
namespace {

using test::quizText;
using test::sampleQuiz;

void expectSameContent(const QuizSource& read, const QuizSource& written) {
    ASSERT_EQ(read.quotes.size(), written.quotes.size());
    for (qsizetype i = 0; i < written.quotes.size(); ++i) {
        const QuizQuote& a = read.quotes.at(i);
        const QuizQuote& b = written.quotes.at(i);
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.lines, b.lines) << "quote " << b.number;
        EXPECT_EQ(a.titles, b.titles) << "quote " << b.number;
        EXPECT_EQ(a.code, b.code) << "quote " << b.number;
    }
}

// The text format gives back exactly what was written, no-break spaces and tabs included.
TEST(StoreGenParse, ReadsBackTheTextFormat) {
    const QuizSource source = sampleQuiz();
    const QuizSource read = parseQuizSource(quizText(source));
    EXPECT_EQ(read.keys.headerOffset, 191);
    EXPECT_EQ(read.keys.titleTerminator, 164);
    EXPECT_EQ(read.keys.reflectThreshold, 128);
    EXPECT_EQ(read.keys.reflectBase, 158);
    EXPECT_EQ(read.keys.codeShift, 130);
    EXPECT_EQ(read.codeMultiplier, 7919);
    expectSameContent(read, source);
}

// Windows line ends, a byte-order mark and trailing blanks are layout, not content.
TEST(StoreGenParse, IgnoresLineEndsAndByteOrderMark) {
    const QuizSource source = sampleQuiz();
    QString text = quizText(source);
    text.replace(u'\n', QStringLiteral(" \t\r\n"));
    expectSameContent(parseQuizSource(u'\uFEFF' + text), source);
}

// The store reader rebuilds every title in its variant place and every code from the stores.
TEST(StoreGenScramble, ReaderRebuildsTitlesAndCodes) {
    const QuizSource source = sampleQuiz();
    ASSERT_EQ(source.quotes.at(1).titles.first().size(), TitleLength);
    ASSERT_NO_THROW(checkQuizSource(source));
    const Stores stores = scrambleStores(source);

    const AnswerTable answers = BuildAnswers(stores.answerStore, source.keys);
    const CodeTable codes = BuildCodes(stores.codeStore, source.keys);
    for (const QuizQuote& quote : source.quotes) {
        for (int v = 1; v <= VariantCount; ++v)
            EXPECT_EQ(answers.title(v, quote.number), quote.titles.value(v - 1))
                << "quote " << quote.number << " variant " << v;
        EXPECT_EQ(codes.code(quote.number), quote.code);
    }
}

// The stores have the shape the reader expects: 68 rows of one length per title, six rows of 30.
TEST(StoreGenScramble, StoresHaveTheReadersShape) {
    const Stores stores = scrambleStores(sampleQuiz());
    ASSERT_EQ(stores.answerStore.size(), TitleLength + 1);
    for (const QString& row : stores.answerStore)
        EXPECT_EQ(row.size(), 30 + 3 + 1 + 1); // one column per title
    ASSERT_EQ(stores.codeStore.size(), CodeLength);
    for (const QString& row : stores.codeStore)
        EXPECT_EQ(row.size(), QuoteCount);
}

// Every stored character prints, and letters and digits never stand for themselves.
TEST(StoreGenScramble, StoresHoldOnlyPrintableReflectedCharacters) {
    const QuizSource source = sampleQuiz();
    const Stores stores = scrambleStores(source);
    for (const QStringList* store : {&stores.answerStore, &stores.codeStore}) {
        for (const QString& row : *store) {
            for (const QChar c : row)
                EXPECT_TRUE(printableCodeOf(c).has_value()) << int(c.unicode());
        }
    }
    for (const QChar c : QStringLiteral("09AZaz"))
        EXPECT_LT(storedTitleCode(c, source.keys).value_or(256), source.keys.reflectThreshold)
            << c.toLatin1();
}

// The same source always gives the same generated file, so builds are reproducible.
TEST(StoreGenEmit, SameSourceSameOutput) {
    const QuizSource source = sampleQuiz();
    EXPECT_EQ(emitContentSource(source, scrambleStores(source)),
              emitContentSource(source, scrambleStores(source)));
}

// The generated file holds no title in plain text, not even the plain ASCII ones.
TEST(StoreGenEmit, GeneratedSourceSpellsNoTitle) {
    const QuizSource source = sampleQuiz();
    const QByteArray generated = emitContentSource(source, scrambleStores(source));
    for (const QuizQuote& quote : source.quotes) {
        for (const QString& title : quote.titles)
            EXPECT_FALSE(generated.contains(title.toUtf8())) << qPrintable(title);
    }
    // The dialogue, by contrast, is there to be shown.
    EXPECT_TRUE(generated.contains("u\"R\\u00E9plique 3.5, vraiment\\u00A0?\""));
}

} // namespace
} // namespace mervane::storegen
