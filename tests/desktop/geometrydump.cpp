// Prints the start window's size in device pixels on its first line, then the geometry of every
// control (see startedwindow.h), so that a test running at another scale factor can compare
// itself with this run.
#include "tests/desktop/startedwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto started = mervane::desktop::testing::startWindow();
    if (!started)
        return 1;
    const QSize native = mervane::desktop::testing::nativeSize(*started->form);
    std::printf("window %d %d\n", native.width(), native.height());
    for (const QString& line : mervane::desktop::testing::geometryLines(*started->form))
        std::printf("%s\n", qPrintable(line));
    return 0;
}
