#include "bench/startup/firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace mervane::bench {

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_seen || !watched->isWidgetType())
            return false;
        // A paint, not the request for one: under a window manager the update request comes
        // before the window is exposed, and nothing would have been drawn.
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        m_seen = true;
        // Queued: the paint of the whole window (children included) and its flush to the window
        // system finish before this runs.
        QPointer<QWidget> window(widget);
        QMetaObject::invokeMethod(
            this,
            [window] {
                const long long at = monotonicNanoseconds();
                if (!window)
                    return;
                std::printf("first-paint %lld %dx%d\n", at, window->width(), window->height());
                std::fflush(stdout);
                window->close();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void watchFirstPaint() {
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatcher(app));
}

} // namespace mervane::bench
