// Qt's own texts in the quiz are French whatever the desktop's language: a field's context menu,
// opened as a right click opens it, offers "Cop&ier" and "Co&ller", not "&Copy" and "&Paste".
#include "app/translations.h"
#include "tests/desktop/startedwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace mervane;

namespace {

QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    // Disabled entries are listed too, and the & marks stay in: "Cop&ier", a tab and a shortcut
    // give "Cop&ier".
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0)); // without the shortcut
    }
    return texts;
}

} // namespace

TEST(QtTranslations, FieldContextMenuIsFrench) {
    // This comes before the menu is opened, because the line edit looks up its entries' texts when
    // it builds the menu.
    ASSERT_TRUE(app::installQtFrenchTranslations(*qApp))
        << "qtbase_fr.qm is missing (Debian: qt6-translations-l10n)";
    const auto started = desktop::testing::startWindow();
    ASSERT_TRUE(started);
    auto* field = qobject_cast<QLineEdit*>(started->form->Txt(1).widget());
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("Le Quai des brumes"));
    field->selectAll();

    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, field->rect().center(),
                                 field->mapToGlobal(field->rect().center()));
    // The field opens its menu without blocking, so sendEvent returns and the test can go on to
    // look for the popup.
    QApplication::sendEvent(field, &rightClick);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    // The texts are copied out before closing, since the field's menu is deleted once closed and
    // the pointer must not be used afterwards.
    const QStringList texts = actionTexts(*menu);
    menu->close();

    // The strings are decoded as UTF-8 because of the accent in "Tout sélectionner".
    for (const char* french : {"&Annuler", "Co&uper", "Cop&ier", "Co&ller", "Tout sélectionner"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(french)))
            << french << " not in " << texts.join(" | ").toStdString();
    for (const char* english : {"&Undo", "&Copy", "&Paste", "Select All"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
}
