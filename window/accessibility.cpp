#include "accessibility.h"

#include "frmtalbry.h"
#include "layout.h"

namespace mervane::window {

namespace {

void name(forms::TextBox& field, const QString& name, const QString& description) {
    field.widget()->setAccessibleName(name);
    field.widget()->setAccessibleDescription(description);
}

void name(forms::Label& label, const QString& name, const QString& description) {
    label.setAccessibleName(name);
    label.setAccessibleDescription(description);
}

} // namespace

void nameForAccessibility(FrmTalbry& form) {
    for (int q = 1; q <= QuoteCount; ++q) {
        name(form.Txt(q), QStringLiteral("Réponse %1").arg(q),
             QStringLiteral("Le titre du film dont est tirée la réplique %1").arg(q));
        form.Retour(q).setAccessibleName(QStringLiteral("Verdict %1").arg(q));
        describeVerdict(form.Retour(q));
    }

    form.LblNbR.setAccessibleDescription(
        QStringLiteral("Le nombre de réponses correctes, sur %1").arg(QuoteCount));
    name(form.LblTxt4, QStringLiteral("sur %1").arg(QuoteCount),
         QStringLiteral("Le nombre de répliques"));
    // The tooltips already say in French what these are for.
    name(form.LblTxt1, QStringLiteral("Code"), form.LblTxt1.toolTip());
    form.LblCode.setAccessibleDescription(form.LblCode.toolTip());
    name(form.LblTitre, QStringLiteral("Mervane"), form.LblTitre.toolTip());
    name(form.LblSite, form.LblSite.caption(), form.LblSite.toolTip());
    form.LblSite.setLink(true);
    describeScore(form);
}

void describeVerdict(forms::Label& verdict) {
    verdict.setAccessibleDescription(verdict.caption());
}

// The count and the code are heard with what they mean.
void describeScore(FrmTalbry& form) {
    form.LblNbR.setAccessibleName(
        QStringLiteral("Bonnes réponses : %1 sur %2").arg(form.LblNbR.caption()).arg(QuoteCount));
    form.LblCode.setAccessibleName(
        QStringLiteral("Code de validation : %1").arg(form.LblCode.caption()));
}

} // namespace mervane::window
