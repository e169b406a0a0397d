/*
 * Builds quiz sources in memory and writes them out as text. sampleQuiz gives each quote regular
 * generated data, then swaps in awkward titles for the first four; quietQuiz starts from that
 * result and replaces the titles again. quizText turns either one, or a copy a test has altered,
 * into the text format.
 */
#include "tests/content/samplequiz.h"

#include "tools/storegen/quizcheck.h"

namespace mervane::storegen::test {

QuizSource sampleQuiz() {
    QuizSource source;
    source.keys = {191, 164, 128, 158, 130};
    source.codeMultiplier = 7919;
    // Quote numbers start at 1, while LinesPerQuote and source.quotes are indexed from 0.
    for (int q = 1; q <= QuoteCount; ++q) {
        QuizQuote quote;
        quote.number = q;
        quote.sourceLine = q;
        for (int l = 1; l <= LinesPerQuote[size_t(q - 1)]; ++l)
            quote.lines.append(QStringLiteral("Réplique %1.%2, vraiment\u00A0?").arg(q).arg(l));
        quote.titles = {QStringLiteral("Titre numéro %1").arg(q)};
        // Padding to two digits keeps the code at six characters: quote 7 gets QZ07K9.
        quote.code = QStringLiteral("QZ%1K9").arg(q, 2, 10, QChar(u'0'));
        source.quotes.append(quote);
    }
    // From here on whole title lists are replaced by index, so the loop must already have appended
    // at least four quotes.
    source.quotes[0].titles = {QStringLiteral("L'Été meurtrier"), QStringLiteral("Été meurtrier"),
                               QStringLiteral("L’Ete meurtrier"), QStringLiteral("ÉTÉ 1976")};
    // 67 characters, the most a title holds: its column has no terminator.
    source.quotes[1].titles = {
        QStringLiteral("Le Très Long Titre d'un film qu'aucun joueur ne tapera jusqu'au but")};
    // "€" is code 128, the threshold itself: stored as itself. "Œ" and "…" lie in 128..159.
    source.quotes[2].titles = {QStringLiteral("Qu'est-ce qu'on a fait au Bon Dieu ?"),
                               QStringLiteral("Œdipe à 100 € le mètre…")};
    source.quotes[3].titles = {QStringLiteral("Zéro de conduite"), QStringLiteral("Zero")};
    return source;
}

// Assigning a one-element list also drops the extra variants, leaving one title per quote. The
// dialogue lines keep their accents and no-break spaces.
QuizSource quietQuiz() {
    QuizSource source = sampleQuiz();
    for (QuizQuote& quote : source.quotes)
        quote.titles = {QStringLiteral("Titre numero %1").arg(quote.number)};
    return source;
}

QString quizText(const QuizSource& source) {
    const StoreKeys& k = source.keys;
    // Each arg call fills the lowest marker left, so the values must follow the order of their
    // labels.
    QString text = QStringLiteral("# A sample quiz.\n\nHeaderOffset %1\nTitleTerminator %2\n"
                                  "ReflectThreshold %3\nReflectBase %4\nCodeShift %5\n"
                                  "CodeMultiplier %6\n")
                       .arg(k.headerOffset)
                       .arg(k.titleTerminator)
                       .arg(k.reflectThreshold)
                       .arg(k.reflectBase)
                       .arg(k.codeShift)
                       .arg(source.codeMultiplier);
    for (const QuizQuote& quote : source.quotes) {
        text += QStringLiteral("\nquote %1\n# speakers\n").arg(quote.number);
        for (const QString& line : quote.lines)
            text += QStringLiteral("line %1\n").arg(line);
        // A title is set off from its keyword by a tab, where the other entries use a space.
        for (const QString& title : quote.titles)
            text += QStringLiteral("title\t%1\n").arg(title);
        text += QStringLiteral("code %1\n").arg(quote.code);
    }
    return text;
}

} // namespace mervane::storegen::test
