// What assistive technology reads of the window: French names and descriptions, verdicts that
// follow the judging, the site label as a link, and Tab through the answers in quote order.
#include "tests/desktop/startedwindow.h"

#include "content/content.h"
#include "engine/tables.h"
#include "tests/support/qtprinters.h"
#include "tests/support/quizfiles.h"
#include "window/layout.h"
#include "window/site.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace mervane::desktop::testing;
using mervane::QuoteCount;
using mervane::testing::mainTitle;
using mervane::window::FrmTalbry;

namespace {

QAccessibleInterface* accessible(const forms::Control& control) {
    return control.accessibleInterface();
}

std::string nameOf(const forms::Control& control) {
    QAccessibleInterface* face = accessible(control);
    return face ? face->text(QAccessible::Name).toStdString() : std::string("(none)");
}

std::string descriptionOf(const forms::Control& control) {
    QAccessibleInterface* face = accessible(control);
    return face ? face->text(QAccessible::Description).toStdString() : std::string("(none)");
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        m_started = startWindow();
        ASSERT_NE(m_started, nullptr) << "the window was never shown";
        // As the platform's bridge does when a screen reader arrives; offscreen there is none.
        QAccessible::setActive(true);
    }
    FrmTalbry& form() { return *m_started->form; }

    void typeAndEnter(int quote, const QString& text) {
        form().Txt(quote).setText(text);
        QTest::keyClick(form().Txt(quote).widget(), Qt::Key_Return);
    }

    void TearDown() override {
        m_started.reset();
        QAccessible::setActive(false);
    }

    std::unique_ptr<StartedWindow> m_started;
};

} // namespace

int interfacesAskedFor = 0;

QAccessibleInterface* countingFactory(const QString&, QObject*) {
    ++interfacesAskedFor;
    return nullptr; // the real factories make it
}

// With no screen reader listening, showing and using the window has Qt build no accessible
// interface (each control brings its own, made with it): Qt's would cost time at start-up and
// memory for nothing.
TEST(AccessibilityOff, NoInterfaceIsMadeWhenNothingListens) {
    ASSERT_FALSE(QAccessible::isActive());
    QAccessible::installFactory(countingFactory);
    const std::unique_ptr<StartedWindow> started = startWindow();
    ASSERT_NE(started, nullptr);
    FrmTalbry& w = *started->form;
    w.Txt(3).setText(mainTitle(3));
    QTest::keyClick(w.Txt(3).widget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Retour(3).caption(), QStringLiteral("Correct"));
    QAccessible::removeFactory(countingFactory);
    EXPECT_EQ(interfacesAskedFor, 0);
}

// A screen reader that arrives after start-up gets the real interfaces from then on.
TEST(AccessibilityOff, AScreenReaderArrivingLaterReadsTheWindow) {
    const std::unique_ptr<StartedWindow> started = startWindow();
    ASSERT_NE(started, nullptr);
    FrmTalbry& w = *started->form;
    QAccessible::setActive(true);
    QAccessibleInterface* field = w.Txt(1).accessibleInterface();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Réponse 1"));
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.Pfx(1).container());
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->indexOfChild(w.Pfx(1).accessibleInterface()), 0);
    QAccessible::setActive(false);
}

// The dialogue lines of a quote, as the list shows them.
QString dialogueOf(int quote) {
    QStringList lines;
    for (int l = 1; l <= mervane::LineCount; ++l) {
        if (mervane::quoteOfLine(l) == quote)
            lines.append(mervane::content::dialogueLine(l));
    }
    return lines.join(QLatin1Char(' '));
}

