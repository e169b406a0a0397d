#include "forms/controls.h"
#include "forms/form.h"
#include "tests/support/qtprinters.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override {
        bar.setGeometry(12945, 840, 255, 9000);
        bar.setSmallChange(15);
        bar.setLargeChange(9000);
        bar.setMax(4995);
        bar.change = [this] {
            ++changes;
        };
        bar.scroll = [this] {
            ++scrolls;
        };
    }
    QScrollBar* widget() const { return static_cast<QScrollBar*>(bar.widget()); }
    QRect part(QStyle::SubControl control) const {
        QStyleOptionSlider option;
        option.initFrom(widget());
        option.orientation = Qt::Vertical;
        option.minimum = widget()->minimum();
        option.maximum = widget()->maximum();
        option.sliderPosition = widget()->sliderPosition();
        option.sliderValue = widget()->value();
        option.singleStep = widget()->singleStep();
        option.pageStep = widget()->pageStep();
        option.subControls = QStyle::SC_All;
        return widget()->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, widget());
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, widget()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget(), &event);
    }

    forms::Form form;
    forms::VScrollBar bar{form};
    int changes = 0;
    int scrolls = 0;
};

struct ValueCase {
    const char* name;
    qint16 max;
    qint16 asked;
    qint16 expected;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name;
}

class ScrollBarRange : public ScrollBarTest, public testing::WithParamInterface<ValueCase> {};

// The value stays between the minimum 0 and the maximum, whichever is the larger.
TEST_P(ScrollBarRange, ValueStaysBetweenMinAndMax) {
    const ValueCase c = GetParam();
    bar.setMax(c.max);
    bar.setValue(c.asked);
    EXPECT_EQ(bar.value(), c.expected);
    EXPECT_EQ(bar.max(), c.max);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollBarRange,
                         testing::Values(ValueCase{"InRange", 4995, 1200, 1200},
                                         ValueCase{"AboveMax", 4995, 6000, 4995},
                                         ValueCase{"BelowMin", 4995, -10, 0},
                                         ValueCase{"NegativeMaxInside", -500, -200, -200},
                                         ValueCase{"NegativeMaxBeyond", -500, -900, -500},
                                         ValueCase{"NegativeMaxPositive", -500, 100, 0}),
                         [](const auto& row) { return row.param.name; });

// A negative maximum keeps the minimum at the top of the bar: the down arrow moves the value
// towards the maximum.
TEST_F(ScrollBarTest, NegativeMaximumScrollsTowardsIt) {
    bar.setMax(-500);
    form.window()->show();
    const QPoint downArrow = part(QStyle::SC_ScrollBarAddLine).center();
    send(QEvent::MouseButtonPress, downArrow, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, downArrow, Qt::NoButton);
    EXPECT_EQ(bar.value(), -15);
    EXPECT_EQ(changes, 1);
}

// A maximum set below the value brings the value down and raises Change once.
TEST_F(ScrollBarTest, ShrinkingTheMaximumClampsTheValue) {
    bar.setValue(3000);
    changes = 0;
    bar.setMax(1200);
    EXPECT_EQ(bar.value(), 1200);
    EXPECT_EQ(changes, 1);
    bar.setMax(2000);
    EXPECT_EQ(bar.value(), 1200);
    EXPECT_EQ(changes, 1);
}

// Setting the value raises Change at once, and only when the value differs.
TEST_F(ScrollBarTest, SetValueRaisesChangeOnlyWhenItDiffers) {
    int seen = -1;
    bar.change = [&] {
        ++changes;
        seen = bar.value();
    };
    bar.setValue(100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, 100);
    bar.setValue(100);
    EXPECT_EQ(changes, 1);
}

// The wheel does not move the bar: it reaches the list through the hook alone.
TEST_F(ScrollBarTest, IgnoresTheWheel) {
    form.window()->show();
    bar.setValue(1000);
    changes = 0;
    const QPointF at(5, 50);
    QWheelEvent wheel(at, widget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget(), &wheel);
    EXPECT_EQ(bar.value(), 1000);
    EXPECT_EQ(widget()->value(), 1000);
    EXPECT_EQ(changes, 0);
}

// Dragging the thumb raises Scroll while it moves and Change once when it is released.
TEST_F(ScrollBarTest, DraggingRaisesScrollThenChange) {
    form.window()->show();
    const QPoint thumb = part(QStyle::SC_ScrollBarSlider).center();
    send(QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    for (int dy = 20; dy <= 100; dy += 20)
        send(QEvent::MouseMove, thumb + QPoint(0, dy), Qt::LeftButton);
    EXPECT_GE(scrolls, 2);
    EXPECT_EQ(changes, 0);
    EXPECT_GT(bar.value(), 0);
    send(QEvent::MouseButtonRelease, thumb + QPoint(0, 100), Qt::NoButton);
    EXPECT_EQ(changes, 1);
}

// A click on the track below the thumb moves by the large change and raises Change.
TEST_F(ScrollBarTest, TrackClickMovesByTheLargeChange) {
    bar.setLargeChange(900);
    form.window()->show();
    const QPoint below = part(QStyle::SC_ScrollBarAddPage).center();
    send(QEvent::MouseButtonPress, below, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, below, Qt::NoButton);
    EXPECT_EQ(bar.value(), 900);
    EXPECT_EQ(changes, 1);
}

// The bar reads to assistive technology as Qt's own scroll bar does, a negative maximum
// included, names what it controls as Qt's does, and a value set from there moves it and raises
// Change.
TEST_F(ScrollBarTest, ReadsAsQtsOwnScrollBar) {
    QScrollBar plain(Qt::Vertical);
    QAccessible::setActive(true);
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(&plain);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(widget());
    ASSERT_NE(qt, nullptr);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(ours->valueInterface(), nullptr);
    for (const qint16 max : {qint16(4995), qint16(-500)}) {
        bar.setMax(max);
        bar.setValue(qint16(max / 3));
        plain.setRange(widget()->minimum(), widget()->maximum());
        plain.setSingleStep(widget()->singleStep());
        plain.setValue(widget()->value());
        EXPECT_EQ(ours->role(), qt->role()) << max;
        EXPECT_EQ(ours->text(QAccessible::Value), qt->text(QAccessible::Value)) << max;
        QAccessibleValueInterface* value = ours->valueInterface();
        QAccessibleValueInterface* qtValue = qt->valueInterface();
        EXPECT_EQ(value->currentValue(), qtValue->currentValue()) << max;
        EXPECT_EQ(value->minimumValue(), qtValue->minimumValue()) << max;
        EXPECT_EQ(value->maximumValue(), qtValue->maximumValue()) << max;
        EXPECT_EQ(value->minimumStepSize(), qtValue->minimumStepSize()) << max;
    }
    QWidget reached; // the one widget its value reaches: the one it controls
    for (QScrollBar* b : {&plain, widget()})
        QObject::connect(b, &QScrollBar::valueChanged, &reached, [] {});
    for (QAccessibleInterface* face : {qt, ours}) {
        const auto controlled = face->relations(QAccessible::Controlled);
        ASSERT_EQ(controlled.size(), 1);
        EXPECT_EQ(controlled.front().first->object(), &reached);
    }
    changes = 0;
    ours->valueInterface()->setCurrentValue(100); // held negated: -100 to the program
    EXPECT_EQ(bar.value(), -100);
    EXPECT_EQ(changes, 1);
    QAccessible::setActive(false);
}

} // namespace
