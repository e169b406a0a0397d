#pragma once
// Turns checked quiz content into the two scrambled stores, so that BuildAnswers and BuildCodes
// read them back exactly.

#include "tools/storegen/quizsource.h"

#include <QStringList>

namespace mervane::storegen {

struct Stores {
    QStringList answerStore; // 68 strings: the header row, then title positions 1..67
    QStringList codeStore;   // 6 strings of 30 characters: character j of every code
};

// source must have passed checkQuizSource(). The column order and the filler below each title are
// drawn from a fixed seed, so the same source always gives the same stores.
Stores scrambleStores(const QuizSource& source);

} // namespace mervane::storegen
