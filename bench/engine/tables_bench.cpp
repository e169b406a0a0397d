/*
 * Times how long the answer table and the code table take to build from full-size stores. Each
 * store is made before its timed loop, so that only the building is measured.
 */
#include "engine/tables.h"
#include "tests/engine/teststore.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace mervane;

namespace {

// 44 columns: every quote once, fourteen of them twice (the shipped store has one column per title
// of the content).
QStringList fortyFourColumnStore() {
    std::vector<test::TitleColumn> columns;
    // A quote's second title comes right after its first: quote 1 fills columns 1 and 2, quote 15
    // only column 29.
    for (int q = 1; q <= QuoteCount; ++q) {
        const QString title = QStringLiteral("le titre numero %1 du film").arg(q);
        columns.push_back({q, title});
        if (q <= 14)
            columns.push_back({q, title + QStringLiteral(" autre")});
    }
    return test::answerStore(columns);
}

QStringList thirtyCodes() {
    QStringList codes;
    // Padded to two digits, so 1 gives Q01XYZ and 10 gives Q10XYZ, the same length.
    for (int n = 1; n <= QuoteCount; ++n)
        codes.append(QStringLiteral("Q%1XYZ").arg(n, 2, 10, QChar(u'0')));
    return codes;
}

} // namespace

void BuildAnswersFortyFourColumns(benchmark::State& state) {
    const QStringList store = fortyFourColumnStore();
    for (auto _ : state) {
        AnswerTable answers = BuildAnswers(store, test::Keys);
        benchmark::DoNotOptimize(answers);
    }
}
BENCHMARK(BuildAnswersFortyFourColumns);

void BuildCodesThirty(benchmark::State& state) {
    const QStringList store = test::codeStore(thirtyCodes());
    for (auto _ : state) {
        CodeTable codes = BuildCodes(store, test::Keys);
        // Keeps the unused result from being optimized away.
        benchmark::DoNotOptimize(codes);
    }
}
BENCHMARK(BuildCodesThirty);