// Each answer field is "Réponse q", described by its quote's dialogue and then its verdict, so
// that Tab from field to field reads each quote with the field.
TEST_F(Accessibility, AnswerFieldsReadTheirQuote) {
    for (int q = 1; q <= QuoteCount; ++q) {
        EXPECT_EQ(nameOf(form().Txt(q)), QStringLiteral("Réponse %1").arg(q).toStdString());
        EXPECT_EQ(descriptionOf(form().Txt(q)),
                  (dialogueOf(q) + QStringLiteral(" Verdict : ?")).toStdString());
        EXPECT_EQ(accessible(form().Txt(q))->role(), QAccessible::EditableText) << q;
    }
    typeAndEnter(4, mainTitle(4));
    EXPECT_EQ(descriptionOf(form().Txt(4)),
              (dialogueOf(4) + QStringLiteral(" Verdict : Correct")).toStdString());
}

// The window is a frame named "Mervane"; the dashes before the lines and the "sur 30" that the
// count's name already says are left out of the tree, and so are the empty frames.
TEST_F(Accessibility, TreeReadsEachThingOnce) {
    FrmTalbry& w = form();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Mervane"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.Pfx(1).container());
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(w.LblNbR.container());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(header, nullptr);
    for (int l = 1; l <= mervane::LineCount; ++l) {
        EXPECT_LT(list->indexOfChild(w.Trt(l).accessibleInterface()), 0) << l;
        EXPECT_GE(list->indexOfChild(w.Pfx(l).accessibleInterface()), 0) << l;
    }
    EXPECT_LT(header->indexOfChild(w.LblTxt4.accessibleInterface()), 0);
    // The frames drawn around the fields hold nothing to read: they are not listed.
    EXPECT_LT(list->indexOfChild(accessible(w.CadreT(1))), 0);
    EXPECT_GE(list->indexOfChild(accessible(w.Txt(1))), 0);
    EXPECT_LT(window->indexOfChild(QAccessible::queryAccessibleInterface(&w.Wheel)), 0);
    EXPECT_GE(header->indexOfChild(w.LblNbR.accessibleInterface()), 0);
    std::vector<QString> names;
    for (int i = 0; i < header->childCount(); ++i)
        names.push_back(header->child(i)->text(QAccessible::Name));
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const QString& n) { return n.contains(QStringLiteral("sur 30")); }),
              1);
}

// A verdict reads "Verdict : " and the caption on screen, after every judgement: flat review
// reads it beside its quote's number and field.
TEST_F(Accessibility, VerdictNameFollowsTheJudgement) {
    const forms::Label& verdict = form().Retour(7);
    EXPECT_EQ(nameOf(verdict), "Verdict : ?");

    typeAndEnter(7, mainTitle(7));
    EXPECT_EQ(nameOf(verdict), "Verdict : Correct");
    typeAndEnter(7, QStringLiteral("zzzzzzzz"));
    EXPECT_EQ(nameOf(verdict), "Verdict : Faux");
    typeAndEnter(7, QString());
    EXPECT_EQ(nameOf(verdict), "Verdict : ?");
}

