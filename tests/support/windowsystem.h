#pragma once
// Lets the window system catch up with the program, with no wait on the clock: delivers what it
// has queued (geometry, state, expose) and what that sets off, round after round, until its
// queue stays empty. Offscreen every answer of the window system comes through that queue, so
// what a test reads afterwards is the window system's last word.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

namespace mervane::testing {

// False when the window system and the program still answer each other after many rounds: an
// endless exchange.
inline bool windowSystemCaughtUp() {
    constexpr int rounds = 100;
    int quiet = 0;
    for (int i = 0; i < rounds && quiet < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = QWindowSystemInterface::windowSystemEventsQueued() == 0 ? quiet + 1 : 0;
    }
    return quiet >= 2;
}

// The frame a form counts in its outer sizes, in pixels: the one the window system names for the
// window where it names it before the window shows (Windows, from the window's style), else the
// nominal 120 x 390 twips at 96 dpi (offscreen, where no frame is real).
inline QSize framePixels(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return {8, 26};
    window.winId();
    const QMargins m = window.windowHandle()->frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

} // namespace mervane::testing
