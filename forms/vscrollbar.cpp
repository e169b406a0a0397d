#include "forms/controls.h"

#include "forms/accessible.h"
#include "forms/classiclook.h"
#include "forms/fatal.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include <limits>

namespace forms {

VScrollBar::VScrollBar(Container& parent) : Windowed(parent.client(), Qt::Vertical) {
    makeAccessible(*this);
    setFocusPolicy(Qt::ClickFocus);
    setStyle(scrollBarStyle(this));
    QScrollBar::setRange(0, std::numeric_limits<qint16>::max());
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this,
            [this] { runHandler(isSliderDown() ? scroll : change); });
    connect(this, &QScrollBar::sliderPressed, this, [this] { m_dragStart = QScrollBar::value(); });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (QScrollBar::value() != m_dragStart)
            runHandler(change);
    });
}

// Qt brings the value into the new range itself (and signals it); only a change of sign, where
// every value Qt holds changes meaning, is done with the signals held back.
void VScrollBar::setRange16(qint16 min, qint16 max) {
    const int sign = max < min ? -1 : 1;
    if (sign == m_sign) {
        setRange(sign * min, sign * max);
        return;
    }
    const qint16 old = value();
    {
        const QSignalBlocker quiet(this);
        m_sign = sign;
        setRange(sign * min, sign * max);
        QScrollBar::setValue(sign * old);
    }
    if (value() != old)
        runHandler(change);
}

// Left to the parent, so that nothing but the hook turns the wheel into scrolling.
void VScrollBar::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace forms
