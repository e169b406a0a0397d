// Saves the start window as a player first sees it to the PNG file named on the command line,
// and prints how light the desktop theme's own window colour is (0 to 255; -1 when no theme
// gives a palette) and the theme's class, so that a test can tell a dark theme really was in force.
#include "tests/desktop/startedwindow.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <cstdio>
#include <typeinfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // A blinking caret would make two pictures of the same window differ.
    QApplication::setCursorFlashTime(0);
    const auto started = mervane::desktop::testing::startWindow();
    if (!started || !started->form->window()->grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QPalette* palette = theme ? theme->palette() : nullptr;
    std::printf("theme-window-lightness %d\n",
                palette ? palette->color(QPalette::Window).lightness() : -1);
    // Which theme answered, so that a test can tell the one it asked for from a fallback.
    std::printf("theme-class %s\n", theme ? typeid(*theme).name() : "none");
    return 0;
}
