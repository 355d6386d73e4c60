#include "acoustics/AbsorcaoDoAr.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

constexpr double kKelvin = 273.15;
// Reference temperature and pressure of the attenuation formula.
constexpr double kT0 = 293.15;
constexpr double kPr = 101.325;
// Triple-point isotherm temperature, where the saturation pressure formula
// is anchored.
constexpr double kT01 = 273.16;

} // namespace

double VelocidadeDoSom(const CondicoesDoAr& ar) {
    // Below absolute zero there is no air; a nonsense temperature from a
    // field must not give a NaN speed.
    const double t = std::max(ar.temperaturaC + kKelvin, 1.0);
    return 343.2 * std::sqrt(t / kT0);
}

double AbsorcaoDoAr(double frequenciaHz, const CondicoesDoAr& ar) {
    if (!(frequenciaHz > 0.0)) return 0.0;
    const double t = std::max(ar.temperaturaC + kKelvin, 1.0);
    const double pa = std::max(ar.pressaoKPa, 1e-3) / kPr;
    const double rh = std::clamp(ar.umidadePercent, 0.0, 100.0);
    // Molar concentration of water vapour, percent, from the relative
    // humidity and the saturation vapour pressure at this temperature.
    const double c = -6.8346 * std::pow(kT01 / t, 1.261) + 4.6151;
    const double h = rh * std::pow(10.0, c) / pa;
    // Relaxation frequencies of oxygen and nitrogen, Hz.
    const double frO = pa * (24.0 + 4.04e4 * h * (0.02 + h) / (0.391 + h));
    const double frN =
        pa * std::pow(t / kT0, -0.5) * (9.0 + 280.0 * h * std::exp(-4.170 * (std::cbrt(kT0 / t) - 1.0)));
    const double f2 = frequenciaHz * frequenciaHz;
    const double classica = 1.84e-11 / pa * std::sqrt(t / kT0);
    const double oxigenio = 0.01275 * std::exp(-2239.1 / t) / (frO + f2 / frO);
    const double nitrogenio = 0.1068 * std::exp(-3352.0 / t) / (frN + f2 / frN);
    return 8.686 * f2 * (classica + std::pow(t / kT0, -2.5) * (oxigenio + nitrogenio));
}

} // namespace tavro
