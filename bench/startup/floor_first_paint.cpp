// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window of
// the program's size, a plain widget with one label, ended at its first painted frame as the
// program is. Usage: floor_first_paint WIDTHxHEIGHT (the client size in logical pixels).
#include "bench/startup/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdio>

namespace {
void watch() {
    mervane::bench::watchFirstPaint();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mervane"));
    QLabel label(QStringLiteral("Mervane"), &window);
    label.move(8, 8);
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
