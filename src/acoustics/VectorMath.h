#pragma once
// Float maths written so that the compiler can run it on whole vector
// registers: no branches, no library calls, only multiplies, adds, selects
// and integer bit work. The prediction's inner loop calls these for every
// box, cell and tone; the library's sinf/cosf/expf would stop the loop from
// being vectorised and cost several times more.
//
// Accuracy is that of float: a few parts in 10^7 relative, far below what a
// level in dB shows.

#include <bit>
#include <cstdint>

namespace tavro::vetor {

/// x rounded to the nearest whole number (|x| < 2^22): adding 1.5 * 2^23
/// leaves no fraction bits in the sum.
[[gnu::always_inline]] inline float Arredonda(float x) {
    constexpr float kMagico = 12582912.0f;
    return (x + kMagico) - kMagico;
}

/// sin and cos of 2 pi t, t in turns (|t| < 2^20). Turns rather than
/// radians because the reduction to an eighth of a turn is then exact: a
/// path of 60 m at 16 kHz is some 2800 turns.
[[gnu::always_inline]] inline void SenCosVoltas(float t, float& seno, float& cosseno) {
    const float q = Arredonda(4.0f * t);
    // An eighth of a turn either side of the nearest quarter.
    const float a = 6.28318531f * (t - 0.25f * q);
    const float a2 = a * a;
    // Taylor series to a^7 and a^8: below 3e-7 at pi/4.
    const float s =
        a * (1.0f + a2 * (-1.0f / 6.0f + a2 * (1.0f / 120.0f + a2 * (-1.0f / 5040.0f))));
    const float c =
        1.0f +
        a2 * (-0.5f + a2 * (1.0f / 24.0f + a2 * (-1.0f / 720.0f + a2 * (1.0f / 40320.0f))));
    // The quarter turns add: sin(a + k pi/2) and cos(a + k pi/2).
    const std::int32_t k = static_cast<std::int32_t>(q);
    const float s1 = (k & 1) ? c : s;
    const float c1 = (k & 1) ? s : c;
    seno = (k & 2) ? -s1 : s1;
    cosseno = ((k + 1) & 2) ? -c1 : c1;
}

/// sin of 2 pi t, t in turns (|t| < 2^20): the reduction to a quarter turn
/// either side of the nearest half and one odd series.
[[gnu::always_inline]] inline float SenVoltas(float t) {
    const float q = Arredonda(2.0f * t);
    const float a = 6.28318531f * (t - 0.5f * q);
    const float a2 = a * a;
    // Taylor series to a^11: below 6e-8 at pi/2.
    const float s =
        a * (1.0f +
             a2 * (-1.0f / 6.0f +
                   a2 * (1.0f / 120.0f +
                         a2 * (-1.0f / 5040.0f + a2 * (1.0f / 362880.0f + a2 * (-1.0f / 39916800.0f))))));
    // Each half turn flips the sign.
    return (static_cast<std::int32_t>(q) & 1) ? -s : s;
}

/// log2 of x for a normal x > 0: the exponent's bits, and the mantissa
/// taken to [sqrt(1/2), sqrt(2)) where 2 atanh((m - 1) / (m + 1)) needs few
/// terms.
[[gnu::always_inline]] inline float Log2(float x) {
    const std::int32_t bits = std::bit_cast<std::int32_t>(x);
    std::int32_t e = ((bits >> 23) & 0xff) - 127;
    float m = std::bit_cast<float>((bits & 0x7fffff) | 0x3f800000);
    const bool acima = m > 1.41421356f;
    m = acima ? 0.5f * m : m;
    e = acima ? e + 1 : e;
    const float z = (m - 1.0f) / (m + 1.0f);
    const float z2 = z * z;
    // ln m to z^9: below 1e-9 for |z| <= 0.172.
    const float ln =
        2.0f * z *
        (1.0f + z2 * (1.0f / 3.0f + z2 * (1.0f / 5.0f + z2 * (1.0f / 7.0f + z2 * (1.0f / 9.0f)))));
    return static_cast<float>(e) + 1.44269504f * ln;
}

/// 2^v for v <= 0; 2^-126 (about 1e-38) for anything below that.
[[gnu::always_inline]] inline float Exp2(float v) {
    v = v < -126.0f ? -126.0f : v;
    const float n = Arredonda(v);
    const float f = (v - n) * 0.693147181f; // |f| <= ln 2 / 2
    // e^f to f^6: below 1.5e-7 over the range.
    const float p =
        1.0f +
        f * (1.0f +
             f * (0.5f + f * (1.0f / 6.0f + f * (1.0f / 24.0f + f * (1.0f / 120.0f +
                                                                      f * (1.0f / 720.0f))))));
    const std::int32_t e = (static_cast<std::int32_t>(n) + 127) << 23;
    return p * std::bit_cast<float>(e);
}

} // namespace tavro::vetor
