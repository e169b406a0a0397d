#include "accessibility.h"

#include "frmtalbry.h"
#include "layout.h"

namespace mervane::window {

namespace {

void name(forms::Control& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

void nameWithCaption(forms::Label& label, const QString& format, const QString& description) {
    label.setAccessibleNameFormat(format);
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

    nameWithCaption(form.LblNbR,
                    QStringLiteral("Bonnes réponses : %1 sur ") + QString::number(QuoteCount),
                    QStringLiteral("Le nombre de réponses correctes, sur %1").arg(QuoteCount));
    name(form.LblTxt4, QStringLiteral("sur %1").arg(QuoteCount),
         QStringLiteral("Le nombre de répliques"));
    // The tooltips already say in French what these are for.
    name(form.LblTxt1, QStringLiteral("Code"), form.LblTxt1.toolTip());
    nameWithCaption(form.LblCode, QStringLiteral("Code de validation : %1"),
                    form.LblCode.toolTip());
    name(form.LblTitre, QStringLiteral("Mervane"), form.LblTitre.toolTip());
    name(form.LblSite, form.LblSite.caption(), form.LblSite.toolTip());
    form.LblSite.setAccessibleLink(true);
}

void describeVerdict(forms::Label& verdict) {
    verdict.setAccessibleDescription(verdict.caption());
}

} // namespace mervane::window
