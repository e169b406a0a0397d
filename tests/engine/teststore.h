#pragma once
// Hand-built stores for the engine tests: BuildAnswers and BuildCodes run backwards, so each test
// can say which titles and codes it means and let the helper scramble them.

#include "engine/tables.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace mervane::test {

// Letters below the threshold are stored reflected, lower case and accents as themselves, and "~"
// ends a title.
inline constexpr StoreKeys Keys{.headerOffset = 64,
                                .titleTerminator = 126,
                                .reflectThreshold = 96,
                                .reflectBase = 127,
                                .codeShift = 3};

// The character whose stored code reads as the title character c under keys.
QChar storedFor(QChar c, const StoreKeys& keys = Keys);

// A title as its column holds it: stored characters, then the terminator when shorter than 67.
QString storedTitle(const QString& title, const StoreKeys& keys = Keys);

// The header character that names quote (any number, so tests can name quotes out of range).
QChar headerFor(int quote, const StoreKeys& keys = Keys);

struct StoreColumn {
    int quote;
    QString stored; // rows 1.. as stored; rows below it hold filler
};

// 68 strings, columns left to right as given; a cell below a column's text holds filler.
QStringList gridStore(const std::vector<StoreColumn>& columns, const StoreKeys& keys = Keys);

// Columns from plain titles, left to right.
struct TitleColumn {
    int quote;
    QString title;
};
QStringList answerStore(const std::vector<TitleColumn>& columns, const StoreKeys& keys = Keys);

// The six code-store strings for 30 codes.
QStringList codeStore(const QStringList& codes, const StoreKeys& keys = Keys);

} // namespace mervane::test
