#include "engine/tables.h"

#include "codepage/cp1252.h"
#include "engine/numeric.h"

namespace mervane {

namespace {

constexpr int AnswerStoreRows = TitleLength + 1; // the header row, then one row per position

bool validTitleIndex(int variant, int quote) {
    return variant >= 1 && variant <= VariantCount && quote >= 1 && quote <= QuoteCount;
}

[[noreturn]] void fail(const QString& message) {
    throw ContentError(message.toStdString());
}

// Where a store character sits, put into words only when something is wrong with it.
struct StorePlace {
    const char* store;
    int row;
    int column;

    QString text() const {
        return QStringLiteral("%1 string %2, position %3")
            .arg(QLatin1StringView(store))
            .arg(row)
            .arg(column);
    }
};

// Chr of a code outside the code page is an error, not a character.
QChar characterOf(qint64 code, const StorePlace& place) {
    if (code < 0 || code > 255)
        fail(QStringLiteral("%1 gives code %2, outside 0 to 255").arg(place.text()).arg(code));
    return cp1252::charOf(int(code));
}

// A string too short to hold the character is an error, as taking the code of an empty string is.
int codeAt(const QString& text, const StorePlace& place) {
    if (place.column > text.size())
        fail(QStringLiteral("%1: the string has only %2 characters")
                 .arg(place.text())
                 .arg(text.size()));
    return cp1252::codeOf(text.at(place.column - 1));
}

// The free-variant search, with the range test before every look at a cell, so that a fifth
// column for a quote fails even when its title is empty.
int freeVariant(const AnswerTable& answers, int quote, int column) {
    for (int variant = 1;; ++variant) {
        if (quote < 1 || quote > QuoteCount)
            fail(QStringLiteral("Answer store: column %1 names quote %2, outside 1 to %3")
                     .arg(column)
                     .arg(quote)
                     .arg(QuoteCount));
        if (variant > VariantCount)
            fail(QStringLiteral("Answer store: column %1 is a fifth title for quote %2")
                     .arg(column)
                     .arg(quote));
        if (answers.title(variant, quote).isEmpty())
            return variant;
    }
}

QString readTitle(const QStringList& store, int column, const StoreKeys& keys) {
    QString title;
    for (int row = 1; row <= TitleLength; ++row) {
        const StorePlace place{"Answer store", row, column};
        const int stored = codeAt(store.at(row), place);
        // The terminator is recognised by its stored code, before any reflection.
        if (stored == keys.titleTerminator)
            break;
        const qint64 code = stored < keys.reflectThreshold
                                ? qint64{keys.reflectBase} - qint64{stored}
                                : qint64{stored};
        title.append(characterOf(code, place));
    }
    return title;
}

} // namespace

const QString& AnswerTable::title(int variant, int quote) const {
    static const QString none;
    if (!validTitleIndex(variant, quote))
        return none;
    return m_titles[variant - 1][quote - 1];
}

void AnswerTable::setTitle(int variant, int quote, const QString& title) {
    if (validTitleIndex(variant, quote))
        m_titles[variant - 1][quote - 1] = title.left(TitleLength);
}

const QString& CodeTable::code(int count) const {
    static const QString none;
    if (count < 1 || count > QuoteCount)
        return none;
    return m_codes[count - 1];
}

void CodeTable::setCode(int count, const QString& code) {
    if (count >= 1 && count <= QuoteCount)
        m_codes[count - 1] = code;
}

AnswerTable BuildAnswers(const QStringList& store, const StoreKeys& keys) {
    if (store.size() < AnswerStoreRows)
        fail(QStringLiteral("Answer store: %1 strings, %2 needed")
                 .arg(store.size())
                 .arg(AnswerStoreRows));
    AnswerTable answers;
    const QString& header = store.at(0);
    // Right to left, so that a quote's rightmost column is its main title.
    for (int column = int(header.size()); column >= 1; --column) {
        const int quote = sub16(cp1252::codeOf(header.at(column - 1)), keys.headerOffset);
        const int variant = freeVariant(answers, quote, column);
        const QString title = readTitle(store, column, keys);
        if (!title.isEmpty())
            answers.setTitle(variant, quote, title);
    }
    return answers;
}

CodeTable BuildCodes(const QStringList& codeStore, const StoreKeys& keys) {
    if (codeStore.size() < CodeLength)
        fail(QStringLiteral("Code store: %1 strings, %2 needed")
                 .arg(codeStore.size())
                 .arg(CodeLength));
    for (int string = 1; string <= CodeLength; ++string) {
        if (codeStore.at(string - 1).size() < QuoteCount)
            fail(QStringLiteral("Code store string %1 has %2 characters, %3 needed")
                     .arg(string)
                     .arg(codeStore.at(string - 1).size())
                     .arg(QuoteCount));
    }
    CodeTable codes;
    for (int count = 1; count <= QuoteCount; ++count) {
        QString code;
        for (int string = 1; string <= CodeLength; ++string) {
            const StorePlace place{"Code store", string, count};
            const int stored = codeAt(codeStore.at(string - 1), place);
            code.append(characterOf(qint64{stored} - qint64{keys.codeShift}, place));
        }
        codes.setCode(count, code);
    }
    return codes;
}

} // namespace mervane
