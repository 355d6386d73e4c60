#pragma once
// The air between the array and a listener: how fast sound travels in it and
// how much of each frequency it takes away per metre. Both depend on the
// temperature; the absorption also on the humidity and the pressure, and at
// 8 kHz over 60 m it is already several decibels, which is why the far
// seats of a venue lose their highs first.

namespace tavro {

/// The air of the venue. The defaults are the usual reference air.
struct CondicoesDoAr {
    double temperaturaC = 20.0;
    /// Relative humidity, percent (0 to 100).
    double umidadePercent = 50.0;
    double pressaoKPa = 101.325;

    friend bool operator==(const CondicoesDoAr&, const CondicoesDoAr&) = default;
};

/// Speed of sound in m/s: an ideal gas, 343.2 m/s at 20 °C, going with the
/// square root of the absolute temperature.
double VelocidadeDoSom(const CondicoesDoAr& ar);

/// Attenuation of a pure tone of `frequenciaHz` by the air, in dB per metre:
/// the classical and rotational losses plus the relaxation of oxygen and
/// nitrogen, whose relaxation frequencies move with the water vapour
/// (ISO 9613-1). Zero for a frequency that is not positive.
double AbsorcaoDoAr(double frequenciaHz, const CondicoesDoAr& ar);

} // namespace tavro
