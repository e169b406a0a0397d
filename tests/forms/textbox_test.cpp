#include "controls.h"
#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

class TextBoxKeys : public testing::TestWithParam<KeyCase> {};

// KeyPress sees the Windows-1252 code of each character key; 0 cancels the key, another code
// types its character instead, an unchanged code lets the key through.
TEST_P(TextBoxKeys, KeyPressSeesAndReplacesTheCode) {
    const KeyCase c = GetParam();
    forms::Form form;
    forms::TextBox box(form);
    box.setText(QStringLiteral("ab"));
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
