// Judging any answer against any titles, checked against the rules written out plainly: the score
// is -1, 0..100 or 1000; 1000 exactly when the trimmed answer equals a title case-blind (a title
// that fills all 67 cells also matches any longer answer that starts with it), and then the field
// holds the main title; otherwise the field holds the trimmed answer and the score is the best
// similarity of the four variants.
#include "fuzz/fuzzinput.h"

#include "engine/judge.h"
#include "engine/tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using mervane::fuzz::check;

QString upperUnits(QStringView text) {
    QString upper;
    for (const QChar c : text)
        upper.append(c.toUpper());
    return upper;
}

bool exactlyEqual(const QString& answer, const QString& title) {
    if (title.isEmpty())
        return false;
    if (title.size() == mervane::TitleLength)
        return answer.size() >= title.size() &&
               upperUnits(QStringView(answer).first(title.size())) == upperUnits(title);
    return upperUnits(answer) == upperUnits(title);
}

// Entries j = e-2 .. e+2 of the title, each used once, nearest-first in that order.
int similarity(const QString& answer, const QString& title) {
    const QString a = upperUnits(answer);
    const QString t = upperUnits(title);
    std::vector<bool> consumed(std::size_t(t.size()), false);
    int matched = 0;
    for (qsizetype e = 0; e < a.size(); ++e) {
        for (qsizetype j = e - 2; j <= e + 2; ++j) {
            if (j < 0 || j >= t.size() || consumed[std::size_t(j)] || t[j] != a[e])
                continue;
            consumed[std::size_t(j)] = true;
            ++matched;
            break;
        }
    }
    const double larger = double(std::max(a.size(), t.size()));
    return int(std::nearbyint(100.0 * matched / larger)); // the default rounding: half to even
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = mervane::fuzz::decodeLines(data, size);
    if (lines.isEmpty())
        return 0;
    const QString& fieldText = lines.front();
    mervane::AnswerTable answers;
    constexpr int Quote = 7;
    for (int v = 1; v <= mervane::VariantCount && v < lines.size(); ++v)
        answers.setTitle(v, Quote, lines.at(v));

    const mervane::Judgement judgement = mervane::judgeAnswer(answers, Quote, fieldText);
    const qint16 score = judgement.score;
    check(score == -1 || score == 1000 || (score >= 0 && score <= 100), "score out of range");

    const QString trimmed = mervane::trimSpaces(fieldText.left(mervane::MaxAnswerLength));
    check(!trimmed.startsWith(QLatin1Char(' ')) && !trimmed.endsWith(QLatin1Char(' ')),
          "spaces left at an end");
    if (trimmed.isEmpty()) {
        check(score == -1 && judgement.text.isEmpty(), "an empty answer not judged empty");
        return 0;
    }

    bool exact = false;
    int best = 0;
    for (int v = 1; v <= mervane::VariantCount; ++v) {
        const QString& title = answers.title(v, Quote);
        exact = exact || exactlyEqual(trimmed, title);
        best = std::max(best, similarity(trimmed, title));
    }
    if (exact) {
        check(score == 1000, "an exact answer not scored 1000");
        check(judgement.text == answers.title(1, Quote),
              "an exact answer not given the main title");
    } else {
        check(score != 1000, "an inexact answer scored 1000");
        check(score == best, "the similarity differs from the rule");
        check(judgement.text == trimmed, "an inexact answer not left trimmed");
    }
    return 0;
}
