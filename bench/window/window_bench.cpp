// The window's layout against its floor: one Form_Resize (at the start size, and at a new width
// where every line is measured anew), a maximize request with its nested runs, and measuring the
// 44 wrapped lines alone with the same font and flags.
#include "frmtalbry.h"
#include "shownwindow.h"

#include "layout.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <benchmark/benchmark.h>

#include <limits>

using mervane::bench::ShownWindow;
using mervane::window::FrmTalbry;

namespace {

void BM_FormResizeAtStartSize(benchmark::State& state) {
    ShownWindow shown;
    for (auto _ : state)
        shown.window->Form_Resize();
}
BENCHMARK(BM_FormResizeAtStartSize)->Unit(benchmark::kMicrosecond);

// Alternating one pixel narrower and back: each run wraps every line at a width it has not
// measured last.
void BM_FormResizeAtNewWidth(benchmark::State& state) {
    ShownWindow shown;
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        shown.window->setWidth(narrow ? 13395 : 13410);
    }
}
BENCHMARK(BM_FormResizeAtNewWidth)->Unit(benchmark::kMicrosecond);

void BM_MaximizeRequest(benchmark::State& state) {
    ShownWindow shown;
    shown.window->setWidth(9000);
    for (auto _ : state) {
        shown.window->setWindowState(forms::WindowState::Maximized);
        state.PauseTiming();
        QCoreApplication::processEvents();
        shown.window->setWidth(9000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MaximizeRequest)->Unit(benchmark::kMicrosecond);

// The floor: the 44 lines wrapped at the start width, as the line labels measure them.
void BM_MeasureLinesFloor(benchmark::State& state) {
    ShownWindow shown;
    const FrmTalbry& w = *shown.window;
    const QFont font = w.Pfx(1).widget()->font();
    const int widthPixels = w.Pfx(1).widget()->width();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (auto _ : state) {
        // A fresh metrics object per run, as each label makes one when it measures.
        int total = 0;
        for (int l = 1; l <= mervane::LineCount; ++l) {
            const QFontMetrics metrics(font, w.Pfx(l).widget());
            total +=
                metrics
                    .boundingRect(QRect(0, 0, widthPixels, std::numeric_limits<int>::max() / 2),
                                  flags, w.Pfx(l).caption())
                    .height();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureLinesFloor)->Unit(benchmark::kMicrosecond);

} // namespace
