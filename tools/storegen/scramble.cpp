#include "tools/storegen/scramble.h"

#include "codepage/cp1252.h"
#include "tools/storegen/quizcheck.h"

#include <QList>

#include <algorithm>
#include <random>

namespace mervane::storegen {

namespace {

struct Column {
    int quote = 0;
    int variant = 0; // 1 = main title
};

// std::mt19937's output is fixed by the standard (unlike the distributions), so the stores are
// the same on every compiler.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_engine(seed) {}
    int below(int bound) { return int(m_engine() % std::uint32_t(bound)); }

private:
    std::mt19937 m_engine;
};

QList<Column> placeColumns(const QuizSource& source, Draw& draw) {
    QList<Column> columns;
    for (const QuizQuote& quote : source.quotes) {
        for (qsizetype v = 0; v < quote.titles.size(); ++v)
            columns.append({quote.number, 0});
    }
    // Shuffle so that a quote's titles are spread among the others...
    for (qsizetype i = columns.size() - 1; i > 0; --i)
        std::swap(columns[i], columns[draw.below(int(i + 1))]);
    // ...then give each quote's columns its variants from the right, as the reader takes them:
    // the rightmost is the main title.
    QList<int> nextVariant(QuoteCount + 1, 1);
    for (qsizetype i = columns.size() - 1; i >= 0; --i)
        columns[i].variant = nextVariant[columns[i].quote]++;
    return columns;
}

// Cells below a terminator are never read; they hold characters that look like stored titles so
// that a column does not show where its title ends.
QList<int> fillerCodes(const StoreKeys& keys) {
    QList<int> codes;
    for (char16_t c = u' '; c <= u'z'; ++c) {
        if (QChar(c).isLetter() || c == u' ') {
            if (const auto stored = storedTitleCode(QChar(c), keys))
                codes.append(*stored);
        }
    }
    return codes;
}

} // namespace

Stores scrambleStores(const QuizSource& source) {
    const StoreKeys& keys = source.keys;
    Draw draw(0x4D657276u);
    const QList<Column> columns = placeColumns(source, draw);
    const QList<int> filler = fillerCodes(keys);

    Stores stores;
    stores.answerStore.fill(QString(), TitleLength + 1);
    for (const Column& column : columns) {
        const QString& title = source.quotes.at(column.quote - 1).titles.at(column.variant - 1);
        stores.answerStore[0].append(cp1252::charOf(column.quote + keys.headerOffset));
        for (int row = 1; row <= TitleLength; ++row) {
            int code = 0;
            if (row <= title.size()) {
                const auto stored = storedTitleCode(title.at(row - 1), keys);
                if (!stored)
                    throw StoreGenError(QStringLiteral("quote %1: title \"%2\" cannot be stored")
                                            .arg(column.quote)
                                            .arg(title)
                                            .toStdString());
                code = *stored;
            } else if (row == title.size() + 1) {
                code = keys.titleTerminator;
            } else {
                code = filler.isEmpty() ? keys.titleTerminator
                                        : filler.at(draw.below(int(filler.size())));
            }
            stores.answerStore[row].append(cp1252::charOf(code));
        }
    }

    stores.codeStore.fill(QString(), CodeLength);
    for (const QuizQuote& quote : source.quotes) {
        for (int j = 0; j < CodeLength; ++j)
            stores.codeStore[j].append(cp1252::charOf(quote.code.at(j).unicode() + keys.codeShift));
    }
    return stores;
}

} // namespace mervane::storegen
