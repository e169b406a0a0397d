#include "engine/judge.h"

#include "codepage/cp1252.h"

#include <algorithm>
#include <array>

namespace mervane {

namespace {

// How far an answer character may stand from its title character and still match it.
constexpr int MatchReach = 2;

// The first characters of a text, upper-cased once per code unit with no other folding (e stays
// apart from é). No rule looks past position 67 + 2, so a long answer costs no more than that.
struct Folded {
    std::array<QChar, TitleLength + MatchReach> head{};
    int length = 0; // of the whole text
};

Folded fold(QStringView text) {
    Folded folded;
    folded.length = int(text.size());
    const int kept = std::min(folded.length, int(folded.head.size()));
    for (int i = 0; i < kept; ++i)
        folded.head[i] = cp1252::upper(text[i]);
    return folded;
}

// The exact test over all 67 positions, where a position past the end of either side is empty;
// lengths decide emptiness, so even a U+0000 in a title is a character.
bool matchesExactly(const Folded& answer, const Folded& title) {
    for (int p = 0; p < TitleLength; ++p) {
        const bool answerHas = p < answer.length;
        const bool titleHas = p < title.length;
        if (answerHas != titleHas)
            return false;
        if (!answerHas)
            return true; // both empty from here to position 67
        if (answer.head[p] != title.head[p])
            return false;
    }
    return true;
}

// 100 m / D rounded half to even, in integers so that no tie is lost to floating point.
qint16 percent(int matched, int larger) {
    const int scaled = 100 * matched;
    int quotient = scaled / larger;
    const int twiceRemainder = 2 * (scaled % larger);
    if (twiceRemainder > larger || (twiceRemainder == larger && quotient % 2 != 0))
        ++quotient;
    return static_cast<qint16>(quotient);
}

qint16 similarity(const Folded& answer, const Folded& title) {
    if (title.length == 0)
        return 0;
    std::array<bool, TitleLength> consumed{};
    int matched = 0;
    // Beyond Lv + 2 no entry lies within reach, so the rest of a long answer cannot add a match.
    const int last = std::min(answer.length, title.length + MatchReach);
    for (int e = 0; e < last; ++e) {
        const QChar c = answer.head[e];
        for (int j = std::max(0, e - MatchReach); j <= std::min(title.length - 1, e + MatchReach);
             ++j) {
            if (!consumed[j] && title.head[j] == c) {
                consumed[j] = true;
                ++matched;
                break;
            }
        }
    }
    return percent(matched, std::max(title.length, answer.length));
}

} // namespace

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    if (first == 0 && end == text.size())
        return text;
    return text.mid(first, end - first);
}

Judgement judgeAnswer(const AnswerTable& answers, int quote, const QString& fieldText) {
    // A field never holds more than MaxAnswerLength characters; a longer text is cut there first,
    // exactly as the field would have kept it, so judging the result again gives the same result.
    const QString kept =
        fieldText.size() > MaxAnswerLength ? fieldText.left(MaxAnswerLength) : fieldText;
    Judgement judgement{trimSpaces(kept), ScoreEmpty};
    if (judgement.text.isEmpty())
        return judgement;

    const Folded answer = fold(judgement.text);
    qint16 best = 0;
    for (int variant = 1; variant <= VariantCount; ++variant) {
        const Folded title = fold(answers.title(variant, quote));
        const bool exact = matchesExactly(answer, title);
        const qint16 score = exact ? ScoreExact : similarity(answer, title);
        if (score > best)
            best = score;
        if (exact) {
            judgement.text = answers.title(1, quote);
            break;
        }
    }
    judgement.score = best;
    return judgement;
}

} // namespace mervane
