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
    case MsgBoxIcon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

int msgBox(Form& owner, const MsgBox& spec) {
    const QString title =
        spec.title.isEmpty() ? QGuiApplication::applicationDisplayName() : spec.title;
    QMessageBox box(toQt(spec.icon), title, spec.text, QMessageBox::NoButton, owner.window());
    box.setInformativeText(spec.detail);
    box.setAccessibleName(spec.accessibleName.isEmpty() ? title : spec.accessibleName);
    if (spec.selectableText)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QList<QPushButton*> buttons;
    for (const QString& choice : spec.choices)
        buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    if (spec.defaultChoice >= 0 && spec.defaultChoice < buttons.size())
        box.setDefaultButton(buttons.at(spec.defaultChoice));
    if (spec.escapeChoice >= 0 && spec.escapeChoice < buttons.size())
        box.setEscapeButton(buttons.at(spec.escapeChoice));
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen >= 0 ? int(chosen) : spec.escapeChoice;
}

int msgBox(Form& owner, MsgBoxIcon icon, const QString& text, const QString& detail,
           const QStringList& choices, int defaultChoice, int escapeChoice) {
    return msgBox(owner, MsgBox{.icon = icon,
                                .text = text,
                                .detail = detail,
                                .choices = choices,
                                .defaultChoice = defaultChoice,
                                .escapeChoice = escapeChoice});
}

} // namespace forms
