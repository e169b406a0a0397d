#include "controls.h"
#include "form.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A click on a picture box, on its border or on its empty client area, raises Click once.
TEST(PictureBox, ClickAnywhereInsideRaisesClick) {
    forms::Form form;
    forms::PictureBox frame(form);
    frame.setBorder(true);
    frame.setGeometry(150, 150, 2430, 600);
    int clicks = 0;
    frame.click = [&] {
        ++clicks;
    };
    form.window()->show();

    QTest::mouseClick(frame.widget(), Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(frame.client(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(frame.widget(), Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 2);
}

// Controls inside a bordered box are placed from the inner edge of the border.
TEST(PictureBox, ChildrenSitInsideTheBorder) {
    forms::Form form;
    forms::PictureBox box(form);
    box.setGeometry(120, 840, 3000, 1500);
    box.setBorder(true);
    forms::Shape inside(box);
    inside.setGeometry(0, 0, 300, 300);
    const QPoint topLeft = inside.widget()->mapTo(box.widget(), QPoint(0, 0));
    EXPECT_EQ(topLeft, box.widget()->contentsRect().topLeft());
    EXPECT_GT(topLeft.x(), 0);
    EXPECT_EQ(box.client()->size(), box.widget()->contentsRect().size());
}

// Shapes let the mouse through to what lies under them, and zOrderBack puts them under their
// siblings.
TEST(Shape, PassesClicksAndGoesToTheBack) {
    forms::Form form;
    forms::PictureBox band(form);
    band.setGeometry(0, 0, 3000, 1500);
    int clicks = 0;
    band.click = [&] {
        ++clicks;
    };
    forms::Label line(band);
    line.setGeometry(0, 0, 1500, 300);
    forms::Shape background(band);
    background.setGeometry(0, 0, 3000, 1500);
    background.setFillColor(QColor(255, 255, 192));
    form.window()->show();

    EXPECT_EQ(band.client()->childAt(QPoint(150, 80)), nullptr);
    background.zOrderBack();
    EXPECT_EQ(band.client()->children().first(), background.widget());
    EXPECT_EQ(band.client()->childAt(QPoint(5, 5)), line.widget());
    QTest::mouseClick(band.client(), Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(clicks, 1);
}

} // namespace
