#pragma once
// Plane geometry of the drawing: distances, angles, intersections and the
// clipping of aiming lines to the venue. Coordinates are world millimetres,
// x right, y up; angles are degrees counter-clockwise from +x.

#include "geometry/Point.h"

namespace tavro {

/// Euclidean distance; exactly 0 for a point with itself.
double PointDistance(double x1, double y1, double x2, double y2);

/// Middle of two points, each coordinate a1 + (a2 - a1) / 2.
TPoint3D MidPoint3D(double x1, double y1, double z1, double x2, double y2, double z2);

} // namespace tavro
