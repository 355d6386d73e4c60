#pragma once
// Plane geometry of the drawing: distances, angles, intersections and the
// clipping of aiming lines to the venue. Coordinates are world millimetres,
// x right, y up; angles are degrees counter-clockwise from +x.
//
// Several results carry small deliberate offsets (1e-7 in angles, 1e-6 in
// slopes) that the coverage lines and the automatic fit are tuned to; keep
// them when touching this code.

#include "geometry/Point.h"

namespace tavro {

/// Status of LineIntersection: the lines meet and X, Y hold the crossing.
inline constexpr int kLinesMeet = 0;
/// Status of LineIntersection: the slopes are identical; X, Y were not written.
inline constexpr int kLinesParallel = 902;

/// Euclidean distance; exactly 0 for a point with itself.
double PointDistance(double x1, double y1, double x2, double y2);

/// Middle of two points, each coordinate a1 + (a2 - a1) / 2.
RPoint MidPoint(double x1, double y1, double x2, double y2);

/// The same angle in [0, 360). A negative value so close to 0 that adding 360
/// rounds to 360 gives 360. Infinity and NaN give NaN.
double NormalizeAngle(double a);

/// Direction from (x1, y1) to (x2, y2) in degrees, [0, 360); 0 for identical
/// points. An exactly horizontal or vertical direction is nudged by 1e-7 mm, so
/// +x gives just below 360, -x just above 180, +y just above 90, -y just below 270.
double SegmentAngle(double x1, double y1, double x2, double y2);

/// Crossing of the infinite lines through S1 and S2 in slope-intercept form.
/// A run below 1e-6 counts as +1e-6 (a steep line through its first point) and
/// a slope difference below 1e-6 as +1e-6. Returns kLinesMeet with X, Y set, or
/// kLinesParallel, leaving X and Y untouched, when the slopes are equal.
int LineIntersection(const RSegment& S1, const RSegment& S2, double& X, double& Y);

/// Moves the far end to P1 + (P2 - P1) * f / 40 (x and y; a 40 mm segment gets
/// length f). For f < 0 the two ends are then swapped whole, so P1 is the new
/// far point and P2 the old P1.
void ScaleSegment(RSegment& S, double f);

/// +1 when (x3, y3) lies left of the directed line (x1, y1) -> (x2, y2),
/// -1 when right, 0 when on it.
int PointSide(double x1, double y1, double x2, double y2, double x3, double y3);

/// Whether segment (x1, y1)-(x2, y2) crosses segment (x3, y3)-(x4, y4); touching
/// counts, collinear segments never cross. X, Y always receive a point: the
/// crossing of the infinite lines, or for parallel segments (x3, y3) when
/// collinear and (x4, y4) otherwise.
bool IntersectionPoint(double& X, double& Y, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4);

/// Side view: moves the far end of S onto the room box 0..comprimentoMm by
/// 0..alturaMm (top, far wall or floor, whichever the line meets first going
/// towards +x). A steep or vertical line ends on the floor going down and on
/// the top going up. Only P2's x and y change; a short line is lengthened.
void limitaLinha(RSegment& S, int comprimentoMm, int alturaMm);

/// Corners of audience zone 1 seen from above, whole millimetres: P0 and P3
/// on the start edge (x = 0), P1 and P2 on the far edge (x = length), P0 and
/// P1 the upper ones. The narrower end is centred on the wider one; an odd
/// difference of the widths leaves half a millimetre, which rounds to even.
struct ContornoZona1 {
    IPoint P0;
    IPoint P1;
    IPoint P2;
    IPoint P3;
};

/// The zone-1 corners for widths and length in metres (rounded here to whole
/// millimetres).
ContornoZona1 ContornoAmb1(double larguraIniM, double larguraFinM, double comprimentoM);

/// Plan view: lengthens S 25 times and ends it where it leaves audience zone 1,
/// a trapezoid of near width larguraIniM, far width larguraFinM and length
/// comprimentoM (metres, rounded here to whole millimetres) centred on its
/// wider end. Only P2's x and y change.
void limitaLinhaAmb(RSegment& S, double larguraIniM, double larguraFinM, double comprimentoM);

} // namespace tavro
