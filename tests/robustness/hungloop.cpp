// A program whose event loop hangs: the stop relay put in place as the program puts it, then a
// handler that never returns to the loop, as a paint stuck waiting for a thread would. It prints
// "hung" once it is stuck. A stop signal must still end it, through the relay's alarm.
#include "app/signals.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    mervane::app::SignalRelay relay([](int) { QCoreApplication::quit(); });
    QTimer::singleShot(0, [] {
        std::puts("hung");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    });
    return QCoreApplication::exec();
}
