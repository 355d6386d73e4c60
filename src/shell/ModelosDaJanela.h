#pragma once
// The array and audience models of the design a window shows: the record its
// controls and state give (a number still being typed counts with the value
// its edit last committed), the rig turned as the drawing shows it. The parts
// that compute from the drawn geometry (lines, level estimate, maps, the fit)
// take it from here, so what they compute is what the drawing shows without
// reading a drawn object.

#include "shell/ModeloConjunto.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"

namespace tavro {

class DesignControls;
struct DesignState;

/// The rig of the design in the controls, turned by the bumper angle the
/// drawing applies.
ModeloRig ModeloRigDaJanela(const DesignControls& c, const DesignState& estado);

/// The zones of the design in the controls.
ModeloPlateia ModeloPlateiaDaJanela(const DesignControls& c, const DesignState& estado);

/// Set k (1 or 2) of the plan view where its symbol is drawn and as it is
/// turned.
ModeloConjunto ModeloConjuntoDaJanela(const DesignState& estado, int k);

} // namespace tavro
