#pragma once
// Judging one answer against the accepted titles of its quote.

#include "engine/numeric.h"
#include "engine/tables.h"

#include <QString>

namespace mervane {

inline constexpr qint16 ScoreExact = 1000;
inline constexpr qint16 ScoreEmpty = -1;

struct Judgement {
    QString text; // what the answer field must hold afterwards: trimmed, or the main title
    qint16 score; // -1 empty, 0..100 similarity, 1000 exact
};

// Longest answer a field accepts (a text box's 16-bit limit); judging reads no further.
inline constexpr int MaxAnswerLength = Int16Max;

// A text longer than MaxAnswerLength is cut to it first, as the field would hold it, then trimmed;
// the judgement and the returned text both come from that, so judging the result again agrees.
Judgement judgeAnswer(const AnswerTable& answers, int quote, const QString& fieldText);

// Spaces (code 32 only) removed at both ends.
QString trimSpaces(const QString& text);

} // namespace mervane
