#pragma once
// The program's numeric rules in one place: floating values become integers by rounding to the
// nearest, halves to even; 16-bit quantities saturate at their limits instead of overflowing.
// No Qt here: the wheel and the platform layer use the same 16-bit rule.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mervane {

inline constexpr std::int16_t Int16Min = std::numeric_limits<std::int16_t>::min(); // -32768
inline constexpr std::int16_t Int16Max = std::numeric_limits<std::int16_t>::max(); // 32767

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double roundHalfEven(double value);

// roundHalfEven, then clamped to -32768..32767 (NaN gives 0).
std::int16_t toInt16(double value);

// An integer brought into -32768..32767: the limit it passes, instead of wrapping round.
constexpr std::int16_t saturate16(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, Int16Min, Int16Max));
}

// 16-bit sums and differences, clamped to -32768..32767.
constexpr std::int16_t add16(std::int32_t a, std::int32_t b) {
    return saturate16(std::int64_t{a} + std::int64_t{b});
}
constexpr std::int16_t sub16(std::int32_t a, std::int32_t b) {
    return saturate16(std::int64_t{a} - std::int64_t{b});
}

} // namespace mervane
