/*
 * Encodes plain titles and codes into scrambled string lists that read back as the text a test
 * started from. Titles are encoded character by character, then laid out as columns under header
 * characters, while codes are only shifted. Nothing is kept between calls, so the reader must be
 * given the same keys.
 */
#include "tests/engine/teststore.h"

#include "codepage/cp1252.h"

#include <stdexcept>

namespace mervane::test {

namespace {

// Filler below a column's text; it reads as a title character, so a reader that went past a
// terminator would be seen.
constexpr char16_t Filler = u'.';

} // namespace

QChar storedFor(QChar c, const StoreKeys& keys) {
    const int code = cp1252::codeOf(c);
    // A terminator inside a title must not be stored as itself, or it would end the title early;
    // with the default keys "~" becomes 127 - 126 = 1.
    if (code >= keys.reflectThreshold && code != keys.titleTerminator)
        return cp1252::charOf(code);
    const int reflected = keys.reflectBase - code;
    // A reflected code at or above the threshold would be read as itself: 31 would give 96.
    if (reflected < 0 || reflected >= keys.reflectThreshold || reflected == keys.titleTerminator)
        throw std::invalid_argument("test store: a character these keys cannot store");
    return cp1252::charOf(reflected);
}

QString storedTitle(const QString& title, const StoreKeys& keys) {
    QString stored;
    for (const QChar c : title)
        stored.append(storedFor(c, keys));
    if (title.size() < TitleLength)
        stored.append(cp1252::charOf(keys.titleTerminator));
    return stored;
}

QChar headerFor(int quote, const StoreKeys& keys) {
    return cp1252::charOf(quote + keys.headerOffset);
}

QStringList gridStore(const std::vector<StoreColumn>& columns, const StoreKeys& keys) {
    QStringList store(TitleLength + 1);
    for (const StoreColumn& column : columns) {
        store[0].append(headerFor(column.quote, keys));
        for (int row = 1; row <= TitleLength; ++row)
            store[row].append(row <= column.stored.size() ? column.stored.at(row - 1)
                                                          : QChar(Filler));
    }
    return store;
}

QStringList answerStore(const std::vector<TitleColumn>& columns, const StoreKeys& keys) {
    std::vector<StoreColumn> stored;
    for (const TitleColumn& column : columns)
        stored.push_back({column.quote, storedTitle(column.title, keys)});
    return gridStore(stored, keys);
}

QStringList codeStore(const QStringList& codes, const StoreKeys& keys) {
    QStringList store(CodeLength);
    for (const QString& code : codes) {
        // String j collects character j of each code, so a code needs at least CodeLength
        // characters.
        for (int j = 0; j < CodeLength; ++j)
            store[j].append(cp1252::charOf(cp1252::codeOf(code.at(j)) + keys.codeShift));
    }
    return store;
}

} // namespace mervane::test
