// What the window says of the game's progress beyond the count: at a new game the hint that F1
// opens the help, until the first answer; at 30 / 30 a congratulation, each time the player
// reaches it (a start that reads a full score back is no new moment).
#include "window/frmtalbry.h"

#include "engine/savedanswers.h"
#include "forms/commands.h"
#include "forms/msgbox.h"
#include "window/site.h"

namespace mervane::window {

// Called by UpdateScore with the count it shows.
void FrmTalbry::followScore(int count) {
    if (m_hintShown && hasAnyAnswer(fieldTexts())) {
        m_hintShown = false;
        LblAide.setVisible(false);
    }
    const bool reached = count == QuoteCount && m_count < QuoteCount;
    m_count = count;
    // After the handler that judged: a box must not open inside a focus change.
    if (reached && m_loaded)
        forms::later(*this, [this] { congratulate(); });
}

void FrmTalbry::congratulate() {
    // The count may have dropped again, or the window be closing, before the loop came here.
    if (!m_loaded || m_count != QuoteCount)
        return;
    const QString code = LblCode.caption();
    const int chosen = forms::msgBox(
        *this,
        forms::MsgBox{.icon = forms::MsgBoxIcon::Information,
                      .text = QStringLiteral("Bravo\u00a0! 30 / 30 : vous avez retrouvé tous les "
                                             "films."),
                      .detail = QStringLiteral("Votre code : <b>%1</b><br>Saisissez-le sur le "
                                               "classement permanent de %2.")
                                    .arg(code, SiteName),
                      .choices = {QStringLiteral("Copier le code"), QStringLiteral("Fermer")},
                      .defaultChoice = 0,
                      .escapeChoice = 1,
                      .title = QStringLiteral("30 / 30"),
                      .selectableText = true,
                      .accessibleName = QStringLiteral("Bravo, 30 sur 30")});
    if (chosen == 0)
        forms::copyToClipboard(code);
}

} // namespace mervane::window
