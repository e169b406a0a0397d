#pragma once
// Fonts by the names the design asks for. Families this system lacks are replaced by one
// substitute each, chosen once per run.

#include "forms/control.h"

#include <QFont>

namespace forms {

QFont resolveFont(const FontSpec& wanted);

// The font of controls that are given none.
QFont defaultFont();

} // namespace forms
