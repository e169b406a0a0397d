#include "content/content.h"

#include "codepage/cp1252.h"
#include "engine/judge.h"
#include "engine/tables.h"
#include "engine/verdict.h"
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

namespace mervane::content {
namespace {

using mervane::testing::mainTitle;
using mervane::testing::mainTitles;

AnswerTable shippedAnswers() {
    return BuildAnswers(answerStore(), storeKeys());
}

QString swappedCase(const QString& text) {
    QString swapped;
    for (const QChar c : text)
        swapped.append(c.isUpper() ? c.toLower() : c.toUpper());
    return swapped;
}

// The code the quiz site checks a full score against. It changes whenever a main title changes;
// the site must then be told the new value.
constexpr const char* FullScoreCode = "TDUK76";

// Both stores build without a content error, in the shape the reader expects.
TEST(ShippedContent, StoresBuild) {
    ASSERT_EQ(answerStore().size(), TitleLength + 1);
    for (const QString& row : answerStore())
        EXPECT_EQ(row.size(), answerStore().first().size());
    ASSERT_EQ(codeStore().size(), CodeLength);
    EXPECT_NO_THROW(shippedAnswers());
    EXPECT_NO_THROW(BuildCodes(codeStore(), storeKeys()));
}

// Every quote can be answered: each has a main title, and each column of the store, as many as
// the content has titles, holds one.
TEST(ShippedContent, EveryQuoteHasAMainTitleAndAllColumnsAreUsed) {
    const AnswerTable answers = shippedAnswers();
    int titles = 0;
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_FALSE(answers.title(1, q).isEmpty()) << "quote " << q;
        for (int v = 1; v <= VariantCount; ++v)
            titles += answers.title(v, q).isEmpty() ? 0 : 1;
    }
    EXPECT_GT(titles, QuoteCount);
    EXPECT_EQ(answerStore().first().size(), titles);
}

// The dialogue fills exactly the layout's lines: none missing, none empty, none beyond.
TEST(ShippedContent, DialogueFillsTheLayoutsLines) {
    for (int line = 1; line <= LineCount; ++line)
        EXPECT_FALSE(dialogueLine(line).trimmed().isEmpty()) << "line " << line;
    EXPECT_TRUE(dialogueLine(0).isEmpty());
    EXPECT_TRUE(dialogueLine(LineCount + 1).isEmpty());
}

// The store gives back each quote's main title exactly as the author wrote it first in quiz.txt.
TEST(ShippedContent, MainTitlesAreTheAuthorsFirstTitles) {
    const AnswerTable answers = shippedAnswers();
    for (int q = 1; q <= QuoteCount; ++q) {
        ASSERT_FALSE(mainTitle(q).isEmpty()) << "quote " << q << " has no title in quiz.txt";
        EXPECT_EQ(answers.title(1, q), mainTitle(q)) << "quote " << q;
    }
}

// A main title typed in another letter case is correct and the field shows it as written.
TEST(ShippedContent, MainTitlesJudgeCorrectInAnyCase) {
    const AnswerTable answers = shippedAnswers();
    for (int q = 1; q <= QuoteCount; ++q) {
        const QString title = mainTitle(q);
        const Judgement judged = judgeAnswer(answers, q, swappedCase(title));
        EXPECT_EQ(judged.score, ScoreExact) << qPrintable(title);
        EXPECT_EQ(judged.text, title);
    }
}

// Every accepted variant is correct and puts the main title into the field.
TEST(ShippedContent, VariantsJudgeCorrectAndWriteTheMainTitle) {
    const AnswerTable answers = shippedAnswers();
    for (int q = 1; q <= QuoteCount; ++q) {
        for (int v = 2; v <= VariantCount; ++v) {
            const QString& variant = answers.title(v, q);
            if (variant.isEmpty())
                continue;
            const Judgement judged = judgeAnswer(answers, q, QStringLiteral("  %1 ").arg(variant));
            EXPECT_EQ(judged.score, ScoreExact) << qPrintable(variant);
            EXPECT_EQ(judged.text, mainTitle(q));
        }
    }
}

// The full-score code of the shipped titles is the one registered with the quiz site.
TEST(ShippedContent, FullScoreCodeIsTheRegisteredOne) {
    EXPECT_EQ(fullScoreCode(mainTitles(), codeMultiplier()), QLatin1StringView(FullScoreCode));
}

// The full-score product keeps a wide margin below 2^31, so editing a title cannot overflow it.
TEST(ShippedContent, FullScoreProductHasHeadroom) {
    qint64 sum = 0;
    for (const QString& title : mainTitles()) {
        for (const QChar c : title)
            sum += cp1252::codeOf(c);
    }
    EXPECT_GT(codeMultiplier(), 0);
    EXPECT_LE(sum * codeMultiplier(), std::numeric_limits<qint32>::max() / 4);
}

// Each score has its own six-character code from the digit alphabet.
TEST(ShippedContent, CodesAreSixAlphabetCharactersAndDistinct) {
    const CodeTable codes = BuildCodes(codeStore(), storeKeys());
    const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QSet<QString> seen;
    for (int n = 1; n <= QuoteCount; ++n) {
        const QString& code = codes.code(n);
        EXPECT_EQ(code.size(), CodeLength) << n;
        for (const QChar c : code)
            EXPECT_TRUE(alphabet.contains(c)) << n;
        seen.insert(code);
    }
    EXPECT_EQ(seen.size(), QuoteCount);
}

// No letter or digit of a title stands in the answer store as itself.
TEST(ShippedContent, TitleLettersAndDigitsAreStoredReflected) {
    const QStringList& store = answerStore();
    const StoreKeys& keys = storeKeys();
    for (qsizetype column = 0; column < store.first().size(); ++column) {
        for (int row = 1; row <= TitleLength; ++row) {
            const int stored = cp1252::codeOf(store.at(row).at(column));
            if (stored == keys.titleTerminator)
                break;
            const int code = stored < keys.reflectThreshold ? keys.reflectBase - stored : stored;
            const bool asciiLetterOrDigit = code < 128 && QChar(code).isLetterOrNumber();
            if (asciiLetterOrDigit) {
                EXPECT_LT(stored, keys.reflectThreshold) << "column " << column + 1;
            }
        }
    }
}

// A dialogue line that names a film would give its answer away.
TEST(ShippedContent, DialogueNamesNoTitle) {
    const AnswerTable answers = shippedAnswers();
    for (int line = 1; line <= LineCount; ++line) {
        for (int q = 1; q <= QuoteCount; ++q) {
            for (int v = 1; v <= VariantCount; ++v) {
                const QString& title = answers.title(v, q);
                if (title.isEmpty() || (v > 1 && title.size() < 4))
                    continue;
                EXPECT_FALSE(dialogueLine(line).contains(title, Qt::CaseInsensitive))
                    << "line " << line << " names " << qPrintable(title);
            }
        }
    }
}

} // namespace
} // namespace mervane::content