// The header's names carry what its labels show now: the count and the code.
TEST_F(Accessibility, HeaderLabelsSayWhatTheyShow) {
    FrmTalbry& w = form();
    EXPECT_EQ(nameOf(w.LblNbR), "Bonnes réponses : 0 sur 30");
    typeAndEnter(1, mainTitle(1));
    EXPECT_EQ(nameOf(w.LblNbR), "Bonnes réponses : 1 sur 30");
    EXPECT_EQ(nameOf(w.LblCode), ("Code de validation : " + w.LblCode.caption()).toStdString());
    EXPECT_EQ(w.LblCode.caption().size(), 6);

    const QString codeTip = w.LblCode.toolTip();
    ASSERT_FALSE(codeTip.isEmpty());
    struct Row {
        const forms::Label& label;
        std::string name;
        std::string description;
    };
    const Row rows[] = {
        {w.LblNbR, nameOf(w.LblNbR), "Le nombre de réponses correctes, sur 30"},
        {w.LblTxt1, "Code", codeTip.toStdString()},
        {w.LblCode, nameOf(w.LblCode), codeTip.toStdString()},
        {w.LblTitre, "Mervane", w.LblTitre.toolTip().toStdString()},
        {w.LblSite, mervane::window::SiteName.toStdString(), w.LblSite.toolTip().toStdString()},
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

// A box's interface lists the labels it draws, each with its text, role and place on screen;
// a row scrolled out of the viewport is off-screen, a row in view is not.
TEST_F(Accessibility, ContainersListTheirLabels) {
    FrmTalbry& w = form();
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(w.LblSite.container());
    ASSERT_NE(header, nullptr);
    for (const forms::Label* label : {&w.LblNbR, &w.LblTitre, &w.LblSite}) {
        QAccessibleInterface* face = label->accessibleInterface();
        const int index = header->indexOfChild(face);
        ASSERT_GE(index, 0) << label->caption().toStdString();
        EXPECT_EQ(header->child(index), face);
        EXPECT_EQ(face->parent(), header);
        EXPECT_EQ(face->rect(), QRect(label->container()->mapToGlobal(label->pixelRect().topLeft()),
                                      label->pixelRect().size()));
        EXPECT_EQ(header->childAt(face->rect().center().x(), face->rect().center().y()), face);
    }
    EXPECT_FALSE(w.Pfx(1).accessibleInterface()->state().offscreen);
    EXPECT_FALSE(w.Pfx(1).accessibleInterface()->state().invisible);
    EXPECT_TRUE(w.Pfx(mervane::LineCount).accessibleInterface()->state().offscreen);
}

// The list reads quote by quote: the number, the lines in order, the field, the verdict.
TEST_F(Accessibility, ListReadsQuoteByQuote) {
    FrmTalbry& w = form();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.Pfx(1).container());
    ASSERT_NE(list, nullptr);
    std::vector<QAccessibleInterface*> expected;
    for (int q = 1; q <= QuoteCount; ++q) {
        expected.push_back(w.No(q).accessibleInterface());
        for (int l = 1; l <= mervane::LineCount; ++l) {
            if (mervane::quoteOfLine(l) == q)
                expected.push_back(w.Pfx(l).accessibleInterface());
        }
        expected.push_back(accessible(w.Txt(q)));
        expected.push_back(w.Retour(q).accessibleInterface());
    }
    ASSERT_EQ(list->childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_EQ(list->child(i), expected[size_t(i)])
            << "child " << i << " reads " << list->child(i)->text(QAccessible::Name).toStdString();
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

// An answer field in a row scrolled out of the list's viewport is off-screen, so that AT-SPI does
// not call it showing; once the focus has brought it into view it is not.
TEST_F(Accessibility, FieldsOutOfTheViewportAreOffscreen) {
    FrmTalbry& w = form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    QAccessibleInterface* first = accessible(w.Txt(1));
    QAccessibleInterface* last = accessible(w.Txt(QuoteCount));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(first->state().offscreen);
    EXPECT_FALSE(first->state().invisible);
    EXPECT_TRUE(last->state().offscreen);
    EXPECT_FALSE(last->state().invisible);
    // Off-screen, it still reads as an answer field.
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("Réponse %1").arg(QuoteCount));
    EXPECT_NE(last->textInterface(), nullptr);

    w.Txt(QuoteCount).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !last->state().offscreen; }))
        << "field " << QuoteCount << " still off-screen with the focus";
    EXPECT_TRUE(first->state().offscreen);
}

// The latest announcement, listed last among the window's children; null if none was made.
QAccessibleInterface* latestAnnouncement(FrmTalbry& w) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.window());
    QAccessibleInterface* last = window->child(window->childCount() - 1);
    return last != nullptr && last->role() == QAccessible::Notification ? last : nullptr;
}

// A verdict the player's answer changes is announced, with the count when it changed too; the
// same verdict judged again (Enter, then leaving the field) is not announced again, and the
// answers judged at start are not announced at all.
TEST_F(Accessibility, ChangedVerdictsAreAnnouncedOnce) {
    FrmTalbry& w = form();
    EXPECT_EQ(latestAnnouncement(w), nullptr);

    typeAndEnter(5, mainTitle(5));
    QAccessibleInterface* said = latestAnnouncement(w);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("Correct"));
    EXPECT_EQ(said->text(QAccessible::Description), QStringLiteral("Bonnes réponses : 1 sur 30"));

    typeAndEnter(5, mainTitle(5));
    EXPECT_EQ(latestAnnouncement(w), said) << "the same verdict announced again";

    typeAndEnter(6, QStringLiteral("zzzz"));
    said = latestAnnouncement(w);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(QAccessible::Name), QStringLiteral("Faux"));
    EXPECT_EQ(said->text(QAccessible::Description), QString()) << "the count did not change";
}

