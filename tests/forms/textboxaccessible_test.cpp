// A text box reads to assistive technology as Qt's own line edit does, and says when it is
// scrolled out of view.
#include "forms/controls.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct FieldCase {
    const char* name;
    const char16_t* text;
    int caret;
    int selectionStart; // -1: no selection
    int selectionLength;
    bool readOnly;
    const char16_t* placeholder;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class TextBoxAccessibility : public testing::TestWithParam<FieldCase> {
protected:
    void SetUp() override {
        auto* row = new QHBoxLayout(&m_window);
        m_plain = new QLineEdit(&m_window);
        m_box = new forms::TextBox(&m_window);
        m_box->setBorder(true); // framed as Qt's own
        row->addWidget(m_plain);
        row->addWidget(m_box);
        m_window.resize(600, 60);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_plain->clearFocus(); // neither has the focus, which would drop a selection on leaving
        const FieldCase c = GetParam();
        for (QLineEdit* edit : {m_plain, static_cast<QLineEdit*>(m_box)}) {
            edit->setText(QString::fromUtf16(c.text));
            edit->setCursorPosition(c.caret);
            if (c.selectionStart >= 0)
                edit->setSelection(c.selectionStart, c.selectionLength);
            edit->setReadOnly(c.readOnly);
            edit->setPlaceholderText(QString::fromUtf16(c.placeholder));
            edit->setAccessibleName(QStringLiteral("Réponse 2"));
        }
        QAccessible::setActive(true);
        m_qt = QAccessible::queryAccessibleInterface(m_plain);
        m_ours = QAccessible::queryAccessibleInterface(m_box);
        ASSERT_NE(m_qt, nullptr);
        ASSERT_NE(m_ours, nullptr);
        ASSERT_NE(m_qt, m_ours);
    }
    void TearDown() override { QAccessible::setActive(false); }

    QWidget m_window;
    QLineEdit* m_plain = nullptr;
    forms::TextBox* m_box = nullptr;
    QAccessibleInterface* m_qt = nullptr;
    QAccessibleInterface* m_ours = nullptr;
};

// A boundary read as a screen reader reads it: the text with its start and end.
std::string around(QAccessibleTextInterface* text, int kind, int offset,
                   QAccessible::TextBoundaryType boundary) {
    int start = 0;
    int end = 0;
    QString found;
    if (kind < 0)
        found = text->textBeforeOffset(offset, boundary, &start, &end);
    else if (kind == 0)
        found = text->textAtOffset(offset, boundary, &start, &end);
    else
        found = text->textAfterOffset(offset, boundary, &start, &end);
    return found.toStdString() + " [" + std::to_string(start) + "," + std::to_string(end) + ")";
}

