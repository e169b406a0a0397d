#pragma once
// A text box for assistive technology: everything Qt's own line edit interface reports (name,
// description, value, text, caret, selection, editing), and off-screen when it is scrolled out of
// its viewport, which Qt's never says, so that a screen reader does not take a field of a row
// scrolled away for shown.

namespace forms {

// Puts the text boxes' interface factory in place (once). The factory makes nothing until a
// screen reader listens: the widgets get dormant interfaces until then.
void installTextBoxAccessibility();

} // namespace forms
