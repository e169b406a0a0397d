#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/paintrecorder.h"
#include "tests/support/qtprinters.h"

#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using mervane::testing::PaintRecorder;

// A box of the form with the standard border, at a place and size in twips.
struct BorderedBox : forms::PictureBox {
    BorderedBox(forms::Form& form, QRectF twips) : forms::PictureBox(form) {
        setGeometry(float(twips.x()), float(twips.y()), float(twips.width()),
                    float(twips.height()));
        setBorder(true);
    }
};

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

// Controls inside a bordered box are placed from the inner edge of the border, and those that
// reach over the border, windowed or not, leave it drawn: the box clips them to its inside.
TEST(PictureBox, ChildrenSitInsideTheBorder) {
    forms::Form form;
    BorderedBox box(form, {120, 840, 3000, 1500});
    forms::Shape inside(box);
    inside.setGeometry(0, 0, 300, 300);
    const QPoint topLeft = box.client()->mapTo(box.widget(), inside.pixelRect().topLeft());
    EXPECT_EQ(topLeft, box.widget()->contentsRect().topLeft());
    EXPECT_GT(topLeft.x(), 0);
    const QImage bordered = box.widget()->grab().toImage();

    forms::Shape item(box);
    item.setFillColor(Qt::blue);
    item.setGeometry(-600, -600, 6000, 6000);
    forms::PictureBox panel(static_cast<forms::Container&>(box));
    panel.setBackColor(Qt::red);
    panel.setGeometry(-600, -600, 6000, 900);
    const QImage shown = box.widget()->grab().toImage();
    const QRect in = box.widget()->contentsRect();
    ASSERT_EQ(shown.size(), bordered.size());
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            if (!in.contains(x, y)) {
                ASSERT_EQ(shown.pixelColor(x, y), bordered.pixelColor(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(shown.pixelColor(in.topLeft()), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(in.bottomRight()), QColor(Qt::blue));
}

// A box that frames nothing (the frames around the answer fields) has no widget inside it; the
// first control placed in a box goes into the one client that fills it inside the border, shown
// with the box even when the box was already shown.
TEST(PictureBox, OnlyABoxThatHoldsControlsHasAClient) {
    forms::Form form;
    BorderedBox empty(form, {0, 0, 1500, 1500});
    BorderedBox holder(form, {1500, 0, 1500, 1500});
    form.window()->show();
    EXPECT_TRUE(empty.widget()->findChildren<QWidget*>().isEmpty());

    forms::TextBox field(holder);
    field.setGeometry(0, 0, 900, 300);
    field.widget()->show();
    const QList<QWidget*> inside =
        holder.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(inside.size(), 1);
    EXPECT_EQ(inside.front(), field.widget()->parentWidget());
    EXPECT_EQ(inside.front()->geometry(), holder.widget()->contentsRect());
    EXPECT_TRUE(inside.front()->isVisible());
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

    int lineClicks = 0;
    line.click = [&] {
        ++lineClicks;
    };
    // Shapes and labels are drawn by the box: no widget of theirs stands in the mouse's way.
    EXPECT_EQ(band.client()->childAt(QPoint(150, 80)), nullptr);
    EXPECT_EQ(band.client()->childAt(QPoint(5, 5)), nullptr);
    background.zOrderBack();
    QTest::mouseClick(band.client(), Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(clicks, 1);
    // The label, above the shape, takes the click on it.
    QTest::mouseClick(band.client(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(lineClicks, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

// A panel taller than the bordered viewport it scrolls in, as the list is.
struct ScrolledPanel {
    ScrolledPanel() {
        viewport.setGeometry(120, 120, 4500, 3000);
        viewport.setBorder(true);
        panel.setGeometry(0, 0, 4470, 9000);
    }
    void show() {
        form.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.window()));
    }
    forms::Form form;
    forms::PictureBox viewport{form};
    forms::PictureBox panel{static_cast<forms::Container&>(viewport)};
};

// A panel scrolled inside a bordered viewport shows on screen exactly what a fresh paint of the
// window shows, step after step: what Qt shifts instead of painting again must be what it would
// have painted.
TEST(PictureBox, ScrolledPanelShowsWhatAFreshPaintShows) {
    ScrolledPanel s;
    std::vector<std::unique_ptr<forms::Control>> rows;
    for (int row = 0; row < 20; ++row) {
        auto band = std::make_unique<forms::Shape>(s.panel);
        band->setGeometry(150, 60 + row * 450.0f, 3000, 390);
        band->setFillColor(row % 2 ? QColor(255, 255, 192) : QColor(255, 0, 0));
        band->zOrderBack();
        auto text = std::make_unique<forms::Label>(s.panel);
        text->setTransparent(true);
        text->setCaption(QStringLiteral("Réplique %1, sur sa bande").arg(row + 1));
        text->setGeometry(300, 120 + row * 450.0f, 2700, 255);
        rows.push_back(std::move(band));
        rows.push_back(std::move(text));
    }
    s.show();

    QWidget* window = s.form.window();
    for (const float top : {-100.0f, -200.0f, -1000.0f, -950.0f, 0.0f, -6000.0f}) {
        s.panel.setTop(top);
        s.form.refresh();
        const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
        const QImage fresh = window->grab().toImage();
        EXPECT_EQ(onScreen.convertToFormat(fresh.format()), fresh) << "top " << top;
    }
}

// Moving the panel by a step shifts what is drawn and paints only the strip that comes into
// view, not the whole viewport again.
TEST(PictureBox, ScrollingAPanelPaintsOnlyTheStripThatComesIntoView) {
    ScrolledPanel s;
    s.show();
    PaintRecorder recorder(s.panel.widget());
    s.panel.setTop(-150); // 10 px at 96 dpi
    s.form.refresh();
    const QRect strip = recorder.painted.boundingRect();
    EXPECT_LE(strip.height(), 12) << "painted " << strip.height() << " px of "
                                  << s.viewport.widget()->height();
    EXPECT_FALSE(strip.isEmpty());
}

} // namespace
