// What assistive technology reads of the window: French names and descriptions, verdicts that
// follow the judging, the site label as a link, and Tab through the answers in quote order.
#include "startedwindow.h"

#include "content.h"
#include "layout.h"
#include "site.h"
#include "tables.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace mervane::desktop::testing;
using mervane::QuoteCount;
using mervane::window::FrmTalbry;

namespace {

QAccessibleInterface* accessible(const forms::Control& control) {
    return QAccessible::queryAccessibleInterface(control.widget());
}

std::string nameOf(const forms::Control& control) {
    QAccessibleInterface* face = accessible(control);
    return face ? face->text(QAccessible::Name).toStdString() : std::string("(none)");
}

std::string descriptionOf(const forms::Control& control) {
    QAccessibleInterface* face = accessible(control);
    return face ? face->text(QAccessible::Description).toStdString() : std::string("(none)");
}

QString mainTitle(int quote) {
    static const mervane::AnswerTable table =
        mervane::BuildAnswers(mervane::content::answerStore(), mervane::content::storeKeys());
    return table.title(1, quote);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        m_started = startWindow();
        ASSERT_NE(m_started, nullptr) << "the window was never shown";
    }
    FrmTalbry& form() { return *m_started->form; }

    void typeAndEnter(int quote, const QString& text) {
        form().Txt(quote).setText(text);
        QTest::keyClick(form().Txt(quote).widget(), Qt::Key_Return);
    }

    std::unique_ptr<StartedWindow> m_started;
};

} // namespace

// Each answer field is "Réponse q", described as the title of quote q's film.
TEST_F(Accessibility, AnswerFieldsAreNamedByQuote) {
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(nameOf(form().Txt(q)), QStringLiteral("Réponse %1").arg(q).toStdString());
        EXPECT_EQ(
            descriptionOf(form().Txt(q)),
            QStringLiteral("Le titre du film dont est tirée la réplique %1").arg(q).toStdString());
        EXPECT_EQ(accessible(form().Txt(q))->role(), QAccessible::EditableText) << q;
    }
}

// A verdict is "Verdict q", and its description is the caption on screen, after every judgement.
TEST_F(Accessibility, VerdictDescriptionFollowsTheJudgement) {
    const forms::Label& verdict = form().Retour(7);
    EXPECT_EQ(nameOf(verdict), "Verdict 7");
    EXPECT_EQ(descriptionOf(verdict), "?");

    typeAndEnter(7, mainTitle(7));
    EXPECT_EQ(descriptionOf(verdict), "Correct");
    typeAndEnter(7, QStringLiteral("zzzzzzzz"));
    EXPECT_EQ(descriptionOf(verdict), "Faux");
    typeAndEnter(7, QString());
    EXPECT_EQ(descriptionOf(verdict), "?");
}

// The header's names carry what its labels show now: the count and the code.
TEST_F(Accessibility, HeaderLabelsSayWhatTheyShow) {
    FrmTalbry& w = form();
    EXPECT_EQ(nameOf(w.LblNbR), "Bonnes réponses : 0 sur 30");
    typeAndEnter(1, mainTitle(1));
    EXPECT_EQ(nameOf(w.LblNbR), "Bonnes réponses : 1 sur 30");
    EXPECT_EQ(nameOf(w.LblCode), ("Code de validation : " + w.LblCode.caption()).toStdString());
    EXPECT_EQ(w.LblCode.caption().size(), 6);

    const QString codeTip = w.LblCode.widget()->toolTip();
    ASSERT_FALSE(codeTip.isEmpty());
    struct Row {
        const forms::Label& label;
        std::string name;
        std::string description;
    };
    const Row rows[] = {
        {w.LblNbR, nameOf(w.LblNbR), "Le nombre de réponses correctes, sur 30"},
        {w.LblTxt4, "sur 30", "Le nombre de répliques"},
        {w.LblTxt1, "Code", codeTip.toStdString()},
        {w.LblCode, nameOf(w.LblCode), codeTip.toStdString()},
        {w.LblTitre, "Mervane", w.LblTitre.widget()->toolTip().toStdString()},
        {w.LblSite, mervane::window::SiteName.toStdString(),
         w.LblSite.widget()->toolTip().toStdString()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(nameOf(row.label), row.name);
        EXPECT_EQ(descriptionOf(row.label), row.description) << row.name;
        EXPECT_FALSE(row.description.empty()) << row.name;
        EXPECT_EQ(accessible(row.label)->role(),
                  &row.label == &w.LblSite ? QAccessible::Link : QAccessible::StaticText)
            << row.name;
    }
}

// The quotes themselves are read out: a line's text is its name.
TEST_F(Accessibility, DialogueLinesReadTheirText) {
    for (int l : {1, 4, mervane::LineCount})
        EXPECT_EQ(nameOf(form().Pfx(l)), mervane::content::dialogueLine(l).toStdString()) << l;
}

// The site label is a link, and following it from assistive technology clicks it.
TEST_F(Accessibility, SiteLabelIsALinkThatCanBeFollowed) {
    QAccessibleInterface* link = accessible(form().LblSite);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->state().linked);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    int clicks = 0;
    form().LblSite.click = [&clicks] {
        ++clicks;
    };
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// Tab goes from each answer field to the next in quote order, and the field with the focus is
// always inside the viewport.
TEST_F(Accessibility, TabWalksTheAnswersInOrderAndKeepsTheFocusInView) {
    FrmTalbry& w = form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(1).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w.Txt(1).widget(); }));
    const QWidget* viewport = w.ZoneP1.widget();
    for (int q = 1; q <= QuoteCount; ++q) {
        QWidget* field = w.Txt(q).widget();
        ASSERT_EQ(QApplication::focusWidget(), field) << "Tab should have reached field " << q;
        const QRect inViewport(field->mapTo(viewport, QPoint(0, 0)), field->size());
        EXPECT_TRUE(viewport->rect().contains(inViewport))
            << "field " << q << " at " << inViewport.y() << ".." << inViewport.bottom()
            << " in a viewport of height " << viewport->height();
        if (q < QuoteCount)
            QTest::keyClick(field, Qt::Key_Tab);
    }
}
