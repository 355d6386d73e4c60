#pragma once
// Turning drawn objects by degrees (counter-clockwise positive), either about
// a given point or about the object's own reference point.

#include "drawing/DrawObject.h"

namespace tavro {

inline constexpr double kGrausParaRadianos = 0.017453292519943295;

/// Turns `o` about `centro` by `graus`; the object's attached labels follow
/// its reference point by translation.
inline void GiraSobrePonto(DrawObject& o, IPoint centro, double graus) {
    o.SetRotateAboutPoint(true);
    o.Rotate(centro, graus * kGrausParaRadianos);
}

/// The same about an exact point: the rig turns about the exact hinge of a
/// part, so that turning back and forth returns every part exactly.
inline void GiraSobrePonto(DrawObject& o, RPoint centro, double graus) {
    o.SetRotateAboutPoint(true);
    o.RotateAbout(centro, graus * kGrausParaRadianos);
}

/// Turns `o` about its own exact reference point by `graus`.
inline void GiraSobreReferencia(DrawObject& o, double graus) {
    o.SetRotateAboutPoint(false);
    o.RotateAbout(o.ExactReference(), graus * kGrausParaRadianos);
}

} // namespace tavro
