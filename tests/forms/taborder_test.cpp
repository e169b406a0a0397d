// Tab stops and tab order as the window sets them, and the window's native handle.
#include "forms/controls.h"
#include "forms/form.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TabOrder : public testing::Test {
protected:
    void SetUp() override {
        first.setGeometry(0, 0, 1500, 300);
        second.setGeometry(1600, 0, 1500, 300);
        third.setGeometry(3200, 0, 1500, 300);
        form.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    }
    static QWidget* afterTab(QWidget* from, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(from, Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    }

    forms::Form form;
    forms::TextBox first{form};
    forms::TextBox second{form};
    forms::TextBox third{form};
};

// Tab passes over a control that is no tab stop, and a click still gives it the focus.
TEST_F(TabOrder, TabSkipsAControlThatIsNoTabStop) {
    second.setTabStop(false);
    first.setFocus();
    EXPECT_EQ(afterTab(first.widget()), third.widget());
    EXPECT_EQ(afterTab(third.widget(), Qt::ShiftModifier), first.widget());
    QTest::mouseClick(second.widget(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), second.widget());

    second.setTabStop(true);
    first.setFocus();
    EXPECT_EQ(afterTab(first.widget()), second.widget());
}

// A control that takes no focus does not start taking it by being made a tab stop.
TEST_F(TabOrder, ATabStopNeverGivesFocusToAControlThatTakesNone) {
    forms::PictureBox box(form);
    ASSERT_EQ(box.widget()->focusPolicy(), Qt::NoFocus);
    box.setTabStop(true);
    EXPECT_EQ(box.widget()->focusPolicy(), Qt::NoFocus);
}

// setTabOrder decides where Tab goes, whatever the order the controls were made in.
TEST_F(TabOrder, SetTabOrderDecidesWhereTabGoes) {
    forms::setTabOrder(third, second);
    forms::setTabOrder(second, first);
    third.setFocus();
    EXPECT_EQ(afterTab(third.widget()), second.widget());
    EXPECT_EQ(afterTab(second.widget()), first.widget());
}

// The native handle is the top-level window's own.
TEST_F(TabOrder, HWndIsTheWindowsNativeHandle) {
    EXPECT_NE(form.hWnd(), 0u);
    EXPECT_EQ(form.hWnd(), static_cast<quintptr>(form.window()->winId()));
}

} // namespace
