/*
 * Samples the scroll value as the window repaints, and gives tests an active window, a cleared
 * focus and the height for a wanted scroll maximum.
 */
#include "tests/window/navigationfixture.h"

#include <QApplication>
#include <QTest>

namespace mervane::window::testing {

ValueAtEachPaint::ValueAtEachPaint(const FrmTalbry& window) : m_window(window) {
    m_window.window()->installEventFilter(this);
}

ValueAtEachPaint::~ValueAtEachPaint() {
    // Uses the window again, so the window must outlive this object.
    m_window.window()->removeEventFilter(this);
}

bool ValueAtEachPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.window() && event->type() == QEvent::Paint)
        values.push_back(m_window.VScroll.value());
    // False lets the paint go on to the window, so watching does not stop the drawing.
    return false;
}

FrmTalbry& NavigationTest::startActive(QSizeF screen) {
    FrmTalbry& w = start(screen);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()));
    return w;
}

void NavigationTest::clearFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// With a panel of 20000, a maximum of -500 gives 20000 + 500 + 1320 = 21820.
float NavigationTest::heightForMaximum(qint16 maximum) const {
    // The maximum is the panel's height less the viewport's, and the viewport is H - 1320.
    return m_window->ZoneP2.height() - float(maximum) + 1320;
}

} // namespace mervane::window::testing
