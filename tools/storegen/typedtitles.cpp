/*
 * Finds titles that players would type differently from how they are stored, and reports those for
 * which the quote accepts none of the other spellings. typingWarnings gets the spellings from
 * typedSpellings, which combines withoutAccents and otherApostrophe, and compares them with the
 * same quote's titles.
 */
#include "tools/storegen/typedtitles.h"

#include "engine/tables.h"

#include <algorithm>

namespace mervane::storegen {

namespace {

constexpr QChar Apostrophe = u'\'';
constexpr QChar TypographicApostrophe = u'\u2019';

bool accepts(const QuizQuote& quote, const QString& spelling) {
    // Letter case is ignored but accents are not: "ete" matches "Ete" and not "Été".
    return std::any_of(quote.titles.begin(), quote.titles.end(), [&](const QString& title) {
        return title.compare(spelling, Qt::CaseInsensitive) == 0;
    });
}

// The spellings of a title with accents or an apostrophe that players type instead: without the
// accents, with the other apostrophe, then both; empty for a title typed as it is written.
QStringList typedSpellings(const QString& title) {
    const QString plain = withoutAccents(title);
    const QString swapped = otherApostrophe(title);
    QStringList typed;
    if (plain != title)
        typed.append(plain);
    if (swapped != title)
        typed.append(swapped);
    // A title with both features has three spellings: "L'Été" gives "L'Ete", "L’Été" and "L’Ete",
    // in this order, because typingWarnings suggests the first two.
    if (plain != title && swapped != title)
        typed.append(withoutAccents(swapped));
    return typed;
}

QString quoted(const QString& text) {
    return QStringLiteral("\"%1\"").arg(text);
}

} // namespace

QString withoutAccents(const QString& title) {
    // Form D splits é into e and a combining accent, which the loop drops as a non-spacing mark.
    const QString decomposed = title.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    // Joins again what form D split and the loop kept, so that a composed title without accents
    // compares equal to itself in typedSpellings.
    return plain.normalized(QString::NormalizationForm_C);
}

QString otherApostrophe(const QString& title) {
    QString swapped = title;
    // Done in one pass: two replacements in turn would leave a single kind of apostrophe.
    for (QChar& c : swapped) {
        if (c == Apostrophe)
            c = TypographicApostrophe;
        else if (c == TypographicApostrophe)
            c = Apostrophe;
    }
    return swapped;
}

QStringList typingWarnings(const QuizSource& source) {
    QStringList warnings;
    for (const QuizQuote& quote : source.quotes) {
        if (quote.titles.size() >= VariantCount)
            continue;
        for (const QString& title : quote.titles) {
            const QStringList typed = typedSpellings(title);
            // One accepted spelling is enough: "Amélie" next to "Amelie" gives no message.
            if (typed.isEmpty() || std::any_of(typed.begin(), typed.end(),
                                               [&](const QString& t) { return accepts(quote, t); }))
                continue;
            QStringList suggested;
            for (const QString& t : typed.mid(0, 2))
                suggested.append(quoted(t));
            const qsizetype count = quote.titles.size();
            warnings.append(
                QStringLiteral("quote %1 (line %2): title %3 has no variant as players "
                               "type it, such as %4; the quote has %5 %6, %7 fit")
                    .arg(quote.number)
                    .arg(quote.sourceLine)
                    .arg(quoted(title), suggested.join(QStringLiteral(" or ")))
                    .arg(count)
                    .arg(count == 1 ? QStringLiteral("title") : QStringLiteral("titles"))
                    .arg(VariantCount));
        }
    }
    return warnings;
}

} // namespace mervane::storegen
