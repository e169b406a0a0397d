#include "accessibility.h"

#include "frmtalbry.h"
#include "labelwidget.h"
#include "layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace mervane::window {

namespace {

// Set on a label widget: its accessible name is this format with the live caption as %1, so that
// a changing caption (the count, the code) is heard with what it means.
constexpr char NameFormatProperty[] = "mervaneAccessibleNameFormat";
// Set on a label widget that opens an address when clicked.
constexpr char LinkProperty[] = "mervaneAccessibleLink";

// The labels are painted by hand, not QLabels, so Qt gives them no text of their own; without
// this a screen reader hears none of the quotes, verdicts or header.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(forms::LabelWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return isLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = isLink();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString format = widget()->property(NameFormatProperty).toString();
        if (!format.isEmpty())
            return format.arg(label()->caption());
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? label()->caption() : name;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isLink())
            names.prepend(pressAction());
        return names;
    }

    // Following the link from a screen reader does what a click does.
    void doAction(const QString& action) override {
        if (isLink() && action == pressAction()) {
            if (label()->clicked)
                label()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    forms::LabelWidget* label() const { return static_cast<forms::LabelWidget*>(widget()); }
    bool isLink() const { return widget()->property(LinkProperty).toBool(); }
};

QAccessibleInterface* labelFactory(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<forms::LabelWidget*>(object))
        return new LabelAccessible(label);
    return nullptr;
}

// Interfaces are cached per widget, so the factory must be in place before any label is asked
// for one: with the application, before the first window.
void installLabelFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
Q_COREAPP_STARTUP_FUNCTION(installLabelFactory)

void name(forms::Control& control, const QString& name, const QString& description) {
    control.widget()->setAccessibleName(name);
    control.widget()->setAccessibleDescription(description);
}

void nameWithCaption(forms::Label& label, const QString& format, const QString& description) {
    label.widget()->setProperty(NameFormatProperty, format);
    label.widget()->setAccessibleDescription(description);
}

} // namespace

void nameForAccessibility(FrmTalbry& form) {
    installLabelFactory();

    for (int q = 1; q <= QuoteCount; ++q) {
        name(form.Txt(q), QStringLiteral("Réponse %1").arg(q),
             QStringLiteral("Le titre du film dont est tirée la réplique %1").arg(q));
        form.Retour(q).widget()->setAccessibleName(QStringLiteral("Verdict %1").arg(q));
        describeVerdict(form.Retour(q));
    }

    nameWithCaption(form.LblNbR,
                    QStringLiteral("Bonnes réponses : %1 sur ") + QString::number(QuoteCount),
                    QStringLiteral("Le nombre de réponses correctes, sur %1").arg(QuoteCount));
    name(form.LblTxt4, QStringLiteral("sur %1").arg(QuoteCount),
         QStringLiteral("Le nombre de répliques"));
    // The tooltips already say in French what these are for.
    name(form.LblTxt1, QStringLiteral("Code"), form.LblTxt1.widget()->toolTip());
    nameWithCaption(form.LblCode, QStringLiteral("Code de validation : %1"),
                    form.LblCode.widget()->toolTip());
    name(form.LblTitre, QStringLiteral("Mervane"), form.LblTitre.widget()->toolTip());
    name(form.LblSite, form.LblSite.caption(), form.LblSite.widget()->toolTip());
    form.LblSite.widget()->setProperty(LinkProperty, true);
}

void describeVerdict(forms::Label& verdict) {
    verdict.widget()->setAccessibleDescription(verdict.caption());
}

} // namespace mervane::window
