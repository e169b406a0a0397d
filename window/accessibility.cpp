#include "window/accessibility.h"

#include "forms/accessible.h"
#include "window/design.h"
#include "window/frmtalbry.h"
#include "window/layout.h"

#include <QKeySequence>
#include <QStringList>

namespace mervane::window {

namespace {

QString countSentence(const QString& count) {
    return QStringLiteral("Bonnes réponses : %1 sur %2").arg(count).arg(QuoteCount);
}

void name(forms::Label& label, const QString& name, const QString& description) {
    label.setAccessibleName(name);
    label.setAccessibleDescription(description);
}

} // namespace

void nameForAccessibility(FrmTalbry& form) {
    for (int q = 1; q <= QuoteCount; ++q) {
        form.Txt(q).setAccessibleName(QStringLiteral("Réponse %1").arg(q));
        describeVerdict(form, q);
    }
    // The dashes only show where a speaker's line starts; the field reads the lines itself.
    for (int l = 1; l <= LineCount; ++l)
        form.Trt(l).setAccessibleHidden(true);

    form.LblNbR.setAccessibleDescription(
        QStringLiteral("Le nombre de réponses correctes, sur %1").arg(QuoteCount));
    // The count's name says "sur 30" already.
    form.LblTxt4.setAccessibleHidden(true);
    // The tooltips already say in French what these are for.
    name(form.LblTxt1, QStringLiteral("Code"), form.LblTxt1.toolTip());
    form.LblCode.setAccessibleDescription(form.LblCode.toolTip());
    name(form.LblTitre, design::ProgramName, form.LblTitre.toolTip());
    name(form.LblSite, form.LblSite.caption(), form.LblSite.toolTip());
    form.LblSite.setLink(true);
    describeScore(form);
    // The list's fields are reached by Tab; the header by F6, as desktops go from one part of a
    // window to the next.
    forms::reachByKeyboard(form.LblNbR.container(), {&form.LblNbR, &form.LblCode, &form.LblSite},
                           QKeySequence(Qt::Key_F6));
}

// The field a screen reader lands on by Tab reads its quote's dialogue, then its verdict.
void describeVerdict(FrmTalbry& form, int quote) {
    forms::Label& verdict = form.Retour(quote);
    // Read beside its field and its quote's number (flat review reads a row as one line).
    verdict.setAccessibleName(QStringLiteral("Verdict : %1").arg(verdict.caption()));
    QStringList lines;
    for (int l = 1; l <= LineCount; ++l) {
        if (LineQuote()[static_cast<size_t>(l)] == quote)
            lines.append(form.Pfx(l).caption());
    }
    forms::describe(
        form.Txt(quote),
        QStringLiteral("%1 Verdict : %2").arg(lines.join(QLatin1Char(' ')), verdict.caption()));
}

// The count and the code are heard with what they mean.
void describeScore(FrmTalbry& form) {
    form.LblNbR.setAccessibleName(countSentence(form.LblNbR.caption()));
    form.LblCode.setAccessibleName(
        QStringLiteral("Code de validation : %1").arg(form.LblCode.caption()));
}

// Said at once, whatever has the focus: the verdict the player's answer changed, and the count
// when it changed with it. A judgement that leaves the verdict as it was (Enter, then leaving
// the field) says nothing more.
void announceJudgement(FrmTalbry& form, int quote, const QString& verdictBefore,
                       const QString& countBefore) {
    const QString verdict = form.Retour(quote).caption();
    if (verdict == verdictBefore)
        return;
    const QString count = form.LblNbR.caption();
    forms::announce(form.window(), verdict,
                    count == countBefore ? QString() : countSentence(count));
}

} // namespace mervane::window
