// Scrolling the quote list, revealing a field that receives the focus, the answer frames and the
// site link, on the real window.
#include "tests/support/modalbox.h"
#include "tests/support/urlrecorder.h"
#include "tests/window/navigationfixture.h"

#include "tests/support/qtprinters.h"
#include "window/layout.h"
#include "window/site.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace mervane::window;
using mervane::LineCount;
using mervane::testing::ModalBoxAnswer;
using mervane::testing::sendWheel;
using mervane::testing::UrlRecorder;
using mervane::window::testing::caseName;
using mervane::window::testing::mainTitle;
using mervane::window::testing::NavigationTest;
using mervane::window::testing::ValueAtEachPaint;

namespace {

float bottomOf(const forms::Control& c) {
    return c.top() + c.height();
}

int measuresOfLines(const FrmTalbry& w) {
    int total = 0;
    for (int l = 1; l <= LineCount; ++l)
        total += w.Pfx(l).measureCount();
    return total;
}

} // namespace

using Scrolling = NavigationTest;

// With the layout's maximum the list's top is minus the value; with another maximum it is the
// panel's overhang scaled by value / maximum.
TEST_F(Scrolling, ListTopFollowsTheValue) {
    FrmTalbry& w = start();
    const qint16 m = w.VScroll.max();
    ASSERT_GT(m, 1000);
    ASSERT_FLOAT_EQ(w.ZoneP2.height() - w.ZoneP1.height(), float(m));
    for (const qint16 value : {qint16(15), qint16(1000), qint16(m - 1), m, qint16(0)}) {
        w.VScroll.setValue(value);
        EXPECT_FLOAT_EQ(w.ZoneP2.top(), -float(value)) << value;
    }
    // Half the overhang as the maximum: the list moves twice as fast.
    ASSERT_EQ(m % 2, 0);
    w.VScroll.setMax(qint16(m / 2));
    w.VScroll.setValue(1000);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), -2000.0f);
}

// Dragging the thumb raises Scroll, and the list follows the thumb on the way.
TEST_F(Scrolling, ListFollowsTheDraggedThumb) {
    FrmTalbry& w = start();
    auto* bar = qobject_cast<QScrollBar*>(w.VScroll.widget());
    ASSERT_NE(bar, nullptr);
    int changes = 0;
    auto change = w.VScroll.change;
    w.VScroll.change = [&] {
        ++changes;
        change();
    };
    bar->setSliderDown(true);
    for (const int thumb : {300, 2500, 40}) {
        bar->setValue(thumb);
        EXPECT_EQ(w.VScroll.value(), thumb);
        EXPECT_FLOAT_EQ(w.ZoneP2.top(), -float(thumb)) << thumb;
    }
    EXPECT_EQ(changes, 0) << "the drag itself raises Scroll only";
    bar->setSliderDown(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), -40.0f);
}

// A taller window lowers the maximum below the value: the value comes back into range and the
// list's bottom stays on the viewport's bottom.
TEST_F(Scrolling, LoweredMaximumBringsTheValueAndTheListBack) {
    FrmTalbry& w = start();
    const qint16 before = w.VScroll.max();
    w.VScroll.setValue(before);
    w.setHeight(w.height() + 2000);
    ASSERT_EQ(w.VScroll.max(), before - 2000);
    EXPECT_EQ(w.VScroll.value(), w.VScroll.max());
    EXPECT_FLOAT_EQ(bottomOf(w.ZoneP2), w.ZoneP1.height());
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

struct ShortListCase {
    std::string name;
    qint16 maximum;
    float topAtMaximum;
};

void PrintTo(const ShortListCase& row, std::ostream* out) {
    *out << row.name;
}

class ShortList : public NavigationTest, public ::testing::WithParamInterface<ShortListCase> {};

// A list no taller than the viewport stays at the top: maximum 0 takes no division, and a
// negative maximum, which the value reaches, does not push the list down; entering a field never
// scrolls.
TEST_P(ShortList, NeverScrollsOnFocus) {
    const ShortListCase& c = GetParam();
    FrmTalbry& w = startActive();
    w.setHeight(heightForMaximum(c.maximum));
    ASSERT_EQ(w.VScroll.max(), c.maximum);
    w.VScroll.setValue(c.maximum);
    EXPECT_EQ(w.VScroll.value(), c.maximum);
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), c.topAtMaximum);

    for (const int field : {30, 1, 15}) {
        clearFocus();
        ValueAtEachPaint paints(w);
        w.Txt(field).setFocus();
        EXPECT_TRUE(paints.values.empty()) << field;
        EXPECT_EQ(w.VScroll.value(), c.maximum) << field;
        EXPECT_FLOAT_EQ(w.ZoneP2.top(), c.topAtMaximum) << field;
    }
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Maxima, ShortList,
                         ::testing::Values(ShortListCase{"ExactlyAsTall", 0, 0},
                                           ShortListCase{"ViewportTaller", -500, 0}),
                         caseName<ShortListCase>);

