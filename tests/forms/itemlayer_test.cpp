// What a container does for the labels and shapes it draws: it repaints only the rectangle of the
// one that changed, shows the tooltip of the one under the mouse, and gives a left click to the
// topmost label there, letting the other buttons through to itself.
#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

using mervane::testing::PaintRecorder;

// A box with two labels side by side and a shape under them; at 96 dpi, 15 twips a pixel.
struct Box {
    forms::Form form;
    forms::PictureBox box{form};
    forms::Shape band{box};
    forms::Label left{box};
    forms::Label right{box};

    Box() {
        box.setGeometry(0, 0, 3000, 1500);
        band.setGeometry(0, 0, 3000, 600);
        left.setGeometry(0, 0, 1200, 300);
        right.setGeometry(1500, 0, 1200, 300);
        left.setCaption(QStringLiteral("gauche"));
        right.setCaption(QStringLiteral("droite"));
        form.window()->show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(form.window()); }
};

// Changing one label's caption or colour repaints its rectangle and nothing of its neighbour.
TEST(ItemLayer, RepaintsOnlyTheItemThatChanged) {
    Box b;
    ASSERT_TRUE(b.exposed());
    QApplication::processEvents();
    PaintRecorder recorder(b.box.client());
    b.right.setCaption(QStringLiteral("à droite"));
    b.right.setForeColor(Qt::red);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }));
    EXPECT_TRUE(QRegion(b.right.pixelRect()).contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().width() << " px wide";
    EXPECT_FALSE(recorder.painted.intersects(b.left.pixelRect()));
}

// The tooltip of the label under the mouse; none where no label has one.
TEST(ItemLayer, ShowsTheToolTipOfTheItemUnderTheMouse) {
    Box b;
    ASSERT_TRUE(b.exposed());
    b.right.setToolTip(QStringLiteral("Une bulle"));
    QWidget* client = b.box.client();
    const auto hover = [client](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, client->mapToGlobal(at));
        QApplication::sendEvent(client, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover(b.left.pixelRect().center()), QString());
    EXPECT_EQ(hover(b.right.pixelRect().center()), QStringLiteral("Une bulle"));
}

// A left click goes to the label under it, not to the box; other buttons and clicks beside the
// labels reach the box.
TEST(ItemLayer, GivesTheLeftClickToTheLabelUnderIt) {
    Box b;
    int leftClicks = 0;
    int rightClicks = 0;
    int boxClicks = 0;
    b.left.click = [&] {
        ++leftClicks;
    };
    b.right.click = [&] {
        ++rightClicks;
    };
    b.box.click = [&] {
        ++boxClicks;
    };
    QWidget* client = b.box.client();
    QTest::mouseClick(client, Qt::LeftButton, {}, b.right.pixelRect().center());
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(boxClicks, 0);
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(150, 60)); // the band only
    EXPECT_EQ(boxClicks, 1);
    // Pressed on one label and released on the other: a click of neither.
    QTest::mousePress(client, Qt::LeftButton, {}, b.left.pixelRect().center());
    QTest::mouseRelease(client, Qt::LeftButton, {}, b.right.pixelRect().center());
    EXPECT_EQ(leftClicks + rightClicks, 1);
    // A hidden label takes no click.
    b.right.setVisible(false);
    QTest::mouseClick(client, Qt::LeftButton, {}, b.right.pixelRect().center());
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(boxClicks, 2);
}

} // namespace
