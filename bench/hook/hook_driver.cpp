// Sends N mouse moves to a widget, with the wheel hook installed or without it, and exits.
// Usage: hook_driver N with|without
// Run under callgrind at two values of N: the difference of the differences, divided by the
// difference of N, is what the hook costs each event that is not a wheel message.
#include "platform/hooks.h"
#include "wheel/wheeldcl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "with") != 0 && std::strcmp(argv[2], "without") != 0)) {
        std::fprintf(stderr, "usage: %s N with|without\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const bool hooked = std::strcmp(argv[2], "with") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget widget;
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    if (hooked)
        WheelDcl::installHook();
    long accepted = 0;
    for (long i = 0; i < count; ++i)
        accepted += QApplication::sendEvent(&widget, &move) ? 1 : 0;
    if (hooked)
        platform::UnhookWindowsHookEx(WheelDcl::HookHandle);
    std::printf("%ld events sent, %ld accepted\n", count, accepted);
    return 0;
}
