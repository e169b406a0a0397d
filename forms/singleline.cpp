#include "forms/singleline.h"

namespace forms {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    if (!input.contains(u'\r') && !input.contains(u'\n'))
        return Acceptable;
    QString joined;
    joined.reserve(input.size());
    int caret = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c != u'\r' && c != u'\n') {
            joined.append(c);
            continue;
        }
        joined.append(u' ');
        if (c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n') {
            ++i;
            // The LF goes with its CR: a caret after it moves back by one.
            if (i < pos)
                --caret;
        }
    }
    input = joined;
    pos = caret;
    return Acceptable;
}

} // namespace forms
