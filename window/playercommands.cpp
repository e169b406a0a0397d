// The player's commands beyond the quiz's rules: starting over, the help and the program's
// version, closing by keyboard. Keys work wherever the focus is in the window; the header's
// context menu holds the same commands for the mouse.
#include "window/frmtalbry.h"

#include "engine/savedanswers.h"
#include "forms/commands.h"
#include "forms/msgbox.h"
#include "window/helptext.h"

#include <QKeySequence>

namespace mervane::window {

void FrmTalbry::bindPlayerCommands() {
    const QKeySequence startOverKeys(Qt::CTRL | Qt::Key_N);
    const QKeySequence helpKeys(Qt::Key_F1);
    forms::addShortcut(*this, startOverKeys, [this] { startOver(); });
    forms::addShortcut(*this, helpKeys, [this] { showHelp(); });
    // Escape stays what it was, nothing: a key pressed by mistake in a field must lose no game.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)})
        forms::addShortcut(*this, keys, [this] { close(); });
    forms::setContextMenu(ZoneT1, {
                                      {QStringLiteral("Recommencer…"), startOverKeys,
                                       [this] {
                                           startOver();
                                       }},
                                      {QStringLiteral("Aide"), helpKeys,
                                       [this] {
                                           showHelp();
                                       }},
                                      {QStringLiteral("À propos de Mervane"),
                                       {},
                                       [this] {
                                           showAbout();
                                       }},
                                  });
    LblAide.click = [this] {
        showHelp();
    };
}

void FrmTalbry::startOver() {
    const int chosen = forms::msgBox(
        *this, forms::MsgBox{.icon = forms::MsgBoxIcon::Question,
                             .text = QStringLiteral("Recommencer une nouvelle partie\u00a0?"),
                             .detail = QStringLiteral("Toutes vos réponses seront effacées, "
                                                      "aussi celles qui sont enregistrées."),
                             .choices = {QStringLiteral("Recommencer"), QStringLiteral("Annuler")},
                             .defaultChoice = 1,
                             .escapeChoice = 1,
                             .accessibleName = QStringLiteral("Recommencer la partie")});
    if (chosen != 0)
        return;

    // Emptied as start-up places an empty file: judged, so every verdict is "?" and the count
    // and the code go back to the start; nothing is saved field by field on the way.
    m_loaded = false;
    for (int q = 1; q <= QuoteCount; ++q) {
        Txt(q).setText(QString());
        EvaluateAnswer(q);
    }
    m_loaded = true;
    m_hintShown = true;
    LblAide.setVisible(true);
    // The file is emptied now rather than at closing, where an all-empty window keeps the file
    // as it was: it must read back as the new game this is.
    m_startedOver = true;
    saveInBackground(fieldTexts());

    VScroll.setValue(0);
    Txt(1).setFocus();
}

void FrmTalbry::showHelp() {
    forms::msgBox(*this, forms::MsgBox{.icon = forms::MsgBoxIcon::Information,
                                       .text = helpHeading(),
                                       .detail = helpText(savedAnswersPath()),
                                       .choices = {QStringLiteral("Fermer")},
                                       .title = QStringLiteral("Aide de Mervane"),
                                       .selectableText = true});
}

void FrmTalbry::showAbout() {
    forms::msgBox(*this, forms::MsgBox{.icon = forms::MsgBoxIcon::Information,
                                       .text = aboutHeading(),
                                       .detail = aboutText(),
                                       .choices = {QStringLiteral("Fermer")},
                                       .title = QStringLiteral("À propos de Mervane"),
                                       .selectableText = true});
}

} // namespace mervane::window
