// Shapes are painted by their container, under its widgets, and a change to one shows on screen.
#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using mervane::testing::caseName;

namespace {

const QColor Yellow(255, 255, 192);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

// A box with a white back; a yellow band over its left half, a red square overlapping the band's
// right end, a blue label over the square's left part. At 96 dpi, 15 twips a pixel.
struct Scene {
    forms::Form form;
    forms::PictureBox box{form};
    std::unique_ptr<forms::Shape> band = std::make_unique<forms::Shape>(box);
    forms::Shape square{box};
    forms::Label label{box};

    Scene() {
        box.setGeometry(0, 0, 3000, 1500);
        box.setBackColor(White);
        band->setGeometry(0, 0, 1500, 1500);
        band->setFillColor(Yellow);
        square.setGeometry(1200, 300, 900, 900);
        square.setFillColor(Red);
        label.setGeometry(1200, 600, 300, 300);
        label.setBackColor(Blue);
        form.window()->show();
    }

    // What the window shows at a point of the box, once the updates asked for are painted: they
    // wait in the event queue as the window's update request, which delivering the posted events
    // paints before the grab.
    QColor shown(QPoint pixel) {
        QApplication::processEvents();
        const QImage image = form.window()->screen()->grabWindow(form.window()->winId()).toImage();
        return image.pixelColor(box.client()->mapTo(form.window(), pixel));
    }
};

struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    QColor band;    // at 10,50: the band alone
    QColor overlap; // at 90,30: band and square
    QColor square;  // at 120,50: the square alone
    QColor label;   // at 85,45: the label over band and square
    QColor middle;  // at 50,50: the band's middle, which a narrowed band leaves to the back
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case cases[] = {
    {"as created: later shapes above earlier ones, widgets above all", [](Scene&) {}, Yellow, Red,
     Red, Blue, Yellow},
    {"square moved to back", [](Scene& s) { s.square.zOrderBack(); }, Yellow, Yellow, Red, Blue,
     Yellow},
    {"band moved to back", [](Scene& s) { s.band->zOrderBack(); }, Yellow, Red, Red, Blue, Yellow},
    {"square refilled", [](Scene& s) { s.square.setFillColor(Blue); }, Yellow, Blue, Blue, Blue,
     Yellow},
    {"square hidden", [](Scene& s) { s.square.setVisible(false); }, Yellow, Yellow, White, Blue,
     Yellow},
    {"square hidden and shown again",
     [](Scene& s) {
         s.square.setVisible(false);
         s.shown(QPoint());
         s.square.setVisible(true);
     },
     Yellow, Red, Red, Blue, Yellow},
    {"square moved down out of the way", [](Scene& s) { s.square.setTop(1500); }, Yellow, Yellow,
     White, Blue, Yellow},
    {"band narrowed", [](Scene& s) { s.band->setWidth(300); }, Yellow, Red, Red, Blue, White},
    {"band destroyed", [](Scene& s) { s.band.reset(); }, White, Red, Red, Blue, White},
};

class ShapePainting : public testing::TestWithParam<Case> {};

// After the change, the window shows the shapes in their order, under the label.
TEST_P(ShapePainting, ShowsTheChange) {
    const Case& c = GetParam();
    Scene scene;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.form.window()));
    scene.shown(QPoint());
    c.change(scene);
    EXPECT_EQ(scene.shown(QPoint(10, 50)).name(), c.band.name());
    EXPECT_EQ(scene.shown(QPoint(90, 30)).name(), c.overlap.name());
    EXPECT_EQ(scene.shown(QPoint(120, 50)).name(), c.square.name());
    EXPECT_EQ(scene.shown(QPoint(85, 45)).name(), c.label.name());
    EXPECT_EQ(scene.shown(QPoint(50, 50)).name(), c.middle.name());
}

INSTANTIATE_TEST_SUITE_P(Changes, ShapePainting, testing::ValuesIn(cases), caseName<Case>);

// Shapes and labels have no widget: the box's client has no child at all, whatever is shown.
TEST(Shape, HasNoWidget) {
    Scene scene;
    scene.square.setVisible(false);
    scene.square.setVisible(true);
    EXPECT_TRUE(scene.square.isVisible());
    EXPECT_TRUE(scene.box.client()->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(scene.square.pixelRect(), QRect(80, 20, 60, 60));
}

} // namespace
