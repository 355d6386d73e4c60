#pragma once
// The frequency bands a prediction is read in: the octave bands from 63 Hz to
// 16 kHz, the broadband level of a pink-noise programme over 125 Hz - 8 kHz
// (plain and A-weighted) and the third-octave bands of the response at a
// seat. A band's level is the power average of several tones spread evenly
// (on a log scale) across it, so that one tone's interference between the
// boxes does not decide the band.

#include <array>
#include <string_view>

namespace tavro {

/// A band a map or a reading can be asked for.
enum class Banda : int {
    Oitava63,
    Oitava125,
    Oitava250,
    Oitava500,
    Oitava1k,
    Oitava2k,
    Oitava4k,
    Oitava8k,
    Oitava16k,
    BandaLarga,
    BandaLargaA,
};

inline constexpr int kBandasDeOitava = 9;
inline constexpr int kBandas = 11;
/// Octave bands that make up the broadband level: 125 Hz to 8 kHz.
inline constexpr int kPrimeiraOitavaLarga = 1;
inline constexpr int kUltimaOitavaLarga = 7;
inline constexpr int kTercosDeOitava = 25;
/// Tones averaged per band (octave or third).
inline constexpr int kFrequenciasPorBanda = 6;

inline constexpr std::array<Banda, kBandas> kTodasAsBandas{
    Banda::Oitava63, Banda::Oitava125, Banda::Oitava250,  Banda::Oitava500,
    Banda::Oitava1k, Banda::Oitava2k,  Banda::Oitava4k,   Banda::Oitava8k,
    Banda::Oitava16k, Banda::BandaLarga, Banda::BandaLargaA};

/// Index 0..8 of an octave band; -1 for the broadband ones.
constexpr int IndiceDaOitava(Banda b) {
    const int i = static_cast<int>(b);
    return i < kBandasDeOitava ? i : -1;
}
constexpr Banda OitavaDoIndice(int i) { return static_cast<Banda>(i); }

/// What the band chooser shows: "63", "125", ... "16k", "Banda larga",
/// "Banda larga (A)".
std::string_view RotuloDaBanda(Banda b);

/// Nominal centre of octave band `i` (63, 125, ... 16000 Hz).
double CentroNominalDaOitava(int i);
/// Exact centre of octave band `i`: 1000 * 10^(3 (i - 4) / 10) Hz, the
/// base-ten series the band edges and the published weights are set on.
double CentroExatoDaOitava(int i);
/// The tones averaged for octave band `i`, lowest first: the centres of
/// equal log-width slices of the band.
std::array<double, kFrequenciasPorBanda> FrequenciasDaOitava(int i);

/// Nominal centre of third-octave band `i` (0: 63 Hz ... 24: 16 kHz).
double CentroNominalDoTerco(int i);
/// Exact centre of third-octave band `i`: 1000 * 10^((i - 12) / 10) Hz.
double CentroExatoDoTerco(int i);
/// The tones averaged for third-octave band `i`, lowest first.
std::array<double, kFrequenciasPorBanda> FrequenciasDoTerco(int i);

/// A-weighting in dB at `frequenciaHz`, from the weighting's poles
/// (IEC 61672-1), 0 dB at 1 kHz.
double PonderacaoA(double frequenciaHz);

} // namespace tavro
