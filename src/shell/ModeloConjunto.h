#pragma once
// One array set of the plan view as plain values: where its symbol's centre
// stands and where it aims, computed from the values that place and turn it,
// without reading the drawn symbol. The set's coverage lines start from here.
//
// Plan-view millimetres, x from the stage edge towards the audience, y across
// the stage from the lower corner of zone 1's outline. The drawn symbol is the
// set symbol template (ContornoTAVRO) with vertex 0 on the centre, turned
// about it: its vertex 1 is the front point here, rounded (PontoDesenhado).

#include "geometry/Point.h"

namespace tavro {

/// x of a placed set's centre, mm: its front face then lies on the stage edge.
inline constexpr int kXCentroConjunto = -280;

struct ModeloConjunto {
    /// The symbol's centre, where its coverage lines start.
    RPoint centro{};
    /// The turn of the symbol, degrees counter-clockwise; 0 aims along +x.
    double anguloGraus = 0.0;
    /// The middle of the front face, at the end of the spoke from the centre.
    RPoint frente{};
};

/// A set whose symbol's centre lies on `centro`, turned by `anguloGraus`.
ModeloConjunto CalculaModeloConjunto(RPoint centro, double anguloGraus);

/// How far the lower corner of zone 1's start edge lies above the outline's
/// bottom, mm: half of what the end is wider than the start (a narrower end
/// leaves the start edge at the bottom). A real: half of an odd difference stays.
double AlturaCantoInicialMm(double larguraInicialM, double larguraFinalM);

/// The y of set k's centre placed at `posicaoM` metres along the start edge:
/// set 1 measured upwards from the lower corner, set 2 downwards from the
/// upper one, each distance cut to whole millimetres.
int CentroDoConjuntoMm(int k, double larguraInicialM, double larguraFinalM, double posicaoM);

} // namespace tavro
