#pragma once
// Test oracle for the rig scene: the rig's polygons rebuilt from the vertex
// tables and the placement rules of the rig build, their area-weighted centroid
// (shoelace formula) and the static equilibrium angle about the pick-up anchor.
// Nothing here uses Box2D.

#include "physics/UTavro6.h"

#include <string>
#include <vector>

namespace tavro::test {

struct Poligono {
    std::vector<VerticeRig> v; ///< counter-clockwise
};

/// Signed area (positive for counter-clockwise) and centroid of a simple polygon.
struct AreaCentroide {
    double area = 0.0;
    double cx = 0.0;
    double cy = 0.0;
};
AreaCentroide Shoelace(const Poligono& p);

/// The rig's polygons in rig-body coordinates: bumper, subwoofers, boxes.
std::vector<Poligono> PoligonosRig(const RigSnapshot& rig);

/// Box k's hinge H(k), k = 1..qtdCaixas.
VerticeRig Dobradica(const RigSnapshot& rig, int k);

/// Area-weighted centroid of all parts (the centre of mass at uniform density).
AreaCentroide CentroDeMassa(const RigSnapshot& rig);

/// The pin's anchor on the rig: (x of the hole, 5.01).
VerticeRig AncoraRig(const RigSnapshot& rig);

/// Body angle, degrees counter-clockwise, at which the centre of mass lies
/// straight below the anchor.
double AnguloEquilibrioGraus(const RigSnapshot& rig);

/// The rig in words, for a failing case: hole, counts and splays.
std::string DescreveRig(const RigSnapshot& rig);

} // namespace tavro::test
