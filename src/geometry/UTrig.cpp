#include "geometry/UTrig.h"

#include <cmath>

namespace tavro {

double PointDistance(double x1, double y1, double x2, double y2) {
    const double s = std::fabs(x1 - x2) * std::fabs(x1 - x2) + std::fabs(y1 - y2) * std::fabs(y1 - y2);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

TPoint3D MidPoint3D(double x1, double y1, double z1, double x2, double y2, double z2) {
    return {x1 + (x2 - x1) / 2.0, y1 + (y2 - y1) / 2.0, z1 + (z2 - z1) / 2.0};
}

} // namespace tavro
