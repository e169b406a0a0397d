// A burst of input in one go: 10,000 wheel events and 1,000 Enter presses across the answer
// fields, all posted before any is handled. Once the queue is drained the scroll value is the one
// the wheel rule gives, within its range, and every verdict and the count are right.
#include "tests/robustness/programfixture.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

using namespace mervane;
using namespace mervane::robustness;

namespace {

using InputBurst = ProgramTest;

constexpr int WheelEvents = 10'000;
constexpr int EnterPresses = 1'000;
constexpr int CorrectQuotes = 15; // quotes 1..15 hold a right answer, the others a wrong one

// Towards the player (negative) three times in five, so that the list reaches its bottom and then
// goes on pushing against it, with turns away on the way.
int wheelAmount(int i) {
    return i % 5 < 3 ? -120 : 120;
}

QWheelEvent* wheelEvent(QWidget* target, int amount) {
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    return new QWheelEvent(local, target->mapToGlobal(local), QPoint(), QPoint(0, amount),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

} // namespace

// Every event of the burst is handled once and in order: the scroll value follows the wheel rule
// step by step and stays within 0..max, and the verdicts and the count match the answers.
TEST_F(InputBurst, WheelAndEnterFloodEndsRight) {
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window->window()));
    QCoreApplication::processEvents();

    for (int q = 1; q <= QuoteCount; ++q)
        m_window->Txt(q).setText(q <= CorrectQuotes ? mainTitle(q).toUpper()
                                                    : QStringLiteral("rien à voir %1").arg(q));
    // The wheel reaches the list whichever control is under it (a label: the box that draws it).
    const QList<QWidget*> targets = {m_window->Txt(1).widget(), m_window->Txt(30).widget(),
                                     m_window->VScroll.widget(), m_window->LblTitre.container(),
                                     m_window->Pfx(20).container()};

    const int max = m_window->VScroll.max();
    ASSERT_GT(max, 150) << "the list must be taller than the viewport for this test";
    int expected = m_window->VScroll.value();
    int highest = expected;
    int enter = 0;
    for (int i = 0; i < WheelEvents; ++i) {
        const int amount = wheelAmount(i);
        QCoreApplication::postEvent(targets.at(i % targets.size()),
                                    wheelEvent(targets.at(i % targets.size()), amount));
        expected = std::clamp(expected + (amount < 0 ? 150 : -150), 0, max);
        highest = std::max(highest, expected);
        if (i % (WheelEvents / EnterPresses) == 0) {
            QWidget* field = m_window->Txt(enter % QuoteCount + 1).widget();
            QCoreApplication::postEvent(
                field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
            QCoreApplication::postEvent(
                field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
            ++enter;
        }
    }
    ASSERT_EQ(enter, EnterPresses);
    // The walk must have met both ends, or the clamping was never put to the test.
    ASSERT_EQ(highest, max);

    int seenMin = m_window->VScroll.value();
    int seenMax = seenMin;
    m_window->VScroll.change = [this, inner = m_window->VScroll.change, &seenMin, &seenMax] {
        seenMin = std::min<int>(seenMin, m_window->VScroll.value());
        seenMax = std::max<int>(seenMax, m_window->VScroll.value());
        if (inner)
            inner();
    };
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(m_window->VScroll.value(), expected);
    EXPECT_GE(seenMin, 0);
    EXPECT_LE(seenMax, max);
    EXPECT_EQ(m_window->LblNbR.caption(), QString::number(CorrectQuotes));
    for (int q = 1; q <= QuoteCount; ++q) {
        const bool right = q <= CorrectQuotes;
        EXPECT_EQ(m_window->Retour(q).caption() == "Correct", right) << "quote " << q;
        if (right) {
            EXPECT_EQ(m_window->Txt(q).text(), mainTitle(q)) << "quote " << q;
        }
    }
    EXPECT_TRUE(m_fatalMessages.isEmpty());
}
