// The cost the wheel hook adds: to every other event the program's thread handles, and for one
// wheel message on its way to the scroll bar.
#include "forms/controls.h"
#include "forms/form.h"
#include "platform/hooks.h"
#include "wheel/wheelctl.h"
#include "wheel/wheeldcl.h"
#include "wheel/wheeltarget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {

void sendMoves(benchmark::State& state) {
    QWidget widget;
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    for (auto _ : state)
        benchmark::DoNotOptimize(QApplication::sendEvent(&widget, &move));
}

// A mouse move sent to a widget, no hook installed: the baseline.
void BM_MouseMoveWithoutHook(benchmark::State& state) {
    sendMoves(state);
}
BENCHMARK(BM_MouseMoveWithoutHook);

// The same with the hook installed: the difference is the hook's cost per non-wheel event.
void BM_MouseMoveWithHook(benchmark::State& state) {
    WheelDcl::installHook();
    sendMoves(state);
    platform::UnhookWindowsHookEx(WheelDcl::HookHandle);
}
BENCHMARK(BM_MouseMoveWithHook);

// One wheel message from a control through the hook, WheelMoved and WheelRotate to a handler
// that moves the scroll bar (alternating directions so that it always moves).
void BM_WheelToScrollBar(benchmark::State& state) {
    forms::Form form;
    forms::TextBox text(form);
    forms::VScrollBar scroll(form);
    scroll.setMax(4995);
    scroll.setSmallChange(15);
    auto* wheel = new WheelCtl(form);
    wheel->WheelRotate = [&](qint32& Delta, qint32&, qint32&, qint32&) {
        Delta = wheel::wheelTarget(scroll.value(), scroll.min(), scroll.max(), scroll.smallChange(),
                                   Delta);
        scroll.setValue(static_cast<qint16>(Delta));
    };
    WheelDcl::setWheel(wheel);
    WheelDcl::installHook();
    QWidget* target = text.widget();
    QWheelEvent towards(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QWheelEvent away(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    bool down = true;
    for (auto _ : state) {
        QApplication::sendEvent(target, down ? &towards : &away);
        down = !down;
    }
    if (scroll.value() != 0 && scroll.value() != 150)
        state.SkipWithError("the scroll bar did not follow the wheel");
    wheel->unHook();
    WheelDcl::setWheel(nullptr);
}
BENCHMARK(BM_WheelToScrollBar);

} // namespace