using TallWindow = NavigationTest;

// A window taller than the whole list (886 x 1150 pixels on a 1920 x 1200 screen): neither a wheel
// notch, nor the scroll bar's arrow and thumb, nor entering the last field moves the list from
// the top, and the viewport shows the same pixels as before.
TEST_F(TallWindow, ListThatFitsNeverMoves) {
    FrmTalbry& w = startActive(QSizeF(1920 * 15, 1200 * 15));
    w.setWidth(886 * 15);
    w.setHeight(1150 * 15);
    ASSERT_LT(w.VScroll.max(), -150) << "the list must fit with room to spare";
    clearFocus();
    QWidget* viewport = w.ZoneP1.widget();
    const QImage before = viewport->grab().toImage();
    const auto listAtTheTop = [&](const char* after) {
        EXPECT_FLOAT_EQ(w.ZoneP2.top(), 0.0f) << after;
        EXPECT_EQ(w.ZoneP2.widget()->y(), 0) << after;
    };

    sendWheel(viewport, -120);
    EXPECT_EQ(w.VScroll.value(), w.VScroll.max()) << "the value still follows the wheel";
    listAtTheTop("a wheel notch towards the player");
    EXPECT_EQ(viewport->grab().toImage(), before);
    sendWheel(viewport, 120);
    listAtTheTop("a wheel notch away");

    auto* bar = qobject_cast<QScrollBar*>(w.VScroll.widget());
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - 3));
    listAtTheTop("a click on the scroll bar's arrow");
    bar->setSliderDown(true);
    bar->setValue(bar->maximum());
    listAtTheTop("dragging the thumb");
    bar->setSliderDown(false);
    listAtTheTop("releasing the thumb");

    w.Txt(30).setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(30).widget());
    listAtTheTop("entering the last field");
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

enum class Reveal { Stays, Up, Down, BottomInView };

struct RevealCase {
    std::string name;
    bool lowWindow; // the smallest height: a viewport of 570, lower than some frames
    bool fromMaximum;
    int field;
    QString text;
    Reveal expect;
};

void PrintTo(const RevealCase& row, std::ostream* out) {
    *out << row.name;
}

class Revealing : public NavigationTest, public ::testing::WithParamInterface<RevealCase> {};

