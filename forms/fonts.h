#pragma once
// Fonts by the names the design asks for. Families this system lacks are drawn with one
// substitute each (Qt's font substitution).

#include "forms/control.h"

#include <QFont>

namespace forms {

QFont resolveFont(const FontSpec& wanted);

// The font of controls that are given none.
QFont defaultFont();

} // namespace forms
