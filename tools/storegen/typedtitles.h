#pragma once
// Titles as players type them. Judging accepts a title only as written, letter case aside: a player
// who types a title without its accents, or with the other apostrophe (' on the keyboard, ’ as the
// quiz prints it), gets a near miss at best. The accepted variants are there for those spellings;
// the generator points out a quote that lacks one while it still has room for another title.

#include "tools/storegen/quizsource.h"

#include <QString>
#include <QStringList>

namespace mervane::storegen {

// The title without its accents (é becomes e, Œ stays Œ), or the title itself.
QString withoutAccents(const QString& title);
// The title with each ' turned into ’ and each ’ into ', or the title itself.
QString otherApostrophe(const QString& title);

// One message for each title with accents or an apostrophe that none of its quote's titles gives
// as players type it (without accents, with the other apostrophe, or both), in a quote with fewer
// than four titles. The message names the quote and its source line and suggests the variants.
QStringList typingWarnings(const QuizSource& source);

} // namespace mervane::storegen
