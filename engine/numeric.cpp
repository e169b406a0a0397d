#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mervane {

namespace {

constexpr qint64 Int16Min = std::numeric_limits<qint16>::min();
constexpr qint64 Int16Max = std::numeric_limits<qint16>::max();

qint16 clamp16(qint64 value) {
    return static_cast<qint16>(std::clamp(value, Int16Min, Int16Max));
}

} // namespace

double roundHalfEven(double value) {
    // Done by hand rather than with std::nearbyint so that nobody's change of the floating-point
    // rounding mode can change a score or a code.
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

qint16 toInt16(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = roundHalfEven(value);
    if (rounded <= static_cast<double>(Int16Min))
        return static_cast<qint16>(Int16Min);
    if (rounded >= static_cast<double>(Int16Max))
        return static_cast<qint16>(Int16Max);
    return static_cast<qint16>(rounded);
}

qint16 add16(qint32 a, qint32 b) {
    return clamp16(qint64{a} + qint64{b});
}

qint16 sub16(qint32 a, qint32 b) {
    return clamp16(qint64{a} - qint64{b});
}

} // namespace mervane