// A field that receives the focus glides into view in steps of 100, each one repainted, and its
// whole text is selected.
TEST_P(Revealing, GlidesIntoViewAndSelectsTheText) {
    const RevealCase& c = GetParam();
    FrmTalbry& w = startActive();
    if (c.lowWindow)
        w.setHeight(1890);
    w.Txt(c.field).setText(c.text);
    clearFocus();
    const qint16 start = c.fromMaximum ? w.VScroll.max() : qint16(0);
    w.VScroll.setValue(start);
    const float top = w.CadreT(c.field).top();
    const float bottom = bottomOf(w.CadreT(c.field));
    const qint16 maximum = w.VScroll.max();
    const qint16 page = w.VScroll.largeChange();
    if (c.expect == Reveal::BottomInView) {
        ASSERT_GT(w.CadreT(c.field).height(), float(page));
    }

    ValueAtEachPaint paints(w);
    w.Txt(c.field).setFocus();
    const qint16 value = w.VScroll.value();

    switch (c.expect) {
    case Reveal::Stays:
        EXPECT_EQ(value, start);
        break;
    case Reveal::Up:
        EXPECT_LT(value, start);
        EXPECT_TRUE(value == 0 || (top - value >= 0 && top - value < 100)) << value;
        break;
    case Reveal::Down:
        EXPECT_GT(value, start);
        EXPECT_TRUE(value == maximum || (value + page - bottom >= 0 && value + page - bottom < 100))
            << value;
        break;
    case Reveal::BottomInView:
        EXPECT_GE(value + page - bottom, 0) << value;
        EXPECT_LT(value + page - bottom, 100) << value;
        EXPECT_LT(top, value) << "the top is out of view";
        break;
    }
    EXPECT_FLOAT_EQ(w.ZoneP2.top(), -float(value));

    // Every step but one that stops at an end of the range is 100, and each was repainted.
    qint16 previous = start;
    for (const qint16 step : paints.values) {
        if (step == 0 || step == maximum) {
            EXPECT_LE(std::abs(step - previous), 100);
        } else {
            EXPECT_EQ(std::abs(step - previous), 100) << previous << " -> " << step;
        }
        previous = step;
    }
    EXPECT_EQ(previous, value);

    EXPECT_EQ(QApplication::focusWidget(), w.Txt(c.field).widget());
    EXPECT_EQ(w.Txt(c.field).selStart(), 0);
    EXPECT_EQ(w.Txt(c.field).selLength(), c.text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Revealing,
    ::testing::Values(
        RevealCase{"InViewAtTheTop", false, false, 2, QStringLiteral("Le Corniaud"), Reveal::Stays},
        RevealCase{"InViewAtTheBottom", false, true, 29, QStringLiteral("x"), Reveal::Stays},
        RevealCase{"AboveUpToTheTop", false, true, 1, QStringLiteral("Les Tontons"), Reveal::Up},
        RevealCase{"AboveMidway", false, true, 8, QString(), Reveal::Up},
        RevealCase{"BelowDownToTheEnd", false, false, 30, QStringLiteral("abc"), Reveal::Down},
        RevealCase{"BelowMidway", false, false, 20, QString(), Reveal::Down},
        RevealCase{"TallerFromAbove", true, true, 3, QStringLiteral("long"), Reveal::BottomInView},
        RevealCase{"TallerFromBelow", true, false, 3, QString(), Reveal::BottomInView},
        RevealCase{"TallerFarBelow", true, false, 26, QStringLiteral("z"), Reveal::BottomInView}),
    caseName<RevealCase>);

// The glide from field 1 to field 30 at the start size: one repaint for each step of 100, and
// nothing is laid out or measured again on the way.
TEST_F(Revealing, GlideFromTheFirstToTheLastField) {
    FrmTalbry& w = startActive();
    ASSERT_EQ(QApplication::focusWidget(), w.Txt(1).widget());
    ASSERT_EQ(w.VScroll.value(), 0);
    const float needed = bottomOf(w.CadreT(30)) - float(w.VScroll.largeChange());
    const auto steps = static_cast<size_t>(std::ceil(needed / 100));
    ASSERT_LE(steps * 100, size_t(w.VScroll.max()));
    resetResizeRuns();
    const int measures = measuresOfLines(w);

    ValueAtEachPaint paints(w);
    w.Txt(30).setFocus();

    ASSERT_EQ(paints.values.size(), steps);
    for (size_t i = 0; i < steps; ++i)
        EXPECT_EQ(paints.values[i], qint16((i + 1) * 100)) << i;
    EXPECT_EQ(resizeRuns(), 0);
    EXPECT_EQ(measuresOfLines(w), measures);
}

// A range that cannot bring the frame into view (its maximum cut short) ends the glide at the
// maximum instead of stepping in place for ever.
TEST_F(Revealing, StopsWhereTheScrollBarGoesNoFurther) {
    FrmTalbry& w = startActive();
    w.VScroll.setMax(1000);
    clearFocus();
    ValueAtEachPaint paints(w);
    w.Txt(30).setFocus();
    EXPECT_EQ(w.VScroll.value(), 1000);
    EXPECT_EQ(paints.values.size(), 10u);
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(30).widget());
}

