#pragma once
// Rounding rules shared by every subsystem. The drawing works in whole
// millimetres; conversions from metres round to nearest with ties to even.

#include "base/Errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tavro {

/// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
/// A value that does not fit a 32-bit integer is a RangeError.
inline int RoundHalfEven(double v) {
    const double r = std::nearbyint(v); // default rounding mode is to-nearest-even
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw RangeError("Valor fora da faixa permitida");
    return static_cast<int>(r);
}

/// Towards zero. A value that does not fit a 32-bit integer is a RangeError.
inline int TruncToInt(double v) {
    const double r = std::trunc(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw RangeError("Valor fora da faixa permitida");
    return static_cast<int>(r);
}

/// Metres to whole millimetres: Round(m x 1000).
inline int MetresToMm(double metres) { return RoundHalfEven(metres * 1000.0); }

/// Rounds half up to `casas` decimals for non-negative values:
/// Int(v x 10^casas + 0.5) / 10^casas, Int truncating towards zero.
inline double ArredondaDecimais(double v, int casas) {
    const double f = std::pow(10.0, casas);
    return std::trunc(v * f + 0.5) / f;
}

} // namespace tavro
