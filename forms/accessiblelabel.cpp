// What assistive technology hears of a label: it is painted by hand, not a QLabel, so Qt gives it
// no text of its own; without this a screen reader hears no caption at all.
#include "controls.h"
#include "labelwidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace forms {

namespace {

// Set on a label widget: its accessible name is this format with the live caption as %1.
constexpr char NameFormatProperty[] = "mervaneAccessibleNameFormat";
// Set on a label widget that opens an address when clicked.
constexpr char LinkProperty[] = "mervaneAccessibleLink";

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label)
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
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
    bool isLink() const { return widget()->property(LinkProperty).toBool(); }
};

QAccessibleInterface* labelFactory(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<LabelWidget*>(object))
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

} // namespace

void Label::setAccessibleNameFormat(const QString& format) {
    installLabelFactory();
    if (QWidget* w = widget())
        w->setProperty(NameFormatProperty, format);
}

void Label::setAccessibleLink(bool link) {
    installLabelFactory();
    if (QWidget* w = widget())
        w->setProperty(LinkProperty, link);
}

} // namespace forms
