/*
 * Tests a parsed quiz against the limits of the stores and the window layout and throws
 * StoreGenError at the first rule broken. checkQuizSource() judges the constants first, because
 * the title check encodes with them, then the number of quotes, then the lines, titles and code of
 * each quote. The multiplier comes last, since its sum takes for granted that the main titles
 * exist and have Windows-1252 codes. storedTitleCode() builds on printableCodeOf(), which builds
 * on isPrintableCode().
 */
#include "tools/storegen/quizcheck.h"

#include "codepage/cp1252.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace mervane::storegen {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw StoreGenError(message.toStdString());
}

[[noreturn]] void failQuote(const QuizQuote& quote, const QString& message) {
    fail(QStringLiteral("quote %1 (line %2): %3")
             .arg(quote.number)
             .arg(quote.sourceLine)
             .arg(message));
}

QString describe(QChar c) {
    const QString hex = QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
    return QStringLiteral("\"%1\" (U+%2)").arg(c).arg(hex);
}

// A character the code page lacks could only be saved as "?", and a control character would
// break a caption: both are refused wherever the content holds text.
void checkCharacters(const QuizQuote& quote, const QString& what, const QString& text) {
    for (const QChar c : text) {
        if (!printableCodeOf(c))
            failQuote(quote, QStringLiteral("%1 holds %2, which is not a printable Windows-1252 "
                                            "character")
                                 .arg(what, describe(c)));
    }
}

void checkLine(const QuizQuote& quote, int index, const QString& line) {
    const QString what = QStringLiteral("dialogue line %1").arg(index);
    checkCharacters(quote, what, line);
    // Starts at 1 because a mark needs a character before it. In "Why ?" the test hits at i = 4;
    // with U+00A0 in place of the space it passes.
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar mark = line.at(i);
        if (line.at(i - 1) == u' ' && QStringView(u"?!:;").contains(mark))
            failQuote(quote, QStringLiteral("%1 has a plain space before \"%2\", where the line "
                                            "could wrap; use a no-break space (U+00A0)")
                                 .arg(what)
                                 .arg(mark));
    }
}

void checkTitles(const QuizQuote& quote, const StoreKeys& keys) {
    if (quote.titles.isEmpty())
        failQuote(quote, QStringLiteral("no title: a quote needs a main title"));
    if (quote.titles.size() > VariantCount)
        failQuote(
            quote,
            QStringLiteral("%1 titles, at most %2 fit").arg(quote.titles.size()).arg(VariantCount));
    for (qsizetype i = 0; i < quote.titles.size(); ++i) {
        const QString& title = quote.titles.at(i);
        const QString what = QStringLiteral("title \"%1\"").arg(title);
        if (title.size() > TitleLength)
            failQuote(quote, QStringLiteral("%1 has %2 characters, at most %3 fit")
                                 .arg(what)
                                 .arg(title.size())
                                 .arg(TitleLength));
        checkCharacters(quote, what, title);
        // checkCharacters() has already refused characters outside the code page, so a failure
        // here lies with the constants: neither the reflected code nor the character's own code
        // can be stored.
        for (const QChar c : title) {
            if (!storedTitleCode(c, keys))
                failQuote(quote, QStringLiteral("%1: no stored code yields %2 with these "
                                                "constants")
                                     .arg(what, describe(c)));
        }
    }
}

void checkCode(const QuizQuote& quote, QSet<QString>& seen) {
    const bool wellFormed = quote.code.size() == CodeLength &&
                            std::all_of(quote.code.begin(), quote.code.end(),
                                        [](QChar c) { return CodeAlphabet.contains(c); });
    if (!wellFormed)
        failQuote(quote, QStringLiteral("code \"%1\" is not %2 characters of 0-9 and A-Z")
                             .arg(quote.code)
                             .arg(CodeLength));
    // Two scores sharing a code could not be told apart on the ranking.
    if (seen.contains(quote.code))
        failQuote(
            quote,
            QStringLiteral("code \"%1\" is already the code of another quote").arg(quote.code));
    seen.insert(quote.code);
}

