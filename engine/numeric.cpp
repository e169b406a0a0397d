#include "engine/numeric.h"

#include <algorithm>
#include <cmath>

namespace mervane {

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

std::int16_t toInt16(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<std::int16_t>(
        std::clamp(roundHalfEven(value), double{Int16Min}, double{Int16Max}));
}

} // namespace mervane
