#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/qtprinters.h"
#include "tests/support/textentry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    const char16_t* text; // what the key types
    qint16 expectedCode;  // KeyAscii as the handler sees it
    qint16 replacement;   // what the handler sets, or -1 to leave it
    const char16_t* result;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.name;
}

class TextBoxKeys : public testing::TestWithParam<KeyCase> {};

// KeyPress sees the Windows-1252 code of each character key; 0 cancels the key, another code
// types its character instead, an unchanged code lets the key through.
TEST_P(TextBoxKeys, KeyPressSeesAndReplacesTheCode) {
    const KeyCase c = GetParam();
    forms::Form form;
    forms::TextBox box(form);
    box.setText(QStringLiteral("ab"));
    box.setSelStart(2); // typing goes on after the text
    std::vector<qint16> seen;
    box.keyPress = [&](qint16& keyAscii) {
        seen.push_back(keyAscii);
        if (c.replacement >= 0)
            keyAscii = c.replacement;
    };
    auto* edit = static_cast<QLineEdit*>(box.widget());
    QSignalSpy returns(edit, &QLineEdit::returnPressed);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromUtf16(c.text));
    QApplication::sendEvent(edit, &press);

    EXPECT_EQ(seen, std::vector<qint16>{c.expectedCode});
    EXPECT_EQ(box.text(), QString::fromUtf16(c.result));
    EXPECT_EQ(returns.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextBoxKeys,
    testing::Values(KeyCase{"EnterCancelled", Qt::Key_Return, u"\r", 13, 0, u"ab"},
                    KeyCase{"KeypadEnterCancelled", Qt::Key_Enter, u"\r", 13, 0, u"ab"},
                    KeyCase{"LetterCancelled", Qt::Key_X, u"x", 120, 0, u"ab"},
                    KeyCase{"LetterReplaced", Qt::Key_A, u"a", 97, 66, u"abB"},
                    KeyCase{"AccentedLetter", Qt::Key_Eacute, u"é", 233, -1, u"abé"},
                    KeyCase{"EuroSign", Qt::Key_unknown, u"€", 128, -1, u"ab€"},
                    KeyCase{"OutsideTheCodePage", Qt::Key_unknown, u"Ω", 63, -1, u"abΩ"},
                    KeyCase{"Backspace", Qt::Key_Backspace, u"\b", 8, -1, u"a"},
                    KeyCase{"ReplacedByBackspace", Qt::Key_C, u"c", 99, 8, u"a"},
                    KeyCase{"Escape", Qt::Key_Escape, u"\x1b", 27, -1, u"ab"}),
    [](const testing::TestParamInfo<KeyCase>& row) { return row.param.name; });

// Keys that are not characters never reach KeyPress and keep their editing meaning.
TEST(TextBox, NonCharacterKeysBypassKeyPress) {
    forms::Form form;
    forms::TextBox box(form);
    box.setText(QStringLiteral("abc"));
    int presses = 0;
    box.keyPress = [&](qint16&) {
        ++presses;
    };
    QTest::keyClick(box.widget(), Qt::Key_Home);
    QTest::keyClick(box.widget(), Qt::Key_Delete);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(box.text(), QStringLiteral("bc"));
}

// The selection start and length select part of the text, within its bounds.
TEST(TextBox, SelectionStartAndLength) {
    forms::Form form;
    forms::TextBox box(form);
    box.setText(QStringLiteral("Les Tontons"));
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    EXPECT_EQ(static_cast<QLineEdit*>(box.widget())->selectedText(), box.text());
    box.setSelStart(4);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelLength(3);
    EXPECT_EQ(box.selStart(), 4);
    EXPECT_EQ(box.selLength(), 3);
    box.setSelLength(100);
    EXPECT_EQ(box.selLength(), 7);
}