// Everything but being off-screen and its one line reads the same as Qt's own line edit: role,
// names, value, states, caret, selection, text around every offset and where each character is
// drawn. Its line is the whole text, and so is its one run of (no) attributes, wherever the
// offset: Qt's own give a line short of its last character at the end of the text, and an empty
// run at each offset, which Orca reads as the text without its last character.
TEST_P(TextBoxAccessibility, ReadsAsQtsOwnLineEdit) {
    EXPECT_EQ(m_ours->role(), m_qt->role());
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                QAccessible::Help, QAccessible::Accelerator})
        EXPECT_EQ(m_ours->text(t), m_qt->text(t)) << "text " << t;
    QAccessible::State ours = m_ours->state();
    QAccessible::State qt = m_qt->state();
    EXPECT_FALSE(ours.offscreen);
    ours.offscreen = qt.offscreen = false;
    EXPECT_EQ(ours, qt);

    QAccessibleTextInterface* ourText = m_ours->textInterface();
    QAccessibleTextInterface* qtText = m_qt->textInterface();
    ASSERT_NE(ourText, nullptr);
    ASSERT_NE(qtText, nullptr);
    ASSERT_NE(m_ours->editableTextInterface(), nullptr);
    EXPECT_EQ(ourText->characterCount(), qtText->characterCount());
    EXPECT_EQ(ourText->cursorPosition(), qtText->cursorPosition());
    ASSERT_EQ(ourText->selectionCount(), qtText->selectionCount());
    for (int s = 0; s < qtText->selectionCount(); ++s) {
        int ourStart = 0, ourEnd = 0, qtStart = 0, qtEnd = 0;
        ourText->selection(s, &ourStart, &ourEnd);
        qtText->selection(s, &qtStart, &qtEnd);
        EXPECT_EQ(std::pair(ourStart, ourEnd), std::pair(qtStart, qtEnd));
    }
    const int count = qtText->characterCount();
    const QPoint ourOrigin = m_box->mapToGlobal(QPoint(0, 0));
    const QPoint qtOrigin = m_plain->mapToGlobal(QPoint(0, 0));
    const auto boundaries = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                             QAccessible::SentenceBoundary, QAccessible::LineBoundary};
    // -2 is the caret. At the end of the text, Qt's own search for a word or a sentence never
    // returns: there, there is none.
    std::vector<int> shifts;
    for (int offset = -2; offset <= count; offset = offset == -2 ? 0 : offset + 1) {
        for (auto boundary : boundaries)
            for (int kind : {-1, 0, 1}) {
                const bool endless = kind == 0 && offset == count && count > 0 &&
                                     boundary != QAccessible::CharBoundary &&
                                     boundary != QAccessible::LineBoundary;
                const bool wholeLine =
                    kind == 0 && count > 0 && boundary == QAccessible::LineBoundary;
                const std::string expected =
                    wholeLine ? m_plain->text().toStdString() + " [0," + std::to_string(count) + ")"
                    : endless ? " [" + std::to_string(count) + "," + std::to_string(count) + ")"
                              : around(qtText, kind, offset, boundary);
                EXPECT_EQ(around(ourText, kind, offset, boundary), expected)
                    << "offset " << offset << ", boundary " << boundary << ", kind " << kind;
            }
        if (offset < 0)
            continue;
        EXPECT_EQ(ourText->text(0, offset), qtText->text(0, offset));
        int ourStart = 0, ourEnd = 0, qtStart = 0, qtEnd = 0;
        EXPECT_EQ(ourText->attributes(offset, &ourStart, &ourEnd),
                  qtText->attributes(offset, &qtStart, &qtEnd));
        EXPECT_EQ(std::pair(ourStart, ourEnd),
                  count > 0 ? std::pair(0, count) : std::pair(qtStart, qtEnd));
        // Where each character is: as wide as Qt says, placed where the field draws it (Qt's
        // own leaves out the field's margins and its scrolling, so it is off by the same
        // amount at every character).
        const QRect ourRect = ourText->characterRect(offset);
        const QRect qtRect = qtText->characterRect(offset);
        ASSERT_EQ(ourRect.isNull(), qtRect.isNull()) << "offset " << offset;
        if (qtRect.isNull())
            continue;
        EXPECT_EQ(ourRect.width(), qtRect.width()) << "offset " << offset;
        const int shift = ourRect.left() - ourOrigin.x() - (qtRect.left() - qtOrigin.x());
        shifts.push_back(shift);
        const QRect inField = ourRect.translated(-ourOrigin);
        EXPECT_TRUE(inField.top() >= 0 && inField.bottom() < m_box->rect().height()) << offset;
        const bool scrolledAway = inField.right() < 0 || inField.left() >= m_box->rect().width();
        EXPECT_TRUE(scrolledAway || m_box->rect().contains(inField.topLeft())) << offset;
        if (offset == m_box->cursorPosition()) {
            const int caretX = m_box->mapToGlobal(m_box->caretRect().center()).x();
            EXPECT_LE(std::abs(ourRect.left() - caretX), 1);
        }
    }
    // Qt places characters at fractions of a pixel, and each of the two rounds on its own side.
    if (!shifts.empty()) {
        const auto [least, most] = std::minmax_element(shifts.begin(), shifts.end());
        EXPECT_LE(*most - *least, 2);
    }
    // -1 is the end of the text.
    for (auto boundary : boundaries)
        for (int kind : {-1, 0, 1})
            EXPECT_EQ(around(ourText, kind, -1, boundary), around(ourText, kind, count, boundary))
                << "boundary " << boundary << ", kind " << kind;
    for (int x = 0; x < m_plain->width(); x += 7)
        EXPECT_EQ(ourText->offsetAtPoint(ourOrigin + QPoint(x, m_box->rect().height() / 2)),
                  qtText->offsetAtPoint(qtOrigin + QPoint(x, m_plain->height() / 2)))
            << "x " << x;
}

