#pragma once
// The plain quiz source that authors edit (content/quiz.txt), read into plain values.

#include "engine/tables.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <stdexcept>

namespace mervane::storegen {

// Anything that keeps the generator from producing the content. The message names the quote
// (or the source line, or the constant) at fault.
class StoreGenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct QuizQuote {
    int number = 0;
    int sourceLine = 0; // where "quote n" stands, for messages
    QStringList lines;  // the replies, in the order they are spoken
    QStringList titles; // main title first, then the accepted variants
    QString code;       // Codes(number)
};

struct QuizSource {
    StoreKeys keys;
    qint64 codeMultiplier = 0;
    QList<QuizQuote> quotes; // in order, quote 1 first
};

// Reads the format described at the top of content/quiz.txt. Checks the syntax only (keywords,
// numbers, order, constants present once); checkQuizSource() judges the content.
QuizSource parseQuizSource(QStringView text);

} // namespace mervane::storegen
