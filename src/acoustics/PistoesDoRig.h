#pragma once
// The boxes of an array as the prediction's sources: each box's front face,
// where it is and where it points, taken from the array model so that the
// map, the response at a seat, the report and the command line predict the
// very rig the side view draws.

#include "acoustics/Previsao.h"
#include "shell/ModeloRig.h"

#include <vector>

namespace tavro {

/// One piston per box of `rig`, box 1 first: the middle of its front face,
/// its axis and the box's front height (kAlturaPistaoMm). The subwoofers
/// are no sources: nothing is known of how they radiate.
std::vector<Pistao> PistoesDoRig(const ModeloRig& rig);

} // namespace tavro
