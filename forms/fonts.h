#pragma once
// Fonts by the names the design asks for. Families this system lacks are drawn with one
// substitute each (Qt's font substitution).

#include "forms/control.h"

#include <QFont>

class QWidget;

namespace forms {

// in: a widget of the window the font is for, if any.
QFont resolveFont(const FontSpec& wanted, const QWidget* in = nullptr);

// The font of controls that are given none.
QFont defaultFont();

} // namespace forms
