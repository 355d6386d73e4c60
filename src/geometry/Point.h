#pragma once
// Point types of the drawing plane: integer millimetres for drawing objects,
// doubles for the geometry helpers.

namespace tavro {

/// A vertex of a drawing object, whole millimetres, x right, y up.
struct IPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const IPoint&, const IPoint&) = default;
};

/// An exact position in millimetres: where a drawn vertex really is, before
/// it is rounded to whole millimetres for drawing.
struct RPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const RPoint&, const RPoint&) = default;
};

/// A straight piece between two exact positions in millimetres, from P1 to P2.
struct RSegment {
    RPoint P1;
    RPoint P2;
    friend bool operator==(const RSegment&, const RSegment&) = default;
};

/// A point of the plane in doubles; Z is carried along and always 0.
struct TPoint3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

/// A drawn (whole millimetre) point as a point to compute with.
inline TPoint3D Real3D(IPoint p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y), 0.0};
}

/// Two points; stands for the segment or the infinite line through them,
/// as each operation says. P2 is the "far end".
struct TSegment3D {
    TPoint3D P1;
    TPoint3D P2;
    friend bool operator==(const TSegment3D&, const TSegment3D&) = default;
};

} // namespace tavro
