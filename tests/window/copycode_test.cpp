// The validation code can be selected with the mouse and copied, with the copy keys or the
// context menu's "Copier le code", and looks the same as before while nothing is selected.
#include "tests/support/qtprinters.h"
#include "tests/window/windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

using namespace mervane::window;
using mervane::window::testing::mainTitle;
using mervane::window::testing::WindowTest;

namespace {

class CopyCode : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        QGuiApplication::clipboard()->clear();
        FrmTalbry& w = start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
        // Three right answers: a code shows.
        for (int q = 1; q <= 3; ++q)
            typeAndEnter(q, mainTitle(q));
        ASSERT_TRUE(w.LblCode.isVisible());
        ASSERT_EQ(w.LblCode.caption().size(), 6);
        w.Txt(5).setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(5).widget()->hasFocus(); }));
    }

    forms::Label& code() { return m_window->LblCode; }
    QWidget* header() { return code().container(); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, header()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(header(), &event);
    }
    // A drag across the whole code, from just before its first letter to past its last.
    void dragAcross() {
        const QRect area = code().pixelRect();
        mouse(QEvent::MouseButtonPress, QPoint(area.left() + 1, area.center().y()), Qt::LeftButton);
        mouse(QEvent::MouseMove, area.center(), Qt::LeftButton);
        mouse(QEvent::MouseMove, QPoint(area.right() - 1, area.center().y()), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, QPoint(area.right() - 1, area.center().y()),
              Qt::NoButton);
    }
    QImage shownCode() { return header()->grab(code().pixelRect()).toImage(); }
};

} // namespace

// Dragged across with the mouse, the code is selected, and Ctrl+C in the field being edited
// (which has no selection of its own) copies it.
TEST_F(CopyCode, DragThenCopyKeys) {
    dragAcross();
    EXPECT_EQ(code().selectedText(), code().caption());
    QTest::keyClick(m_window->Txt(5).widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code().caption());
    // The field's text is untouched: the keys did not reach it as a character.
    EXPECT_TRUE(m_window->Txt(5).text().isEmpty());
}

// What the player selected last is copied: the code selected after the field's text (the whole
// answer is selected when the field is entered) is what the keys copy, with a drag or a double
// click.
TEST_F(CopyCode, TheCodeSelectedAfterTheFieldsTextIsCopied) {
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick);
        m_window->Txt(1).setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Txt(1).widget()->hasFocus(); }));
        ASSERT_EQ(m_window->Txt(1).selLength(), m_window->Txt(1).text().size());
        ASSERT_GT(m_window->Txt(1).selLength(), 0);
        if (doubleClick) {
            const QPoint at = code().pixelRect().center();
            mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
            mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        } else {
            dragAcross();
        }
        ASSERT_EQ(code().selectedText(), code().caption());
        QTest::keyClick(m_window->Txt(1).widget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), code().caption());
        EXPECT_EQ(m_window->Txt(1).text(), mainTitle(1)) << "the field is untouched";
        // Another field entered by Tab selects its answer: that is the last selection now.
        QTest::keyClick(m_window->Txt(1).widget(), Qt::Key_Tab);
        EXPECT_TRUE(code().selectedText().isEmpty());
        QTest::keyClick(m_window->Txt(2).widget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), mainTitle(2));
    }
}

// A selection made in the field after the code's is what the keys copy.
TEST_F(CopyCode, TheFieldsSelectionMadeAfterwardsIsCopied) {
    dragAcross();
    m_window->Txt(5).setText(QStringLiteral("Le Pacha"));
    m_window->Txt(5).setSelStart(0);
    m_window->Txt(5).setSelLength(2);
    QTest::keyClick(m_window->Txt(5).widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Le"));
}

// The context menu has "Copier le code", which copies the whole code, selected or not.
TEST_F(CopyCode, ContextMenuCopiesTheCode) {
    const QPoint at = code().pixelRect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header()->mapToGlobal(at));
    QApplication::sendEvent(header(), &event);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Copier le code"));
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code().caption());
}

// Unselected, the code is drawn as before; selected, it shows; a press elsewhere drops the
// selection and the pixels are back, and the copy keys copy nothing of it any more.
TEST_F(CopyCode, LooksTheSameWhenNothingIsSelected) {
    const QImage before = shownCode();
    dragAcross();
    EXPECT_NE(shownCode(), before);
    QTest::mouseClick(m_window->Txt(5).widget(), Qt::LeftButton);
    EXPECT_TRUE(code().selectedText().isEmpty());
    EXPECT_EQ(shownCode(), before);
    QTest::keyClick(m_window->Txt(5).widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(QGuiApplication::clipboard()->text(), code().caption());
}
