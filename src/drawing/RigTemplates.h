#pragma once
// Outline templates of the drawn parts, in millimetres, vertex 0 being the
// reference point that placement moves and turning pivots on. In the standing
// (stacked) mode the side-view parts are mirrored upside down.

#include "geometry/Point.h"

#include <array>

namespace tavro {

struct PontoReal {
    double x;
    double y;
};

using Contorno = std::array<PontoReal, 13>;
using PontosContorno = std::array<IPoint, 13>;

/// Bumper: 560 x 80, reference at the middle of the top edge.
inline constexpr Contorno ContornoBumper{{{280, 80}, {280, 80}, {560, 80}, {560, 80}, {560, 80},
                                          {560, 80}, {560, 0}, {280, 0}, {0, 0}, {0, 80},
                                          {0, 80}, {0, 80}, {0, 80}}};

/// Subwoofer: 560 x 540 with chamfered corners, reference at the middle of the top edge.
inline constexpr Contorno ContornoSub{{{268, 540}, {268, 540}, {543, 540}, {550, 533}, {560, 495},
                                       {560, 45}, {550, 6}, {543, 0}, {268, 0}, {6, 0}, {0, 6},
                                       {0, 533}, {6, 540}}};

/// Box: 370 deep, 213 tall at the front, 108 at the back; reference at the
/// hinge near the top front corner. Vertices 4-5 are the front face, 9-10 the back.
inline constexpr Contorno ContornoCaixa{{{344, 200}, {344, 200}, {348, 213}, {356, 208},
                                         {370, 168}, {370, 44}, {356, 5}, {348, 0}, {7, 42},
                                         {0, 52}, {0, 160}, {7, 170}, {348, 213}}};

/// Plan-view set symbol: 560 deep, 628 wide, a spoke from the centre (vertex 0)
/// to the middle of the front face (vertex 1).
inline constexpr Contorno ContornoTAVRO{{{0, 0}, {280, 0}, {280, 157}, {280, 314}, {0, 314},
                                         {-280, 314}, {-280, 0}, {-280, -314}, {0, -314},
                                         {280, -314}, {280, -157}, {280, 0}, {0, 0}}};

/// Integer outline; `espelhar` negates every y (the stacked mode).
PontosContorno ConverteContorno(const Contorno& c, bool espelhar);

/// Thirteen points at the origin: the invisible anchors.
inline constexpr PontosContorno PontosZero{};

} // namespace tavro
