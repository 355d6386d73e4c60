/*
 * Reads axis points and vertical extents straight from drawn vertices. The two axis-point
 * functions accept only polygon kinds and pick vertices by name prefix, testing the box prefix
 * before the set-symbol prefix; any other object gives a default point. Top and bottom y accept
 * any multi-point object and scan all its vertices by y.
 */
#include "drawing/OutlineReference.h"

#include "drawing/ObjectKinds.h"
#include "drawing/SceneNames.h"
#include "geometry/UTrig.h"

#include <algorithm>

namespace tavro {

namespace {

const PolygonObject* AsPolygon(const DrawObject& object) {
    return IsPolygonKind(object.Kind()) ? static_cast<const PolygonObject*>(&object) : nullptr;
}

// Vertices are integers but the midpoint is real, so e.g. x 0 and 5 give 2.5.
RPoint Mid(const PolygonObject& p, int a, int b) {
    const IPoint u = p.Vertex(a);
    const IPoint v = p.Vertex(b);
    return MidPoint(u.x, u.y, v.x, v.y);
}

RPoint At(const PolygonObject& p, int i) {
    const IPoint u = p.Vertex(i);
    return {static_cast<double>(u.x), static_cast<double>(u.y)};
}

// compare(0, n, prefix) with a string shorter than the prefix compares unequal, so it gives false.
bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

RPoint RearReferencePoint(const DrawObject& object) {
    const PolygonObject* p = AsPolygon(object);
    if (!p) return {};
    if (StartsWith(p->Name(), nomes::kPrefixoCaixa)) return Mid(*p, 9, 10);
    if (StartsWith(p->Name(), nomes::kPrefixoTAVRO)) return At(*p, 0);
    return {};
}

RPoint FrontReferencePoint(const DrawObject& object) {
    const PolygonObject* p = AsPolygon(object);
    if (!p) return {};
    if (StartsWith(p->Name(), nomes::kPrefixoCaixa)) return Mid(*p, 4, 5);
    if (StartsWith(p->Name(), nomes::kPrefixoTAVRO)) return At(*p, 1);
    return {};
}

int OutlineTopY(const DrawObject& object) {
    const auto* m = dynamic_cast<const MultiPointObject*>(&object);
    if (!m) return 0;
    const auto& v = m->Vertices();
    // Only y is compared: vertices at y 0, 300 and -20 give 300.
    return std::max_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.y < b.y; })->y;
}

int OutlineBottomY(const DrawObject& object) {
    const auto* m = dynamic_cast<const MultiPointObject*>(&object);
    if (!m) return 0;
    const auto& v = m->Vertices();
    return std::min_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.y < b.y; })->y;
}

} // namespace tavro
