#pragma once
// Readable failure messages for the program's point types.

#include "geometry/Point.h"

#include <ostream>

namespace tavro {

inline void PrintTo(const IPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

inline void PrintTo(const TPoint3D& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ", " << p.Z << ")";
}

} // namespace tavro
