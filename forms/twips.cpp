#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace forms {

double logicalDpi(const QWidget* widget) {
    const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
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

double toTwips(int pixels, const QWidget* widget) {
    return toTwips(pixels, logicalDpi(widget));
}

} // namespace forms
