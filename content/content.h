#pragma once
// The quiz content the program carries: the dialogue lines, and the titles and codes in their
// scrambled stores only (no title is held in plain text). The lines are grouped into quotes as
// quizshape.h says; the generator refuses content grouped otherwise.

#include "engine/quizshape.h"
#include "engine/tables.h"

#include <QString>
#include <QStringList>

namespace mervane::content {

// Dialogue line l (1..LineCount), the caption of Pfx(l); empty outside that range.
QString dialogueLine(int line);

// The 68 answer-store strings (rows 0..67) and the six code-store strings.
const QStringList& answerStore();
const QStringList& codeStore();

const StoreKeys& storeKeys();
qint32 codeMultiplier();

} // namespace mervane::content
