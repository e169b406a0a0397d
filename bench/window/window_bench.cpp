// The window's layout against its floor: one Form_Resize (at the start size, and at a new width
// where every line is measured anew), a maximize request with its nested runs, and measuring the
// 44 wrapped lines alone with the same font and flags.
#include "bench/support/shownwindow.h"
#include "window/frmtalbry.h"

#include "window/layout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>

#include <benchmark/benchmark.h>

#include <limits>

using mervane::bench::ShownWindow;
using mervane::window::FrmTalbry;

namespace {

// Also counts the widgets alive once the window is shown: only its windowed controls (the form,
// the picture boxes and their clients, the fields, the scroll bar, the user control) are widgets.
void BM_FormResizeAtStartSize(benchmark::State& state) {
    ShownWindow shown;
    for (auto _ : state)
        shown.window->Form_Resize();
    state.counters["widgets"] = static_cast<double>(QApplication::allWidgets().size());
}
BENCHMARK(BM_FormResizeAtStartSize)->Unit(benchmark::kMicrosecond);

int lineMeasures(const FrmTalbry& w) {
    int total = 0;
    for (int l = 1; l <= mervane::LineCount; ++l)
        total += w.Pfx(l).measureCount();
    return total;
}

// Each run a width the lines have not been laid out at lately: the window steps through more
// widths than a label remembers, so every run measures all 44 lines anew (the counter says so).
void BM_FormResizeAtNewWidth(benchmark::State& state) {
    ShownWindow shown;
    constexpr int Widths = 64;
    int step = 0;
    const int before = lineMeasures(*shown.window);
    for (auto _ : state) {
        step = (step + 1) % Widths;
        shown.window->setWidth(static_cast<float>(12435 + 15 * step)); // one pixel apart
    }
    state.counters["lineMeasuresPerRun"] = benchmark::Counter(lineMeasures(*shown.window) - before,
                                                              benchmark::Counter::kAvgIterations);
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
    const QFont font = w.Pfx(1).font();
    const int widthPixels = w.Pfx(1).pixelRect().width();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (auto _ : state) {
        // A fresh metrics object per run, as each label makes one when it measures.
        int total = 0;
        for (int l = 1; l <= mervane::LineCount; ++l) {
            const QFontMetrics metrics(font, w.Pfx(l).container());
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
