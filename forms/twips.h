#pragma once
// Twips and logical pixels: the only place where one becomes the other.

#include <QtGlobal>

class QWidget;

namespace forms {

inline constexpr double TwipsPerInch = 1440;

// The logical dpi of the screen the widget is on (the primary screen when it has none yet).
double logicalDpi(const QWidget* widget);

// Nearest logical pixel of a place or size in twips.
int toPixels(double twips, double dpi);
double toTwips(int pixels, double dpi);

int toPixels(double twips, const QWidget* widget);

} // namespace forms
