#pragma once
// A small, valid quiz source for the generator tests, with titles that are hard to store:
// accents, apostrophes, a 67-character title, four titles for one quote.

#include "tools/storegen/quizsource.h"

#include <QString>

namespace mervane::storegen::test {

QuizSource sampleQuiz();
// The sample quiz with every title plain ASCII, as players type it: the generator warns of nothing.
QuizSource quietQuiz();

// The source in the text format of content/quiz.txt.
QString quizText(const QuizSource& source);

} // namespace mervane::storegen::test
