/*
 * Maps each band index to its label, its nominal and exact centre frequencies and the tones
 * averaged over it. Also gives the A-weighting in dB at a frequency. Exact centres follow base-ten
 * series: octave i is 1000 * 10^(0.3 (i - 4)), so i = 0 gives about 63.1 Hz. A band's tones are
 * spread evenly in log frequency across the band's width around that centre.
 */
#include "acoustics/Banda.h"

#include <cmath>

namespace tavro {

namespace {

// Indexed by the Banda value, so the order must match the enum's.
constexpr std::array<std::string_view, kBandas> kRotulos{
    "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k", "Banda larga", "Banda larga (A)"};

constexpr std::array<double, kBandasDeOitava> kNominaisOitava{63,   125,  250,  500,  1000,
                                                              2000, 4000, 8000, 16000};

constexpr std::array<double, kTercosDeOitava> kNominaisTerco{
    63,   80,   100,  125,  160,  200,  250,  315,   400,   500,   630,   800,  1000,
    1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000};

// Tones at the centres of equal log-width slices of the band that spans
// `decadas` decades around `centro`.
std::array<double, kFrequenciasPorBanda> Tons(double centro, double decadas) {
    std::array<double, kFrequenciasPorBanda> f{};
    for (int j = 0; j < kFrequenciasPorBanda; ++j) {
        // u runs from -5/12 to 5/12 for six tones. For an octave (0.3 decades), j = 0 gives
        // 10^(-0.125), about 0.75 times the centre, and j = 5 about 1.33 times.
        const double u = (j + 0.5) / kFrequenciasPorBanda - 0.5;
        f[static_cast<std::size_t>(j)] = centro * std::pow(10.0, decadas * u);
    }
    return f;
}

} // namespace

std::string_view RotuloDaBanda(Banda b) {
    return kRotulos[static_cast<std::size_t>(b)];
}

double CentroNominalDaOitava(int i) {
    return kNominaisOitava[static_cast<std::size_t>(i)];
}

double CentroExatoDaOitava(int i) {
    return 1000.0 * std::pow(10.0, 0.3 * (i - 4));
}

std::array<double, kFrequenciasPorBanda> FrequenciasDaOitava(int i) {
    return Tons(CentroExatoDaOitava(i), 0.3);
}

double CentroNominalDoTerco(int i) {
    return kNominaisTerco[static_cast<std::size_t>(i)];
}

double CentroExatoDoTerco(int i) {
    return 1000.0 * std::pow(10.0, 0.1 * (i - 12));
}

std::array<double, kFrequenciasPorBanda> FrequenciasDoTerco(int i) {
    return Tons(CentroExatoDoTerco(i), 0.1);
}

double PonderacaoA(double frequenciaHz) {
    // Pole frequencies of the weighting network, Hz.
    constexpr double f1 = 20.598997, f2 = 107.65265, f3 = 737.86223, f4 = 12194.217;
    // At 0 Hz, s is 0, so ra is 0 and the result is -infinity dB.
    const double s = frequenciaHz * frequenciaHz;
    const double ra = f4 * f4 * s * s /
                      ((s + f1 * f1) * std::sqrt((s + f2 * f2) * (s + f3 * f3)) * (s + f4 * f4));
    // The normalisation that makes 1 kHz read 0 dB.
    constexpr double a1000 = 1.9997;
    return 20.0 * std::log10(ra) + a1000;
}

} // namespace tavro