// The value plus the large change past 32767 saturates in the test instead of overflowing: the
// frame counts as in view, nothing fails and nothing moves.
TEST_F(Revealing, SixteenBitSumSaturates) {
    FrmTalbry& w = startActive();
    w.VScroll.setMax(32767);
    w.VScroll.setLargeChange(32767);
    w.VScroll.setValue(1000);
    clearFocus();
    w.Txt(30).setFocus();
    EXPECT_EQ(w.VScroll.value(), 1000);
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

using Frames = NavigationTest;

namespace {

// The colours of the frame's outermost ring of pixels as drawn, counted.
std::map<QRgb, int> ringOf(const forms::PictureBox& frame) {
    const QImage picture = frame.widget()->grab().toImage();
    std::map<QRgb, int> ring;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
        ++ring[picture.pixel(x, 0)];
        ++ring[picture.pixel(x, bottom)];
    }
    for (int y = 1; y < bottom; ++y) {
        ++ring[picture.pixel(0, y)];
        ++ring[picture.pixel(right, y)];
    }
    return ring;
}

bool ringIsAll(const forms::PictureBox& frame, QColor colour) {
    const auto ring = ringOf(frame);
    return ring.size() == 1 && ring.begin()->first == colour.rgb();
}

} // namespace

// The focused answer's frame is drawn with its border in the highlight colour, whichever way the
// focus came (start, Tab, Shift+Tab, a click on a frame); the other frames keep their sunken
// border, and nothing changes place.
TEST_F(Frames, TheFocusedFrameShowsTheFocus) {
    FrmTalbry& w = startActive();
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    ASSERT_NE(highlight, QColor(Qt::white));
    const QRect frame2 = w.CadreT(2).pixelRect();
    const QRect field2 = w.Txt(2).pixelRect();
    const QImage unfocused = w.CadreT(2).widget()->grab().toImage();
    EXPECT_FALSE(ringIsAll(w.CadreT(2), highlight));
    EXPECT_GT(ringOf(w.CadreT(2)).size(), 1u) << "the sunken border has a light and a dark side";

    const auto expectFocusAt = [&](int q) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Txt(q).widget()->hasFocus(); }));
        for (int other = 1; other <= 30; ++other)
            EXPECT_EQ(ringIsAll(w.CadreT(other), highlight), other == q) << other;
    };
    expectFocusAt(1);
    QTest::keyClick(w.Txt(1).widget(), Qt::Key_Tab);
    expectFocusAt(2);
    EXPECT_EQ(w.CadreT(2).pixelRect(), frame2);
    EXPECT_EQ(w.Txt(2).pixelRect(), field2);
    // Inside its border the frame is drawn as before.
    const QImage focused = w.CadreT(2).widget()->grab().toImage();
    const QRect inside = QRect(QPoint(0, 0), unfocused.size()).adjusted(1, 1, -1, -1);
    EXPECT_EQ(focused.copy(inside), unfocused.copy(inside));
    QTest::keyClick(w.Txt(2).widget(), Qt::Key_Backtab);
    expectFocusAt(1);
    QTest::mouseClick(w.CadreT(3).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    expectFocusAt(3);
    // Back as it was once the focus has gone.
    QTest::keyClick(w.Txt(3).widget(), Qt::Key_Tab);
    expectFocusAt(4);
    EXPECT_EQ(w.CadreT(2).widget()->grab().toImage(), unfocused);
}

// A click on an answer frame judges the field being left first, then focuses the clicked frame's
// field, which glides into view with its text selected.
TEST_F(Frames, ClickJudgesTheFieldLeftThenRevealsTheClickedOne) {
    FrmTalbry& w = startActive();
    ASSERT_EQ(QApplication::focusWidget(), w.Txt(1).widget());
    w.Txt(1).setText(QStringLiteral("zzzz"));
    w.Txt(30).setText(QStringLiteral("abc"));
    std::optional<QString> verdictOfOneAtGotFocus;
    auto gotFocus = w.Txt(30).gotFocus;
    w.Txt(30).gotFocus = [&] {
        verdictOfOneAtGotFocus = w.Retour(1).caption();
        gotFocus();
    };

    QTest::mouseClick(w.CadreT(30).widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));

    ASSERT_TRUE(verdictOfOneAtGotFocus.has_value());
    EXPECT_EQ(*verdictOfOneAtGotFocus, QStringLiteral("Faux"));
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(30).widget());
    EXPECT_LE(bottomOf(w.CadreT(30)), float(w.VScroll.value() + w.VScroll.largeChange()));
    EXPECT_EQ(w.Txt(30).selStart(), 0);
    EXPECT_EQ(w.Txt(30).selLength(), 3);
}

using ScrollBarFocus = NavigationTest;

