#pragma once
// The scroll value one wheel message moves to: ten small changes up or down, whatever the amount
// turned, then brought into minimum..maximum (first raised to the minimum, then, separately,
// lowered to the maximum, so that a maximum below the minimum wins). The arithmetic is the scroll
// bar's 16-bit arithmetic, saturating where it would leave the 16-bit range.

#include "engine/numeric.h"

#include <QtGlobal>

namespace wheel {

// delta: the wheel message's wParam; negative (as a 32-bit number) is a turn towards the user.
constexpr qint16 wheelTarget(qint16 value, qint16 minimum, qint16 maximum, qint16 smallChange,
                             qint32 delta) {
    const qint16 step = mervane::saturate16(qint32{smallChange} * 10);
    qint16 target = delta < 0 ? mervane::add16(value, step) : mervane::sub16(value, step);
    if (target < minimum)
        target = minimum;
    if (target > maximum)
        target = maximum;
    return target;
}

} // namespace wheel
