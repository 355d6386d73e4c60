#pragma once
// Point types of the drawing plane: whole millimetres for what is drawn,
// doubles for exact positions and everything computed from them.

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

/// A drawn (whole millimetre) point as a point to compute with.
inline RPoint ParaReal(IPoint p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

} // namespace tavro
