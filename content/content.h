#pragma once
// The quiz content the program carries: the 44 dialogue lines, and the titles and codes in their
// scrambled stores only (no title is held in plain text).

#include "tables.h"

#include <QString>
#include <QStringList>

namespace mervane::content {

inline constexpr int LineCount = 44;

// Dialogue line l (1..44), the caption of Pfx(l).
QString dialogueLine(int line);
// The quote (1..30) that dialogue line l belongs to; 0 outside 1..44.
int quoteOfLine(int line);

// The 68 answer-store strings (rows 0..67) and the six code-store strings.
const QStringList& answerStore();
const QStringList& codeStore();

const StoreKeys& storeKeys();
qint32 codeMultiplier();

} // namespace mervane::content