// A text the program sets shows from its start when the field is not being typed in; in the
// field with the focus the caret stays at the end, where typing goes on.
TEST(TextBox, SetTextPutsTheCaretAtTheStartUnlessTypedIn) {
    forms::Form form;
    forms::TextBox box(form);
    box.setGeometry(0, 0, 900, 225);
    auto* edit = static_cast<QLineEdit*>(box.widget());
    const QString title = QStringLiteral("Le Fabuleux Destin d'Amélie Poulain");
    box.setText(title);
    EXPECT_EQ(edit->cursorPosition(), 0);

    form.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    box.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    box.setText(title);
    EXPECT_EQ(edit->cursorPosition(), title.size());
    QTest::keyClicks(edit, QStringLiteral("!"));
    EXPECT_EQ(box.text(), title + u'!');
}

struct LineBreakCase {
    const char* name;
    const char16_t* entered;
    const char16_t* held; // what the box holds, its caret where the entered text ended
};

void PrintTo(const LineBreakCase& row, std::ostream* out) {
    *out << row.name;
}

class TextBoxLineBreaks : public testing::TestWithParam<LineBreakCase> {};

// A one-line box never holds a line break: each CR LF pair, lone CR or lone LF that a paste or a
// drop brings in becomes one space, and typing goes on right after the inserted text.
TEST_P(TextBoxLineBreaks, BecomeSpaces) {
    const LineBreakCase& c = GetParam();
    const QString entered = QString::fromUtf16(c.entered);
    const QString held = QString::fromUtf16(c.held);
    forms::Form form;
    forms::TextBox box(form);
    box.setGeometry(0, 0, 2400, 225);
    auto* edit = static_cast<QLineEdit*>(box.widget());

    form.window()->show();
    box.setText(QStringLiteral("[]"));
    box.setSelStart(1);
    mervane::testing::pasteText(edit, entered);
    QTest::keyClicks(edit, QStringLiteral("|"));
    EXPECT_EQ(box.text(), QStringLiteral("[%1|]").arg(held)) << "pasted";

    box.setText(QString());
    ASSERT_TRUE(mervane::testing::dropText(edit, entered, QPoint(1, 1)));
    EXPECT_EQ(box.text(), held) << "dropped";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextBoxLineBreaks,
    testing::Values(LineBreakCase{"NoLineBreak", u"quai", u"quai"},
                    LineBreakCase{"TrailingLf", u"quai\n", u"quai "},
                    LineBreakCase{"CrLfIsOneSpace", u"quai\r\ndes", u"quai des"},
                    LineBreakCase{"LoneCr", u"quai\rdes", u"quai des"},
                    LineBreakCase{"LfCrIsTwoLineBreaks", u"a\n\rb", u"a  b"},
                    LineBreakCase{"BlankLines", u"\r\n\r\na\n\n", u"  a  "},
                    LineBreakCase{"OnlyALineBreak", u"\r\n", u" "}),
    [](const testing::TestParamInfo<LineBreakCase>& row) { return row.param.name; });

// Focus moving between fields raises LostFocus and GotFocus once each; the window losing and
// regaining activation raises neither.
TEST(TextBox, FocusEventsCountOnlyTheFieldsOwnChanges) {
    forms::Form form;
    forms::TextBox first(form);
    forms::TextBox second(form);
    first.setGeometry(0, 0, 2400, 225);
    second.setGeometry(0, 300, 2400, 225);
    std::vector<QString> events;
    first.gotFocus = [&] {
        events.push_back("got 1");
    };
    first.lostFocus = [&] {
        events.push_back("lost 1");
    };
    second.gotFocus = [&] {
        events.push_back("got 2");
    };
    second.lostFocus = [&] {
        events.push_back("lost 2");
    };
    form.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    first.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.widget()->hasFocus(); }));
    events.clear();

    second.setFocus();
    EXPECT_EQ(events, (std::vector<QString>{"lost 1", "got 2"}));

    events.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    EXPECT_TRUE(second.widget()->hasFocus());
    EXPECT_TRUE(events.empty());
}

} // namespace
