#pragma once
// A one-line text box never holds a line break: one pasted, dropped or typed in by an input
// method becomes a space, as in the one-line fields of desktop toolkits. A line break would split
// a line of whatever the text is saved into, and could never be matched by anything typed.

#include <QValidator>

namespace forms {

class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Each CR LF pair, lone CR and lone LF becomes one space; the caret keeps its place among the
    // characters around it. Always Acceptable: nothing a player enters is refused.
    State validate(QString& input, int& pos) const override;
};

} // namespace forms