void checkKeys(const QuizSource& source) {
    const StoreKeys& keys = source.keys;
    if (!isPrintableCode(keys.titleTerminator))
        fail(QStringLiteral("TitleTerminator %1 is not a printable Windows-1252 code")
                 .arg(keys.titleTerminator));
    // A quote's header code is its number plus headerOffset, so the whole run must print. An
    // offset of 30 fails at once, as 1 + 30 = 31 is a control code.
    for (int quote = 1; quote <= QuoteCount; ++quote) {
        if (!isPrintableCode(quote + keys.headerOffset))
            fail(QStringLiteral("HeaderOffset %1: the header code of quote %2 would be %3, not a "
                                "printable Windows-1252 code")
                     .arg(keys.headerOffset)
                     .arg(quote)
                     .arg(quote + keys.headerOffset));
    }
    // A shift of 37 fails at the last character: "Z" is 90, and 90 + 37 = 127.
    for (const QChar c : CodeAlphabet) {
        if (!isPrintableCode(c.unicode() + keys.codeShift))
            fail(QStringLiteral("CodeShift %1: code character \"%2\" would be stored as %3, not a "
                                "printable Windows-1252 code")
                     .arg(keys.codeShift)
                     .arg(c)
                     .arg(c.unicode() + keys.codeShift));
    }
    // Letters and digits are what would make a title readable in a store: they must all be
    // reflected, not stored as themselves.
    for (char16_t c = u'0'; c <= u'z'; ++c) {
        if (!QChar(c).isLetterOrNumber())
            continue;
        // storedTitleCode() returns a reflected code below the threshold and an unreflected one at
        // or above it, so the comparison with the threshold tells which way was taken.
        const std::optional<int> stored = storedTitleCode(QChar(c), keys);
        if (!stored || *stored >= keys.reflectThreshold)
            fail(QStringLiteral("ReflectBase %1 and ReflectThreshold %2 do not reflect \"%3\"")
                     .arg(keys.reflectBase)
                     .arg(keys.reflectThreshold)
                     .arg(QChar(c)));
    }
}

void checkMultiplier(const QuizSource& source) {
    if (source.codeMultiplier <= 0)
        fail(QStringLiteral("CodeMultiplier %1 must be positive").arg(source.codeMultiplier));
    qint64 sum = 0;
    for (const QuizQuote& quote : source.quotes) {
        for (const QChar c : quote.titles.value(0))
            sum += cp1252::codeOf(c);
    }
    const qint64 limit = std::numeric_limits<qint32>::max();
    // Dividing the limit keeps the test itself from overflowing, as the parser sets no bound on
    // the multiplier. With a multiplier of 1000000 the quotient is 2147, so a sum of 2148 is
    // refused: its product would be 2148000000, above 2147483647.
    if (sum > limit / source.codeMultiplier)
        fail(QStringLiteral("CodeMultiplier %1: with the main titles' code sum %2 the full-score "
                            "product leaves the signed 32-bit range")
                 .arg(source.codeMultiplier)
                 .arg(sum));
}

} // namespace

bool isPrintableCode(int code) {
    // Code 160, the no-break space, passes, as dialogue lines need it before a mark.
    if (code < 32 || code > 255 || code == 127)
        return false;
    return code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D;
}

std::optional<int> printableCodeOf(QChar c) {
    const int code = cp1252::codeOf(c);
    // The range test comes first, so charOf() gets printable codes only. The round trip then
    // catches a character for which codeOf() gave a substitute: "?" does not turn back into c.
    if (!isPrintableCode(code) || cp1252::charOf(code) != c)
        return std::nullopt;
    return code;
}

std::optional<int> storedTitleCode(QChar c, const StoreKeys& keys) {
    const std::optional<int> code = printableCodeOf(c);
    if (!code)
        return std::nullopt;
    // Reflection is tried first, the character's own code second. With reflectBase 200,
    // reflectThreshold 160 and a terminator that none of these codes equals, "A" (65) is stored as
    // 135; "é" (233) reflects to -33, which does not print, and stays 233; "#" (35) reflects to
    // 165, too high, and is itself below 160, so it has no stored code.
    const int reflected = keys.reflectBase - *code;
    if (reflected < keys.reflectThreshold && reflected != keys.titleTerminator &&
        isPrintableCode(reflected))
        return reflected;
    if (*code >= keys.reflectThreshold && *code != keys.titleTerminator)
        return *code;
    return std::nullopt;
}

void checkQuizSource(const QuizSource& source) {
    checkKeys(source);
    // The parser numbers quotes from 1 without gaps, so the missing one is the size plus one.
    if (source.quotes.size() < QuoteCount)
        fail(QStringLiteral("quote %1 is missing: the quiz has %2 quotes, %3 needed")
                 .arg(source.quotes.size() + 1)
                 .arg(source.quotes.size())
                 .arg(QuoteCount));
    if (source.quotes.size() > QuoteCount)
        fail(QStringLiteral("quote %1 is one too many: the quiz has %2 quotes")
                 .arg(QuoteCount + 1)
                 .arg(QuoteCount));
    QSet<QString> codes;
    for (const QuizQuote& quote : source.quotes) {
        // The count tests above and the parser's numbering keep quote.number within 1 to
        // QuoteCount, so the index starts at 0 and stays below QuoteCount.
        const int expected = LinesPerQuote[size_t(quote.number - 1)];
        if (quote.lines.size() != expected)
            failQuote(quote, QStringLiteral("%1 dialogue lines; the layout has room for exactly %2")
                                 .arg(quote.lines.size())
                                 .arg(expected));
        for (qsizetype i = 0; i < quote.lines.size(); ++i)
            checkLine(quote, int(i + 1), quote.lines.at(i));
        checkTitles(quote, source.keys);
        checkCode(quote, codes);
    }
    checkMultiplier(source);
}

} // namespace mervane::storegen
