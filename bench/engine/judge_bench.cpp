#include "engine/judge.h"

#include <benchmark/benchmark.h>

using namespace mervane;

namespace {

QString sixtyCharacters(char16_t first) {
    QString text;
    for (int i = 0; i < 60; ++i)
        text.append(QChar(first + i % 26));
    return text;
}

} // namespace

// The common slow path: a wrong answer scored for similarity against four long titles.
void JudgeWrongAnswerAgainstFourTitles(benchmark::State& state) {
    AnswerTable answers;
    for (int v = 1; v <= VariantCount; ++v)
        answers.setTitle(v, 1, sixtyCharacters(u'A' + v));
    const QString answer = sixtyCharacters(u'a');
    for (auto _ : state) {
        Judgement judgement = judgeAnswer(answers, 1, answer);
        benchmark::DoNotOptimize(judgement);
    }
}
BENCHMARK(JudgeWrongAnswerAgainstFourTitles);

// A field filled to its limit must cost little more than a short answer.
void JudgeAnswerAtTheFieldLimit(benchmark::State& state) {
    AnswerTable answers;
    for (int v = 1; v <= VariantCount; ++v)
        answers.setTitle(v, 1, sixtyCharacters(u'A' + v));
    const QString answer(MaxAnswerLength, u'q');
    for (auto _ : state) {
        Judgement judgement = judgeAnswer(answers, 1, answer);
        benchmark::DoNotOptimize(judgement);
    }
}
BENCHMARK(JudgeAnswerAtTheFieldLimit);