// Until a screen reader listens, a changed verdict is announced to nobody: no announcement is
// made; one is as soon as a reader listens.
TEST(AccessibilityOff, NothingIsAnnouncedUntilAReaderListens) {
    ASSERT_FALSE(QAccessible::isActive());
    const std::unique_ptr<StartedWindow> started = startWindow();
    ASSERT_NE(started, nullptr);
    FrmTalbry& w = *started->form;
    w.Txt(2).setText(mainTitle(2));
    QTest::keyClick(w.Txt(2).widget(), Qt::Key_Return);
    ASSERT_EQ(w.Retour(2).caption(), QStringLiteral("Correct"));
    EXPECT_EQ(latestAnnouncement(w), nullptr);

    QAccessible::setActive(true);
    w.Txt(3).setText(mainTitle(3));
    QTest::keyClick(w.Txt(3).widget(), Qt::Key_Return);
    QAccessibleInterface* said = latestAnnouncement(w);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->text(QAccessible::Description), QStringLiteral("Bonnes réponses : 2 sur 30"));
    QAccessible::setActive(false);
}

// F6 takes the keyboard from an answer to the header's count, code and link (Tab and the arrows
// between them, each one focused for a screen reader, the code passed by while it is hidden),
// Enter clicks the link, Escape goes back to the answer.
TEST_F(Accessibility, F6ReachesTheHeaderByKeyboard) {
    FrmTalbry& w = form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(3).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(3).hasFocus(); }));
    ASSERT_FALSE(w.LblCode.isVisible());
    QTest::keyClick(&w.Txt(3), Qt::Key_F6);
    ASSERT_TRUE(w.LblNbR.container()->hasFocus());
    QTest::keyClick(w.LblNbR.container(), Qt::Key_Tab);
    EXPECT_TRUE(w.LblSite.accessibleInterface()->state().focused) << "the hidden code is skipped";
    QTest::keyClick(w.LblNbR.container(), Qt::Key_F6);
    ASSERT_TRUE(w.Txt(3).hasFocus()) << "F6 again goes back";

    typeAndEnter(1, mainTitle(1));
    ASSERT_TRUE(w.LblCode.isVisible());
    w.Txt(3).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(3).hasFocus(); }));
    int clicks = 0;
    w.LblSite.click = [&clicks] {
        ++clicks;
    };

    QTest::keyClick(&w.Txt(3), Qt::Key_F6);
    QWidget* header = w.LblNbR.container();
    ASSERT_TRUE(header->hasFocus());
    EXPECT_TRUE(w.LblNbR.accessibleInterface()->state().focused);
    EXPECT_TRUE(w.LblNbR.accessibleInterface()->state().focusable);
    QTest::keyClick(header, Qt::Key_Tab);
    EXPECT_TRUE(w.LblCode.accessibleInterface()->state().focused);
    EXPECT_FALSE(w.LblNbR.accessibleInterface()->state().focused);
    QTest::keyClick(header, Qt::Key_Right);
    EXPECT_TRUE(w.LblSite.accessibleInterface()->state().focused);
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(header, Qt::Key_Tab); // round to the count
    EXPECT_TRUE(w.LblNbR.accessibleInterface()->state().focused);
    QTest::keyClick(header, Qt::Key_Backtab);
    EXPECT_TRUE(w.LblSite.accessibleInterface()->state().focused);

    QTest::keyClick(header, Qt::Key_Escape);
    EXPECT_TRUE(w.Txt(3).hasFocus());
    EXPECT_FALSE(w.LblSite.accessibleInterface()->state().focused);
}
