// One step of the glide that brings an answer field into view: the list moves by the reveal step
// of 100 twips and the window repaints at once. Against its floor, one immediate repaint of a
// bare window of the same size with one label.
#include "bench/support/shownwindow.h"
#include "window/frmtalbry.h"

#include <QCoreApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

using mervane::bench::ShownWindow;
using mervane::window::FrmTalbry;

namespace {

constexpr float RevealStep = 100;

// Down and back up by one step, as the list's top follows the scroll value, each with the
// window's immediate repaint.
void BM_GlideStep(benchmark::State& state) {
    ShownWindow shown;
    FrmTalbry& w = *shown.window;
    const float top = w.ZoneP2.top();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        w.ZoneP2.setTop(down ? top - RevealStep : top);
        w.refresh();
    }
}
BENCHMARK(BM_GlideStep)->Unit(benchmark::kMicrosecond);

// The floor: a bare window of the program's size with one label, repainted at once.
void BM_RepaintFloor(benchmark::State& state) {
    ShownWindow shown;
    const QSize size = shown.window->window()->size();
    shown.window.reset();
    QWidget window;
    QLabel label(QStringLiteral("Mervane"), &window);
    label.move(8, 8);
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.repaint();
}
BENCHMARK(BM_RepaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
