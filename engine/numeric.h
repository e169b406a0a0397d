#pragma once
// The program's numeric rules in one place: floating values become integers by rounding to the
// nearest, halves to even; 16-bit quantities saturate at their limits instead of overflowing.

#include <QtGlobal>

namespace mervane {

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double roundHalfEven(double value);

// roundHalfEven, then clamped to -32768..32767 (NaN gives 0).
qint16 toInt16(double value);

// 16-bit sums and differences, clamped to -32768..32767.
qint16 add16(qint32 a, qint32 b);
qint16 sub16(qint32 a, qint32 b);

} // namespace mervane
