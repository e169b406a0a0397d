/*
 * Shows a modal Qt message box built from the caller's own button texts and turns the clicked
 * button back into its index in choices.
 */
#include "forms/msgbox.h"

#include "forms/form.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

QMessageBox::Icon toQt(MsgBoxIcon icon) {
    switch (icon) {
    case MsgBoxIcon::Information:
        return QMessageBox::Information;
    case MsgBoxIcon::Warning:
        return QMessageBox::Warning;
    case MsgBoxIcon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

int msgBox(Form& owner, MsgBoxIcon icon, const QString& text, const QString& detail,
           const QStringList& choices, int defaultChoice, int escapeChoice) {
    QMessageBox box(toQt(icon), QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, owner.window());
    box.setInformativeText(detail);
    QList<QPushButton*> buttons;
    // Appended in the order of choices, so a button's position in this list is the index to
    // return.
    for (const QString& choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(buttons.at(defaultChoice));
    if (escapeChoice >= 0 && escapeChoice < buttons.size())
        box.setEscapeButton(buttons.at(escapeChoice));
    box.exec();
    // A null or unlisted button gives -1 here, and escapeChoice is then returned as it came, even
    // when out of range.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen >= 0 ? int(chosen) : escapeChoice;
}

} // namespace forms
