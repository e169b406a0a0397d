#pragma once
// What the player asks of the window besides its controls' events: keys that work wherever the
// focus is in it, a context menu on a picture box, the clipboard, and work left for the event
// loop once the handler running now is done. Every call reaches the window through runHandler.

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

namespace forms {

class Form;
class PictureBox;

// keys run command while the form's window is active, whichever of its controls has the focus.
void addShortcut(Form& form, const QKeySequence& keys, std::function<void()> command);

struct MenuEntry {
    QString text;      // with the ellipsis when it asks something first
    QKeySequence keys; // shown beside the text; empty: none
    std::function<void()> command;
};

// A right click on the box, or on any of its controls that has no menu of its own, shows these
// entries.
void setContextMenu(PictureBox& box, const QList<MenuEntry>& entries);

void copyToClipboard(const QString& text);

// Runs work from the event loop, after the handler running now and the events already waiting;
// not at all once the form is gone.
void later(Form& form, std::function<void()> work);

} // namespace forms
