#pragma once
// Axis points and vertical extent of drawn outlines, read from the vertices
// of polygon objects.

#include "drawing/DrawObject.h"
#include "geometry/Point.h"

namespace tavro {

/// Rear axis point: for a box ("caixa_...") the middle of vertices 9 and 10
/// (the back face), for a set symbol ("tavro_...") vertex 0, otherwise
/// (0, 0, 0). A box or symbol with too few vertices is a RangeError.
RPoint RearReferencePoint(const DrawObject& object);

/// Front axis point: for a box the middle of vertices 4 and 5 (the front
/// face), for a set symbol vertex 1, otherwise (0, 0, 0).
RPoint FrontReferencePoint(const DrawObject& object);

/// Largest vertex y of a polygon (or line, polyline); 0 for an object
/// without vertices.
int OutlineTopY(const DrawObject& object);

/// Smallest vertex y of a polygon (or line, polyline); 0 for an object
/// without vertices.
int OutlineBottomY(const DrawObject& object);

} // namespace tavro
