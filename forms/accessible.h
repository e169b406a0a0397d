#pragma once
// Everything assistive technology hears of forms' controls, in one place: the interfaces of the
// containers (their widgets and windowless items in reading order), of the items, of the text
// boxes and of the scroll bar; the focus as a screen reader must hear it; announcements; and the
// windowless items the keyboard can reach. Each widget registers its interface as it is made, so
// that Qt, which asks for the interface of every widget shown and at every caret move or focus
// change whether anything listens or not, finds it in its cache and never builds one of its own.
// An interface only answers when asked; nothing here sends an event until a screen reader listens.

#include <QKeySequence>
#include <QString>

#include <vector>

class QAccessibleInterface;
class QWidget;

namespace forms {

class TextBox;
class VScrollBar;
class WindowlessControl;

// Give a widget the interface a screen reader reads it through. Qt's cache keys an interface on
// the object's meta-object as it is at registration, so each is called once that is the one the
// object keeps: in the constructor of the control's class (a class derived from it adds no
// Q_OBJECT); for a form, in Form's (no form class has Q_OBJECT: a form's is QWidget's).
void makeAccessible(TextBox& box);
void makeAccessible(VScrollBar& bar);
void makeAccessibleContainer(QWidget& container); // a form, a picture box or the client of one

// A new interface for the item, for the caller to register.
QAccessibleInterface* makeItemAccessible(WindowlessControl* item);

// What the text box's interface gives as its description, read afresh whenever a screen reader
// asks, and no change sent: Qt 6.4's bridge sends a changed name or description with the
// object's path where the new text belongs, which Orca drops ("bad content sent to speak()").
void describe(TextBox& box, const QString& description);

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