// Caret, selection and editing from assistive technology act on the field as on Qt's own.
TEST_P(TextBoxAccessibility, EditsAsQtsOwnLineEdit) {
    const auto both = [&](auto&& act) {
        act(m_ours);
        act(m_qt);
        EXPECT_EQ(m_box->text(), m_plain->text());
        EXPECT_EQ(m_box->cursorPosition(), m_plain->cursorPosition());
        EXPECT_EQ(m_box->selectedText(), m_plain->selectedText());
    };
    const int count = m_plain->text().size();
    both([&](QAccessibleInterface* f) { f->textInterface()->setCursorPosition(count / 2); });
    both([&](QAccessibleInterface* f) { f->textInterface()->setSelection(0, 1, count); });
    both([&](QAccessibleInterface* f) { f->textInterface()->removeSelection(0); });
    both([&](QAccessibleInterface* f) { f->textInterface()->addSelection(0, count / 2); });
    both([&](QAccessibleInterface* f) { f->textInterface()->scrollToSubstring(1, count); });
    both([](QAccessibleInterface* f) { f->editableTextInterface()->insertText(0, "Le "); });
    both([](QAccessibleInterface* f) { f->editableTextInterface()->deleteText(1, 2); });
    both([](QAccessibleInterface* f) { f->editableTextInterface()->replaceText(0, 2, "Ah"); });
    both([](QAccessibleInterface* f) { f->setText(QAccessible::Value, "Hôtel du Nord"); });
    // A value the validator refuses is not set.
    for (QLineEdit* edit : {m_plain, static_cast<QLineEdit*>(m_box)})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[a-z]*"), edit));
    both([](QAccessibleInterface* f) { f->setText(QAccessible::Value, "Pacha"); });
    EXPECT_EQ(m_box->text(), QStringLiteral("Hôtel du Nord"));
    both([](QAccessibleInterface* f) { f->setText(QAccessible::Value, "pacha"); });
    EXPECT_EQ(m_box->text(), QStringLiteral("pacha"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextBoxAccessibility,
    testing::Values(FieldCase{"Empty", u"", 0, -1, 0, false, u""},
                    FieldCase{"EmptyWithPlaceholder", u"", 0, -1, 0, false, u"Le titre du film"},
                    FieldCase{"CaretInside", u"Le Quai des brumes", 3, -1, 0, false, u""},
                    FieldCase{"Selection", u"Quai des Orfèvres", 0, 5, 3, false, u""},
                    FieldCase{"SelectionBackwards", u"La Règle du jeu", 9, 9, -6, false, u""},
                    FieldCase{"ReadOnly", u"Le Mépris", 2, -1, 0, true, u""},
                    FieldCase{"Apostrophe", u"Le Fabuleux Destin d’Amélie Poulain", 20, -1, 0,
                              false, u""},
                    FieldCase{"LongerThanTheField",
                              u"Astérix et Obélix : Mission Cléopâtre, Astérix et Obélix : Mission "
                              u"Cléopâtre",
                              70, -1, 0, false, u""}),
    mervane::testing::caseName<FieldCase>);

// The widgets a field's text and Enter reach are the ones it controls, as for Qt's own.
TEST(TextBoxRelations, ControlsWhatItsTextAndEnterReach) {
    QWidget window;
    QLineEdit plain(&window);
    forms::TextBox box(&window);
    QWidget reachedByText(&window);
    QWidget reachedByEnter(&window);
    QAccessible::setActive(true);
    const auto controlled = [](QLineEdit& edit) {
        std::vector<QObject*> objects;
        for (const auto& [face, relation] :
             QAccessible::queryAccessibleInterface(&edit)->relations(QAccessible::Controlled))
            objects.push_back(face->object());
        return objects;
    };
    EXPECT_TRUE(controlled(box).empty());
    for (QLineEdit* edit : {&plain, static_cast<QLineEdit*>(&box)}) {
        QObject::connect(edit, &QLineEdit::textChanged, &reachedByText, [] {});
        QObject::connect(edit, &QLineEdit::returnPressed, &reachedByEnter, [] {});
    }
    const std::vector<QObject*> expected{&reachedByText, &reachedByEnter};
    EXPECT_EQ(controlled(plain), expected);
    EXPECT_EQ(controlled(box), expected);
    QAccessible::setActive(false);
}

// A field moved out of the box that shows it is off-screen, and no longer once back in view;
// hidden, it is invisible rather than off-screen.
TEST(TextBoxOffscreen, OffscreenOnlyWhileOutOfItsViewport) {
    QWidget viewport;
    viewport.resize(300, 100);
    QWidget list(&viewport); // the list, taller than its viewport, scrolled by moving it
    list.setGeometry(0, 0, 300, 1000);
    forms::TextBox field(&list);
    field.QWidget::setGeometry(10, 500, 200, 20);
    viewport.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewport));
    QAccessible::setActive(true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(face, nullptr);

    struct Step {
        const char* name;
        int listTop;
        bool offscreen;
    };
    for (const Step& step :
         {Step{"below the viewport", 0, true}, Step{"its last line in view", -401, false},
          Step{"in view", -450, false}, Step{"just above", -520, true},
          Step{"its first line in view", -519, false}}) {
        list.move(0, step.listTop);
        EXPECT_EQ(face->state().offscreen, step.offscreen) << step.name;
        EXPECT_FALSE(face->state().invisible) << step.name;
    }
    field.hide();
    EXPECT_TRUE(face->state().invisible);
    EXPECT_FALSE(face->state().offscreen);
    QAccessible::setActive(false);
}

} // namespace
