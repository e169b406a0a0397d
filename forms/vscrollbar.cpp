/*
 * Keeps the scroll bar's value and range in its own fields and copies them to the Qt widget
 * through syncWidget. Moves by the player come back through playerMoved, which raises scroll
 * during a drag and change otherwise; a drag raises change on release, if the value differs from
 * its start.
 */
#include "forms/controls.h"

#include "forms/fatal.h"
#include "forms/scrollbarwidget.h"

#include <algorithm>

namespace forms {

namespace {
ScrollBarWidget* bar(const WindowedControl& control) {
    return static_cast<ScrollBarWidget*>(control.widget());
}
} // namespace

VScrollBar::VScrollBar(Container& parent) : WindowedControl(new ScrollBarWidget(clientOf(parent))) {
    ScrollBarWidget* w = bar(*this);
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int value) { playerMoved(value); });
    QObject::connect(w, &QScrollBar::sliderPressed, w, [this] { m_dragStart = m_value; });
    QObject::connect(w, &QScrollBar::sliderReleased, w, [this] { playerReleased(); });
    syncWidget();
}

qint16 VScrollBar::value() const {
    return m_value;
}

void VScrollBar::setValue(qint16 value) {
    const qint16 clamped = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (clamped == m_value)
        return;
    m_value = clamped;
    syncWidget();
    raiseChange();
}

qint16 VScrollBar::min() const {
    return m_min;
}

void VScrollBar::setMin(qint16 min) {
    m_min = min;
    // A new bound can push the value along: with value 3 and maximum 10, a minimum of 5 makes it 5
    // and raises change.
    const qint16 old = m_value;
    m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    syncWidget();
    if (m_value != old)
        raiseChange();
}

qint16 VScrollBar::max() const {
    return m_max;
}

void VScrollBar::setMax(qint16 max) {
    m_max = max;
    const qint16 old = m_value;
    m_value = std::clamp(m_value, std::min(m_min, m_max), std::max(m_min, m_max));
    syncWidget();
    if (m_value != old)
        raiseChange();
}

qint16 VScrollBar::smallChange() const {
    return m_smallChange;
}

void VScrollBar::setSmallChange(qint16 step) {
    m_smallChange = step;
    syncWidget();
}

qint16 VScrollBar::largeChange() const {
    return m_largeChange;
}

void VScrollBar::setLargeChange(qint16 step) {
    m_largeChange = step;
    syncWidget();
}

// Qt knows no range whose maximum is below its minimum. Such a range is shown negated, so that
// the top of the bar is still the minimum and the down arrow still moves towards the maximum.
int VScrollBar::sign() const {
    return m_max < m_min ? -1 : 1;
}

void VScrollBar::syncWidget() {
    ScrollBarWidget* w = bar(*this);
    if (w == nullptr)
        return;
    const int s = sign();
    // Setting the range or value makes the widget emit valueChanged, which playerMoved must not
    // take for the player. The range goes first, as the widget clamps its value to it. With
    // minimum 10, maximum 0 and value 7, the widget gets -10 to 0 and -7.
    m_syncing = true;
    w->setRange(s * m_min, s * m_max);
    w->setSingleStep(m_smallChange);
    w->setPageStep(std::max<int>(0, m_largeChange));
    w->setValue(s * m_value);
    m_syncing = false;
}

void VScrollBar::playerMoved(int widgetValue) {
    if (m_syncing)
        return;
    // The same sign undoes the negation: -8 from the widget is 8 here.
    const auto value = static_cast<qint16>(sign() * widgetValue);
    if (value == m_value)
        return;
    m_value = value;
    const ScrollBarWidget* w = bar(*this);
    if (w != nullptr && w->isSliderDown()) {
        runHandler(scroll);
        return;
    }
    raiseChange();
}

void VScrollBar::playerReleased() {
    if (m_value != m_dragStart)
        raiseChange();
}

void VScrollBar::raiseChange() {
    runHandler(change);
}

} // namespace forms
