#pragma once
// The texts of the help box and of "À propos": how to play, the verdicts, the keys, where the
// answers are kept; the program's version and its site.

#include <QString>

namespace mervane::window {

QString helpHeading();
// savedPath: the saved answers file, as the window writes it.
QString helpText(const QString& savedPath);

QString aboutHeading();
QString aboutText();

} // namespace mervane::window
