// Scrolling costs on the shown window at its start size: one wheel event's whole chain (the
// hook, WheelMoved, WheelRotate, the handler and VScroll_Change), the reveal glide from field 1
// to field 30, and one step of it: the value moved by 100 and the immediate repaint.
#include "window/frmtalbry.h"

#include "window/layout.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <memory>

using mervane::window::FrmTalbry;
using mervane::window::FrmTalbryOptions;

namespace {

// 1024 x 768 pixels at 96 dpi, room for the start window.
const QSizeF Screen(15360, 11520);

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    ~PaintCounter() override { m_window->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* m_window;
};

struct Shown {
    QTemporaryDir folder;
    std::unique_ptr<FrmTalbry> window;
    int resizeRuns = 0;
    Shown() {
        window =
            std::make_unique<FrmTalbry>(FrmTalbryOptions{.programFolder = folder.path(),
                                                         .programName = QStringLiteral("bench"),
                                                         .screenSize = Screen});
        auto inner = window->resize;
        window->resize = [this, inner] {
            ++resizeRuns;
            inner();
        };
        window->loadAndShow();
        QCoreApplication::processEvents();
    }
    int lineMeasures() const {
        int total = 0;
        for (int l = 1; l <= mervane::LineCount; ++l)
            total += window->Pfx(l).measureCount();
        return total;
    }
};

// Sent to an answer field, as the player turns the wheel over it; alternating directions keeps
// the value between 0 and 150, so every event moves the list.
void BM_WheelEventChain(benchmark::State& state) {
    Shown shown;
    QWidget* field = shown.window->Txt(1).widget();
    const QPointF local = QRectF(field->rect()).center();
    const QPointF global = field->mapToGlobal(local);
    int amount = -120;
    for (auto _ : state) {
        QWheelEvent event(local, global, QPoint(), QPoint(0, amount), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(field, &event);
        amount = -amount;
    }
    if (shown.window->VScroll.value() != 0 && shown.window->VScroll.value() != 150)
        state.SkipWithError("the wheel did not move the scroll bar");
}
BENCHMARK(BM_WheelEventChain)->Unit(benchmark::kMicrosecond);

// Txt_GotFocus(30) from the top: every step of 100 with its repaint. Counters per glide: the
// steps, and what must stay at zero: layout runs and line measurements.
void BM_RevealGlideFromFirstToLastField(benchmark::State& state) {
    Shown shown;
    FrmTalbry& w = *shown.window;
    PaintCounter counter(w.window());
    const int measures = shown.lineMeasures();
    const int resizes = shown.resizeRuns;
    for (auto _ : state) {
        state.PauseTiming();
        w.VScroll.setValue(0);
        state.ResumeTiming();
        w.Txt_GotFocus(30);
    }
    const auto glides = static_cast<double>(state.iterations());
    state.counters["steps"] = counter.paints / glides;
    state.counters["layouts"] = shown.resizeRuns - resizes;
    state.counters["measures"] = shown.lineMeasures() - measures;
}
BENCHMARK(BM_RevealGlideFromFirstToLastField)->Unit(benchmark::kMillisecond);

// One step of the glide: the value moves by 100 (the list with it) and the window is repainted.
void BM_RevealStep(benchmark::State& state) {
    Shown shown;
    FrmTalbry& w = *shown.window;
    PaintCounter counter(w.window());
    qint16 value = 0;
    for (auto _ : state) {
        value = value == 0 ? 100 : 0;
        w.VScroll.setValue(value);
        w.refresh();
    }
    state.counters["paints"] = counter.paints / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RevealStep)->Unit(benchmark::kMicrosecond);

// The immediate repaint alone, with nothing moved.
void BM_Refresh(benchmark::State& state) {
    Shown shown;
    for (auto _ : state)
        shown.window->refresh();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

} // namespace
