#pragma once
// The window started and active, for tests of scrolling, focus and the wheel.

#include "tests/support/wheelevents.h"
#include "tests/window/windowfixture.h"

#include <QObject>

#include <vector>

namespace mervane::window::testing {

using mervane::testing::sendWheel;

// The scroll value at each repaint of the window: one entry per step of a glide.
class ValueAtEachPaint : public QObject {
public:
    explicit ValueAtEachPaint(const FrmTalbry& window);
    ~ValueAtEachPaint() override;
    std::vector<qint16> values;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const FrmTalbry& m_window;
};

class NavigationTest : public WindowTest {
protected:
    // Started, shown and active, so that focus changes are real ones.
    FrmTalbry& startActive(QSizeF screen = LargeScreen);
    // No field has the focus afterwards (the one that had it is judged, as on leaving it).
    void clearFocus();
    // The window height at which the layout sets this scroll maximum, at the current width.
    float heightForMaximum(qint16 maximum) const;
};

} // namespace mervane::window::testing
