#pragma once
// Outline templates of the rig's parts and of the plan-view set symbol, in
// millimetres with y up. Vertex 0 is the part's reference point: the point
// placement moves and turning pivots on; vertices 1 to 12 trace the outline.
// The drawing and the array model both build on these, so a part has one shape.

#include "geometry/Point.h"

#include <array>

namespace tavro {

using Contorno = std::array<RPoint, 13>;

// clang-format off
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
// clang-format on

/// A subwoofer's height, mm (its outline's top edge): subs hang this far apart.
inline constexpr int kAlturaSubMm = static_cast<int>(ContornoSub[2].y);
/// A box's height at the front, mm (its outline's top front corner): each
/// box's hinge is this far below the one above it, along the box's face.
inline constexpr int kAlturaCaixaMm = static_cast<int>(ContornoCaixa[2].y);

/// The box's front face runs from vertex kFrenteCaixa[0] to kFrenteCaixa[1],
/// its back face from kTraseiraCaixa[0] to kTraseiraCaixa[1]: the middles of
/// the two are where a box's axis leaves it and where it starts.
inline constexpr std::array<int, 2> kFrenteCaixa{4, 5};
inline constexpr std::array<int, 2> kTraseiraCaixa{9, 10};

} // namespace tavro