// A click on the scroll bar takes the focus, so the field being edited is left and judged; Tab
// then goes on through the fields, never to the scroll bar.
TEST_F(ScrollBarFocus, ClickJudgesTheFieldLeft) {
    FrmTalbry& w = startActive();
    w.Txt(2).setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.Txt(2).widget());
    QTest::keyClicks(w.Txt(2).widget(), QStringLiteral("  %1  ").arg(mainTitle(2).toLower()));
    ASSERT_EQ(w.Retour(2).caption(), QStringLiteral("?"));

    QWidget* bar = w.VScroll.widget();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - 3));

    EXPECT_EQ(QApplication::focusWidget(), bar);
    EXPECT_EQ(w.Txt(2).text(), mainTitle(2));
    EXPECT_EQ(w.Retour(2).caption(), QStringLiteral("Correct"));
    EXPECT_EQ(w.VScroll.value(), w.VScroll.smallChange()) << "the arrow still scrolls";

    w.Txt(30).setFocus();
    QTest::keyClick(w.Txt(30).widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(1).widget());
    QTest::keyClick(w.Txt(1).widget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w.Txt(30).widget());
}

class SiteLink : public NavigationTest {
protected:
    UrlRecorder urls;
};

// A click on the site label opens the site's address once with the desktop's handler; the list,
// the focus and the fields stay as they were.
TEST_F(SiteLink, ClickOpensTheSiteOnce) {
    FrmTalbry& w = startActive();
    w.VScroll.setValue(700);
    QWidget* focused = QApplication::focusWidget();
    QTest::mouseClick(w.LblSite.container(), Qt::LeftButton, {}, w.LblSite.pixelRect().center());
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened.front(), QUrl(QStringLiteral("https://www.mervane.example/")))
        << "the address the label's tooltip gives";
    EXPECT_EQ(w.VScroll.value(), 700);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}

struct ShellCall {
    platform::Handle owner;
    bool operationIsNull;
    QByteArray file;
    bool parametersAreNull;
    std::optional<QByteArray> directory; // empty optional: a null pointer
    int showCommand;
};

// The shell is asked for its default action on the address, owned by the main window, with an
// empty (not null) folder and the normal show command. When it opens the address nothing is
// shown; when it fails (32 and below), a French box gives the address, selectable.
TEST_F(SiteLink, ShellCallAndAFailureToldWithTheAddress) {
    for (const platform::Handle answer :
         {platform::Handle(42), platform::Handle(33), platform::Handle(32), platform::Handle(31),
          platform::Handle(0)}) {
        SCOPED_TRACE(answer);
        const bool fails = answer <= 32;
        ModalBoxAnswer box(ModalBoxAnswer::key(Qt::Key_Escape));
        std::vector<ShellCall> calls;
        m_options.shellExecute = [&](platform::Handle owner, const char* operation,
                                     const char* file, const char* parameters,
                                     const char* directory, int showCommand) {
            calls.push_back({owner, operation == nullptr, QByteArray(file), parameters == nullptr,
                             directory ? std::optional<QByteArray>(directory) : std::nullopt,
                             showCommand});
            return answer;
        };
        FrmTalbry& w = startActive();
        const int windows = int(QApplication::topLevelWidgets().size());
        QTest::mouseClick(w.LblSite.container(), Qt::LeftButton, {},
                          w.LblSite.pixelRect().center());
        ASSERT_EQ(calls.size(), 1u);
        const ShellCall& call = calls.front();
        EXPECT_EQ(call.owner, static_cast<platform::Handle>(w.window()->winId()));
        EXPECT_TRUE(call.operationIsNull);
        EXPECT_EQ(call.file, QByteArray("https://www.mervane.example/"));
        EXPECT_TRUE(call.parametersAreNull);
        EXPECT_EQ(call.directory, std::optional<QByteArray>(QByteArray()));
        EXPECT_EQ(call.showCommand, 1);
        EXPECT_EQ(box.box().seen, fails);
        if (fails) {
            EXPECT_TRUE(box.box().text.contains(QStringLiteral("navigateur")));
            EXPECT_TRUE(box.box().detail.contains(QStringLiteral("https://www.mervane.example/")));
            EXPECT_TRUE(box.box().interaction & Qt::TextSelectableByMouse);
            EXPECT_FALSE(box.box().accessibleName.isEmpty());
        }
        EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
        EXPECT_TRUE(w.window()->isVisible());
        EXPECT_TRUE(urls.opened.isEmpty());
        EXPECT_TRUE(m_fatalMessages.isEmpty());
        m_window.reset();
    }
}
