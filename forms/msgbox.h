#pragma once
// The framework's question box: a message over a form with buttons of the program's own words,
// modal, so the form stays open and answers nothing else until one is chosen.

#include <QString>
#include <QStringList>

namespace forms {

class Form;

enum class MsgBoxIcon { Information, Question, Warning, Critical };

struct MsgBox {
    MsgBoxIcon icon = MsgBoxIcon::Information;
    QString text;
    QString detail; // below the text, when not empty; rich text when it looks like it
    QStringList choices;
    int defaultChoice = 0;
    int escapeChoice = 0;
    QString title = {};          // empty: the program's name
    bool selectableText = false; // the player may select the texts and copy them
    QString accessibleName = {}; // what assistive technology calls the box; empty: its title
};

// Shows the box over owner and returns the index in choices of the button pressed. Escape and
// the box's own close button choose escapeChoice.
int msgBox(Form& owner, const MsgBox& box);

int msgBox(Form& owner, MsgBoxIcon icon, const QString& text, const QString& detail,
           const QStringList& choices, int defaultChoice, int escapeChoice);

} // namespace forms
