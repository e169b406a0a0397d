/*
 * Builds a QMessageBox from the caller's description, runs it, and turns the button pressed back
 * into its index in the choices.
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
    case MsgBoxIcon::Question:
        return QMessageBox::Question;
    case MsgBoxIcon::Warning:
        return QMessageBox::Warning;
    // Leaves the switch for the final return, which also catches a value outside the enumeration.
    case MsgBoxIcon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

int msgBox(Form& owner, const MsgBox& message) {
    const QString title =
        message.title.isEmpty() ? QGuiApplication::applicationDisplayName() : message.title;
    QMessageBox box(toQt(message.icon), title, message.text, QMessageBox::NoButton, owner.window());
    box.setInformativeText(message.detail);
    box.setAccessibleName(message.accessibleName.isEmpty() ? title : message.accessibleName);
    if (message.selectableText)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Filled in the order of the choices, so a position here is the index returned.
    QList<QPushButton*> buttons;
    for (const QString& choice : message.choices)
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    // An index out of range, such as -1, leaves the default button to Qt.
    if (message.defaultChoice >= 0 && message.defaultChoice < buttons.size())
        box.setDefaultButton(buttons.at(message.defaultChoice));
    if (message.escapeChoice >= 0 && message.escapeChoice < buttons.size())
        box.setEscapeButton(buttons.at(message.escapeChoice));
    box.exec();
    // With no choices Qt adds its own OK button; it is not in the list, so indexOf gives -1 and
    // escapeChoice is returned unchecked, even if out of range.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen >= 0 ? int(chosen) : message.escapeChoice;
}

int msgBox(Form& owner, MsgBoxIcon icon, const QString& text, const QString& detail,
           const QStringList& choices, int defaultChoice, int escapeChoice) {
    // The members not named keep their defaults: the program's name as title, texts not
    // selectable.
    return msgBox(owner, MsgBox{.icon = icon,
                                .text = text,
                                .detail = detail,
                                .choices = choices,
                                .defaultChoice = defaultChoice,
                                .escapeChoice = escapeChoice});
}

} // namespace forms
