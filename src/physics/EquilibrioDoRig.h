#pragma once
// The angle a hung rig comes to rest at, without simulating it: the pin at
// the pick-up hole holds the rig, so it hangs still when its centre of mass
// lies straight below the pin. The centre of mass is that of the polygons the
// physics scene hangs (every part of the same density, so each weighs by its
// side-view area). The scene sets its rig at this angle once Box2D has put
// it to sleep; what weighs many designs (the optimiser) asks it directly
// instead of settling a Box2D world per design, and gets the very pose the
// design hangs at when it is applied.

#include "physics/UTavro6.h"

namespace tavro {

struct TProjeto;

/// The rig of a design as the physics scene is built from it once the record
/// is loaded: the hole, the counts and the splays as the controls hold them
/// (the splays rounded to whole degrees within their ranges, none below the
/// last box).
RigSnapshot RigDoProjeto(const TProjeto& projeto);

/// Side-view area (m^2) and centroid (m, rig-body coordinates) of the rig.
struct CentroDeMassaRig {
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
};
CentroDeMassaRig CentroDeMassa(const RigSnapshot& rig);

/// The pin's point on the rig, rig-body coordinates: the hole's x, 1 cm above
/// the bumper's centre line.
VerticeRig AncoraDoFuro(int furo);

/// The turn of the rig at rest, degrees counter-clockwise: what the window
/// applies to the drawing once the physics settles (`AnguloBumperAplicado`,
/// the physics' clockwise `AnguloBumper` negated). RangeError for a hole
/// outside 1..7 or a box count outside 0..12.
double AnguloDeEquilibrio(const RigSnapshot& rig);
/// The same for a design; 0 for a stack, which nothing turns.
double AnguloDeEquilibrio(const TProjeto& projeto);

} // namespace tavro
