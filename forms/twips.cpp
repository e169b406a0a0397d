#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace forms {

double logicalDpi(const QWidget* widget) {
    // With a single screen every widget is on it. Asking the widget instead walks up to its window
    // and, until the window exists, looks the screens up by position: at every conversion, and a
    // window is built and laid out with thousands of them.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* screen = screens.size() == 1 ? screens.constFirst()
                            : widget != nullptr ? widget->screen()
                                                : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Without a screen (no platform yet) the framework's usual 96 dpi keeps sizes sensible.
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

int toPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

double toTwips(int pixels, double dpi) {
    return pixels * TwipsPerInch / dpi;
}

int toPixels(double twips, const QWidget* widget) {
    return toPixels(twips, logicalDpi(widget));
}

} // namespace forms
