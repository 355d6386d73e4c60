#pragma once
// The prediction's vector path, shared by the maps and the point lists:
// the band powers at a block of up to kBloco points, computed in float with
// the points along the vector lanes. Internal to the prediction; the
// public entry points are Previsao's.

#include "acoustics/Previsao.h"

#include <span>
#include <vector>

namespace tavro::detalhe {

/// Points per block: a row of a map is evaluated in runs of this many cells.
inline constexpr int kBloco = 64;
inline constexpr int kMaximoDeTons = kBandasDeOitava * kFrequenciasPorBanda;

/// A box in the float path: metres from the plan's origin.
struct FonteVetorial {
    float cx, cy;  ///< centre of the front
    float ax, ay;  ///< axis
    float ux, uy;  ///< along the face
    float h;       ///< face height
};

struct TomVetorial {
    double frequenciaHz;
    float voltasPorMetro;  ///< f / c
    float exp2PorMetro;    ///< -beta / ln 2: the air's loss as a power of two
    int faixa;             ///< slot of its octave band among the plan's
};

/// What a block is evaluated for: the boxes and the tones of the octave
/// bands asked for (lowest first), in coordinates near the boxes so that
/// float keeps the paths' phases to a few thousandths of a turn.
struct PlanoVetorial {
    double origemXMm = 0.0;
    double origemYMm = 0.0;
    double c = 343.2;
    std::vector<FonteVetorial> fontes;
    std::vector<TomVetorial> tons;
    /// SombraDaFace of each box (row) and tone (column).
    std::vector<float> sombras;
    /// Octave band index of each slot.
    std::vector<int> oitavas;
};

/// Working arrays of one thread.
struct alignas(64) EspacoVetorial {
    /// The points, metres from the plan's origin; the caller fills [0, n).
    alignas(64) float x[kBloco];
    alignas(64) float y[kBloco];
    /// Mean square pressure of each slot's band at each point, in units of
    /// one box's far field on axis at 1 m.
    alignas(64) float potencia[kBandasDeOitava][kBloco];
    /// Levels of one band, dB, from NiveisDoBloco.
    alignas(64) float nivel[kBloco];

    alignas(64) float re[kMaximoDeTons][kBloco];
    alignas(64) float im[kMaximoDeTons][kBloco];
    alignas(64) float r[kMaximoDeFatias][kBloco];
    alignas(64) float seno[kMaximoDeFatias][kBloco];
    alignas(64) float peso[kMaximoDeFatias][kBloco];
    /// RecuoAtras of the box at hand at each point; 0 in front of its face.
    alignas(64) float recuo[kBloco];
};

/// The plan for the octave bands `oitavas` (indices 0..8, each once).
PlanoVetorial PlanoDa(const Previsao& p, std::span<const int> oitavas);

/// Fills e.potencia for the first `n` (1..kBloco) points of e.x, e.y.
void AvaliaBloco(const PlanoVetorial& plano, EspacoVetorial& e, int n);

/// The level in dB SPL at each of the kBloco points whose band powers
/// e.potencia holds: of the sum of the slots' powers weighted by `pesos`
/// (one weight per slot of the plan).
void NiveisDoBloco(const EspacoVetorial& e, std::span<const float> pesos, float* saida);

} // namespace tavro::detalhe
