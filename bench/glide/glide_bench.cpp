// One step of the glide that brings an answer field into view: the list moves by the reveal step
// of 100 twips and the window repaints at once. Against its floor, one immediate repaint of a
// bare window of the same size with one label.
#include "frmtalbry.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using mervane::window::FrmTalbry;
using mervane::window::FrmTalbryOptions;

namespace {

// 1024 x 768 pixels at 96 dpi, room for the start window.
const QSizeF Screen(15360, 11520);
constexpr float RevealStep = 100;

struct Shown {
    QTemporaryDir folder;
    std::unique_ptr<FrmTalbry> window;
    Shown() {
        window =
            std::make_unique<FrmTalbry>(FrmTalbryOptions{.programFolder = folder.path(),
                                                         .programName = QStringLiteral("bench"),
                                                         .screenSize = Screen});
        window->loadAndShow();
        QCoreApplication::processEvents();
    }
};

// Down and back up by one step, as the list's top follows the scroll value, each with the
// window's immediate repaint.
void BM_GlideStep(benchmark::State& state) {
    Shown shown;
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
    Shown shown;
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
