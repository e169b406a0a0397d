#include "navigationfixture.h"

#include "fatal.h"

#include <QApplication>
#include <QTest>

#include <utility>

namespace mervane::window::testing {

ValueAtEachPaint::ValueAtEachPaint(const FrmTalbry& window) : m_window(window) {
    m_window.window()->installEventFilter(this);
}

ValueAtEachPaint::~ValueAtEachPaint() {
    m_window.window()->removeEventFilter(this);
}

bool ValueAtEachPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.window() && event->type() == QEvent::Paint)
        values.push_back(m_window.VScroll.value());
    return false;
}

void NavigationTest::SetUp() {
    WindowTest::SetUp();
    m_hooks = platform::setHookApi({});
    m_shell = platform::setShellExecute({});
}

void NavigationTest::TearDown() {
    // The window goes first: its wheel control removes the hook with the functions in place.
    WindowTest::TearDown();
    platform::setHookApi(std::move(m_hooks));
    platform::setShellExecute(std::move(m_shell));
    forms::setEndHandler({});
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

float NavigationTest::heightForMaximum(qint16 maximum) const {
    // The maximum is the panel's height less the viewport's, and the viewport is H - 1320.
    return m_window->ZoneP2.height() - float(maximum) + 1320;
}

} // namespace mervane::window::testing
