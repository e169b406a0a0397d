#pragma once
// The rules the quiz content must keep so that the store reader rebuilds it exactly.

#include "engine/quizshape.h"
#include "tools/storegen/quizsource.h"

#include <QChar>
#include <QStringView>

#include <optional>

namespace mervane::storegen {

inline constexpr QStringView CodeAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A code the stores may hold: a Windows-1252 character that prints, so that no store string ever
// carries a control character or one of the five codes the code page leaves undefined.
bool isPrintableCode(int code);

// The Windows-1252 code of c when the code page has c and it prints.
std::optional<int> printableCodeOf(QChar c);

// The code that stands for title character c in the answer store: reflected when the reflection
// lands below the threshold, itself when it is at or above it; never the terminator. Empty when
// no stored code yields c.
std::optional<int> storedTitleCode(QChar c, const StoreKeys& keys);

// Throws StoreGenError naming the quote (or the constant) that breaks a rule.
void checkQuizSource(const QuizSource& source);

} // namespace mervane::storegen
