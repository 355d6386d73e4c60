#pragma once
// The prediction's vector path, shared by the maps and the point lists:
// the band powers at a block of up to kBloco points, computed in float with
// the points along the vector lanes. Internal to the prediction; the
// public entry points are Previsao's.

#include "acoustics/Previsao.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace tavro::detalhe {

/// Points per block: a row of a map is evaluated in runs of this many cells.
inline constexpr int kBloco = 64;
inline constexpr int kMaximoDeTons = kBandasDeOitava * kFrequenciasPorBanda;
inline constexpr int kLinhasDeFatias = 2 * kMaximoDeFatias - 1;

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
    /// LimiarDeFatias of each box (row) and tone (column).
    std::vector<double> limiares;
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
    /// A face's slices seen from the points, for every count of slices at
    /// once: the M slices of a count take rows M - 1 to 2 M - 2.
    alignas(64) float r[kLinhasDeFatias][kBloco];
    alignas(64) float seno[kLinhasDeFatias][kBloco];
    alignas(64) float peso[kLinhasDeFatias][kBloco];
    /// 1 for the points a pass over one count of slices is for, 0 for the
    /// others.
    alignas(64) float mascara[kBloco];
    /// RecuoAtras of the box at hand at each point; 0 in front of its face.
    alignas(64) float recuo[kBloco];
};

/// The plan for the octave bands `oitavas` (indices 0..8, each once).
PlanoVetorial PlanoDa(const Previsao& p, std::span<const int> oitavas);

/// Times a face's slices may double: 1, 2, 4 ... kMaximoDeFatias.
inline constexpr int kDobras = std::countr_zero(static_cast<unsigned>(kMaximoDeFatias));

/// How one point cuts one box's face, tone by tone, as Previsao cuts it for
/// that point alone: for j = 0 .. kDobras - 1, the first of the plan's tones
/// from which it needs more than 2^j slices (the count never falls as the
/// tone rises).
using LimitesDeFatias = std::array<std::uint8_t, kDobras>;

/// LimitesDeFatias of the point (x, y), mm, for box `k` of `plano`, which
/// is `f`.
LimitesDeFatias LimitesDoPonto(const PlanoVetorial& plano, std::size_t k, const Pistao& f, double x,
                               double y);

/// Fills e.potencia for the first `n` (1..kBloco) points of e.x, e.y.
/// Without `limites` every face is cut into the slices the block's nearest
/// point needs (a map's cells, side by side, need about the same). With
/// them (box after box, kBloco points each), each point's faces are cut as
/// for it alone, in one pass over the block for each count its points need
/// at a tone.
void AvaliaBloco(const PlanoVetorial& plano, EspacoVetorial& e, int n,
                 const LimitesDeFatias* limites = nullptr);

/// The level in dB SPL at each of the kBloco points whose band powers
/// e.potencia holds: of the sum of the slots' powers weighted by `pesos`
/// (one weight per slot of the plan).
void NiveisDoBloco(const EspacoVetorial& e, std::span<const float> pesos, float* saida);

} // namespace tavro::detalhe
