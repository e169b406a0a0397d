// What an answer field holds and shows: a long title from its first character once the player is
// elsewhere, and pasted or dropped line breaks as spaces, so judging and the saved file stay right.
#include "tests/support/qtprinters.h"
#include "tests/support/textentry.h"
#include "tests/window/windowfixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <ostream>
#include <string>

using namespace mervane::window;
using mervane::window::testing::caseName;
using mervane::window::testing::fileOf;
using mervane::window::testing::mainTitle;
using mervane::window::testing::WindowTest;

namespace {

QLineEdit* editOf(const FrmTalbry& w, int quote) {
    return static_cast<QLineEdit*>(w.Txt(quote).widget());
}

// The field shows its text from the first character: the caret is at the start, and the left part
// of the field shows the same pixels as the field holding nothing but the text's first characters
// at its left edge (a text that fits, so nothing scrolls it; up to a few pixels to the right, where
// a fitting text leaves room for glyphs that reach left of their origin).
void expectStartShown(QLineEdit* edit, const char* when) {
    EXPECT_EQ(edit->cursorPosition(), 0) << when;
    const QString text = edit->text();
    const QString head = text.left(5);
    const QImage shown = edit->grab().toImage();
    const Qt::Alignment alignment = edit->alignment();
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    edit->setText(head);
    const QImage reference = edit->grab().toImage();
    edit->setAlignment(alignment);
    edit->setText(text);
    edit->setCursorPosition(0);

    const QRect left(0, 0, edit->fontMetrics().horizontalAdvance(head), edit->height());
    const QColor background = reference.pixelColor(0, 0);
    int inked = 0;
    for (int y = left.top(); y <= left.bottom(); ++y)
        for (int x = left.left(); x <= left.right(); ++x)
            inked += reference.pixelColor(x, y) != background ? 1 : 0;
    ASSERT_GT(inked, 0) << "the first characters are drawn in the reference";
    bool same = false;
    for (int shift = 0; shift <= 3 && !same; ++shift)
        same = shown.copy(left) == reference.copy(left.translated(shift, 0));
    EXPECT_TRUE(same) << when << ": the field does not start with \"" << qPrintable(head) << '"';
}

struct LongTitleCase {
    std::string name;
    int quote;
};

void PrintTo(const LongTitleCase& row, std::ostream* out) {
    *out << row.name;
}

class LongTitle : public WindowTest, public ::testing::WithParamInterface<LongTitleCase> {};

// A right answer wider than its field shows the title's start, not its end, when the player is
// elsewhere: after the saved answers are placed at start-up, and after Enter and Tab.
TEST_P(LongTitle, ShowsItsStartOnceLeft) {
    const int q = GetParam().quote;
    QStringList saved(30);
    saved[q - 1] = mainTitle(q);
    writeSaved(fileOf(saved));
    FrmTalbry& w = start();
    ASSERT_EQ(w.Retour(q).caption(), QStringLiteral("Correct"));
    QLineEdit* edit = editOf(w, q);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(mainTitle(q)), edit->width())
        << "the title must be wider than its field";
    expectStartShown(edit, "placed at start-up");

    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.Txt(q).setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    typeAndEnter(q, mainTitle(q).toLower());
    ASSERT_EQ(w.Txt(q).text(), mainTitle(q));
    EXPECT_EQ(edit->cursorPosition(), edit->text().size()) << "typing goes on at the end";
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_FALSE(edit->hasFocus());
    EXPECT_EQ(w.Retour(q).caption(), QStringLiteral("Correct"));
    expectStartShown(edit, "after Enter and Tab");
}

INSTANTIATE_TEST_SUITE_P(Titles, LongTitle,
                         ::testing::Values(LongTitleCase{"OSS117", 12},
                                           LongTitleCase{"MissionCleopatre", 14},
                                           LongTitleCase{"Amelie", 17}),
                         caseName<LongTitleCase>);

