#pragma once
// Writes the C++ source that defines the content API (content.h) from the checked quiz source and
// its stores.

#include "tools/storegen/quizsource.h"
#include "tools/storegen/scramble.h"

#include <QByteArray>

namespace mervane::storegen {

// Every character of the stores is written as a \u escape, so no title can be read in the source
// or found as text in the program.
QByteArray emitContentSource(const QuizSource& source, const Stores& stores);

} // namespace mervane::storegen
