#pragma once
// Everything assistive technology hears of forms' controls, in one place: the interfaces of the
// containers (their widgets and windowless items in reading order), of the items and of the text
// boxes; the focus as a screen reader must hear it; announcements; and the windowless items the
// keyboard can reach. Nothing here works until a screen reader listens: forms' widgets get
// stand-in interfaces from forms' own factory until then (Qt builds one for every widget shown,
// whether anything listens or not), and no event is sent.

#include <QKeySequence>
#include <QString>

#include <vector>

class QAccessibleInterface;
class QWidget;

namespace forms {

class WindowlessControl;

// Puts forms' interface factory in place (once), before any of forms' widgets is shown.
void installAccessibility();

// Whether a screen reader listens (accessibility active).
bool accessibilityListens();

// A new interface for the item, for the caller to register.
QAccessibleInterface* makeItemAccessible(WindowlessControl* item);

// What the widget's interface gives as its description, read afresh whenever a screen reader
// asks, and no change sent: Qt 6.4's bridge sends a changed name or description with the
// object's path where the new text belongs, which Orca drops ("bad content sent to speak()").
void describe(QWidget* widget, const QString& description);

// Tells a listening screen reader that the widget takes the focus, before its GotFocus handler
// moves the caret or the selection: Qt tells it only after them, and Orca then takes the field
// for a caret that moved and reads its text alone, without its name and description.
void reportFocusEarly(QWidget* widget);

// Has a listening screen reader say `text`, then `detail` if not empty, at once and once, as a
// notification of the window: Orca speaks a notification when it shows, whatever has the focus.
void announce(QWidget* window, const QString& text, const QString& detail);

// Makes the items reachable from the keyboard: `key`, anywhere in the window, moves the focus to
// the first; Tab and the arrows go from one to the next, Enter clicks, Escape (or `key` again)
// goes back where the focus came from. Each is reported to a screen reader as it takes the focus.
void reachByKeyboard(QWidget* container, std::vector<WindowlessControl*> items,
                     const QKeySequence& key);

} // namespace forms