// What the field's tooltip shows when the player rests the mouse on it; empty when none shows.
QString toolTipOf(QLineEdit* edit) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint at = edit->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A right answer cut at the field's edge (the window cannot grow past its limit) is whole in the
// field's tooltip; a text that fits shows no tooltip; the tooltip follows the text as it changes.
TEST_P(LongTitle, IsWholeInTheTooltip) {
    const int q = GetParam().quote;
    FrmTalbry& w = start();
    // Qt shows tooltips in the active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    QLineEdit* edit = editOf(w, q);
    EXPECT_EQ(toolTipOf(edit), QString()) << "empty";
    typeAndEnter(q, mainTitle(q).toUpper());
    ASSERT_EQ(w.Txt(q).text(), mainTitle(q));
    EXPECT_EQ(toolTipOf(edit), mainTitle(q));
    typeAndEnter(q, QStringLiteral("Pas ça"));
    EXPECT_EQ(toolTipOf(edit), QString()) << "fits";
    QToolTip::hideText();
}

enum class Via { Clipboard, Drop };

struct LineBreakCase {
    std::string name;
    Via via;
    QString text;
};

void PrintTo(const LineBreakCase& row, std::ostream* out) {
    *out << row.name;
}

// Puts text into the focused field as the player does: Ctrl+V from the clipboard, or a drop.
void enter(QLineEdit* edit, Via via, const QString& text) {
    if (via == Via::Clipboard)
        mervane::testing::pasteText(edit, text);
    else
        EXPECT_TRUE(mervane::testing::dropText(edit, text, QPoint(edit->width() - 2, 5)));
}

class LineBreaks : public WindowTest, public ::testing::WithParamInterface<LineBreakCase> {
protected:
    FrmTalbry& startInField(int quote) {
        FrmTalbry& w = start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
        w.Txt(quote).setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.Txt(quote).widget()->hasFocus(); }));
        return w;
    }
};

// A title pasted or dropped with the line break it was copied with is judged "Correct".
TEST_P(LineBreaks, AroundATitleStillJudgeCorrect) {
    const LineBreakCase& c = GetParam();
    FrmTalbry& w = startInField(2);
    enter(editOf(w, 2), c.via, c.text);
    EXPECT_FALSE(w.Txt(2).text().contains(u'\n'));
    EXPECT_FALSE(w.Txt(2).text().contains(u'\r'));
    QTest::keyClick(editOf(w, 2), Qt::Key_Return);
    EXPECT_EQ(w.Txt(2).text(), mainTitle(2));
    EXPECT_EQ(w.Retour(2).caption(), QStringLiteral("Correct"));
}

INSTANTIATE_TEST_SUITE_P(
    Entered, LineBreaks,
    ::testing::Values(
        LineBreakCase{"PastedWithLf", Via::Clipboard, QStringLiteral("le quai des brumes\n")},
        LineBreakCase{"PastedWithCrLf", Via::Clipboard,
                      QStringLiteral("\r\nle quai des brumes\r\n")},
        LineBreakCase{"DroppedWithLf", Via::Drop, QStringLiteral("le quai des brumes\n")},
        LineBreakCase{"DroppedWithCr", Via::Drop, QStringLiteral("le quai des brumes\r")}),
    caseName<LineBreakCase>);

// Line breaks inside a pasted or dropped answer are saved as spaces: the file keeps one answer a
// line, and the next start gives every later answer back to its own quote.
TEST_F(LineBreaks, InsideAnswersKeepTheSavedFileOneAnswerALine) {
    FrmTalbry& w = startInField(2);
    enter(editOf(w, 2), Via::Clipboard, QStringLiteral("abc\r\ndef\nghi"));
    EXPECT_EQ(w.Txt(2).text(), QStringLiteral("abc def ghi"));
    w.Txt(4).setFocus();
    enter(editOf(w, 4), Via::Drop, QStringLiteral("quatre\r\r"));
    EXPECT_EQ(w.Txt(4).text(), QStringLiteral("quatre  "));
    w.Txt(3).setText(QStringLiteral("troisième"));
    w.Txt(30).setText(QStringLiteral("trentième"));
    close();

    const QByteArray saved = readSaved();
    EXPECT_EQ(saved.count("\r\n"), 30);
    EXPECT_EQ(saved.count('\n'), 30);
    EXPECT_EQ(saved.count('\r'), 30);
    FrmTalbry& again = start();
    EXPECT_EQ(again.Txt(2).text(), QStringLiteral("abc def ghi"));
    EXPECT_EQ(again.Txt(3).text(), QStringLiteral("troisième"));
    EXPECT_EQ(again.Txt(4).text(), QStringLiteral("quatre"));
    EXPECT_EQ(again.Txt(30).text(), QStringLiteral("trentième"));
}

} // namespace
