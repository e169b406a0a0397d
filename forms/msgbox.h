#pragma once
// The framework's question box: a message over a form with buttons of the program's own words,
// modal, so the form stays open and answers nothing else until one is chosen.

#include <QString>
#include <QStringList>

namespace forms {

class Form;

enum class MsgBoxIcon { Information, Warning, Critical };

// Shows text (with detail below it, when not empty) over owner and returns the index in choices of
// the button pressed. Escape and the box's own close button choose escapeChoice.
int msgBox(Form& owner, MsgBoxIcon icon, const QString& text, const QString& detail,
           const QStringList& choices, int defaultChoice, int escapeChoice);

} // namespace forms
