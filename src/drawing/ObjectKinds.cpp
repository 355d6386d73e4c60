/*
 * Implements geometry, bounds and edits for the drawing object kinds. A multi-point object keeps
 * two parallel lists of the same length: the whole-unit vertices it draws and the exact double
 * positions they come from. Whole-unit moves shift both lists. Exact moves and rotations change
 * the exact list and re-round the drawn one from it. Texts, points and rulers hold a single point.
 * A dimension line has no geometry of its own: it reads two point objects, its master and a second
 * one looked up by id in its store. Edits that change what is shown end in Changed().
 */
#include "drawing/ObjectKinds.h"

#include "drawing/Creator.h"
#include "drawing/ObjectStore.h"
#include "geometry/UTrig.h"
#include "shell/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace tavro {

// ---- multi-point objects ----

MultiPointObject::MultiPointObject(ObjectKind kind, std::span<const IPoint> points)
    : DrawObject(kind), vertices_(points.begin(), points.end()) {
    // Other methods read vertex 0 without checking, which relies on this constructor refusing an
    // empty list.
    if (vertices_.empty()) throw DrawingError("Objeto de desenho sem vértices");
    // The exact list starts as the whole vertices converted to double.
    exact_.reserve(vertices_.size());
    for (const IPoint& p : vertices_)
        exact_.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
}

IPoint MultiPointObject::Vertex(int i) const {
    if (i < 0 || i >= VertexCount()) throw RangeError("Índice de vértice fora da faixa");
    return vertices_[static_cast<std::size_t>(i)];
}

RPoint MultiPointObject::ExactVertex(int i) const {
    if (i < 0 || i >= VertexCount()) throw RangeError("Índice de vértice fora da faixa");
    return exact_[static_cast<std::size_t>(i)];
}

// The index is not checked, so callers must pass one below the vertex count. Any fractional part
// of the exact position is dropped.
void MultiPointObject::SetVertexAt(std::size_t i, IPoint p) {
    vertices_[i] = p;
    exact_[i] = {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The rectangle starts at vertex 0 and grows by each point's zero-size rectangle. For example,
// (0,0) and (10,-5) give {0,-5,10,0}. The list is never empty, so a value is always returned.
std::optional<IRect> MultiPointObject::Bounds() const {
    IRect r{vertices_[0].x, vertices_[0].y, vertices_[0].x, vertices_[0].y};
    for (const IPoint& p : vertices_)
        r = r.United({p.x, p.y, p.x, p.y});
    return r;
}

// Dereferencing needs no check because this class's Bounds always returns a value.
IPoint MultiPointObject::AttachOrigin() const {
    const IRect r = *Bounds();
    return {r.minX, r.minY};
}

// Both lists move by the same whole amount; the drawn vertices are not re-rounded from the exact
// ones.
void MultiPointObject::Translate(int dx, int dy) {
    for (IPoint& p : vertices_) {
        p.x += dx;
        p.y += dy;
    }
    for (RPoint& p : exact_) {
        p.x += dx;
        p.y += dy;
    }
}

// A run of fractional moves adds up in exact_, and the drawn vertices are re-rounded from that
// running total each time.
void MultiPointObject::TranslateExact(double dx, double dy) {
    for (std::size_t i = 0; i < exact_.size(); ++i) {
        exact_[i].x += dx;
        exact_[i].y += dy;
        vertices_[i] = Rounded(exact_[i]);
    }
}

void MultiPointObject::RotateGeometry(RPoint centre, double c, double s) {
    // The exact outline turns and is rounded once: the drawn vertices never
    // feed the next turn, so rounding cannot pile up however often it turns.
    for (std::size_t i = 0; i < exact_.size(); ++i) {
        exact_[i] = RotateExact(exact_[i], centre, c, s);
        vertices_[i] = Rounded(exact_[i]);
    }
}

// ---- lines ----

LineObject::LineObject(IPoint start, IPoint end)
    : MultiPointObject(ObjectKind::Line, std::array<IPoint, 2>{start, end}) {}

// When vertex 0 already sits exactly on p, this returns before any change or notification. A drawn
// vertex that matches p while its exact position is fractional is still reset.
void LineObject::SetStart(IPoint p) {
    if (p == vertices_[0] && exact_[0] == RPoint{double(p.x), double(p.y)}) return;
    KeepingAttached([&] { SetVertexAt(0, p); });
}

void LineObject::SetEnd(IPoint p) {
    if (p == vertices_[1] && exact_[1] == RPoint{double(p.x), double(p.y)}) return;
    SetVertexAt(1, p);
    Changed();
}

// Example: a=(100,50), b=(104,300). The x difference is 4, at most 8, so x = 92. The y difference
// is 250, so y is the smaller value, 50. The result is (92,50).
IPoint LineObject::AttachOrigin() const {
    constexpr int kNearlyStraight = 8;
    const IPoint a = vertices_[0];
    const IPoint b = vertices_[1];
    const int x =
        std::abs(b.x - a.x) <= kNearlyStraight ? a.x - kNearlyStraight : std::min(a.x, b.x);
    const int y =
        std::abs(b.y - a.y) <= kNearlyStraight ? a.y - kNearlyStraight : std::min(a.y, b.y);
    return {x, y};
}

// ---- texts ----

void TextObject::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

// For example, with height 200 and "ção" (3 characters in 5 bytes), w = lround(0.6·200·3) = 360. A
// TopLeft anchor gives a box above the anchor (y−h to y); any other anchor gives a box below it.
std::optional<IRect> TextObject::Bounds() const {
    std::size_t chars = 0;
    for (unsigned char ch : text_)
        if ((ch & 0xC0) != 0x80) ++chars; // count UTF-8 lead bytes only
    const int h = Style().font.height;
    const int w = static_cast<int>(std::lround(0.6 * h * static_cast<double>(chars)));
    if (Style().anchor == TextAnchor::TopLeft)
        return IRect{anchor_.x, anchor_.y - h, anchor_.x + w, anchor_.y};
    return IRect{anchor_.x, anchor_.y, anchor_.x + w, anchor_.y + h};
}

void TextObject::Translate(int dx, int dy) {
    anchor_.x += dx;
    anchor_.y += dy;
}

// The anchor is turned as a whole point each time; unlike multi-point objects, no exact copy is
// kept.
void TextObject::RotateGeometry(RPoint centre, double c, double s) {
    anchor_ = RotatePoint(anchor_, centre, c, s);
}

// ---- points and rulers ----

void PointObject::Translate(int dx, int dy) {
    at_.x += dx;
    at_.y += dy;
}

void PointObject::RotateGeometry(RPoint centre, double c, double s) {
    at_ = RotatePoint(at_, centre, c, s);
}

// A ruler moves with its position, but its rotation is empty, so turning leaves it in place.
void RulerObject::Translate(int dx, int dy) {
    position_.x += dx;
    position_.y += dy;
}

// ---- dimension lines ----

PointObject* DimensionLineObject::FirstPoint() const {
    // The master is the object this line is attached to, read here as a PointObject.
    return static_cast<PointObject*>(Master());
}

// The second point is held only as an id and is looked up in the store on every call. The result
// is null when there is no store or when second_ is unset.
PointObject* DimensionLineObject::SecondPoint() const {
    return (Store() && second_) ? static_cast<PointObject*>(Store()->Find(second_)) : nullptr;
}

// On success only the id is stored. A later successful Connect replaces the earlier second point.
bool DimensionLineObject::Connect(PointObject& second) {
    PointObject* first = FirstPoint();
    if (!first || &second == first || second.Store() != Store()) return false;
    auto* dimCreator = dynamic_cast<DimLineCreator*>(GetCreator());
    if (dimCreator && !dimCreator->AcceptsPoint(second)) return false;
    second_ = second.Id();
    Changed();
    return true;
}

// Example: p=(0,0) and q=(3000,4000) give 4000 for Vertical, 3000 for Horizontal and 5000 for
// Aligned.
double DimensionLineObject::Length() const {
    const PointObject* a = FirstPoint();
    const PointObject* b = SecondPoint();
    if (!a || !b) return 0.0;
    const IPoint p = a->Reference();
    const IPoint q = b->Reference();
    switch (orientation_) {
    case DimensionOrientation::Vertical:
        return std::abs(static_cast<double>(q.y) - p.y);
    case DimensionOrientation::Horizontal:
        return std::abs(static_cast<double>(q.x) - p.x);
    case DimensionOrientation::Aligned:
        break;
    }
    return PointDistance(p.x, p.y, q.x, q.y);
}

// Example: a length of 12344 becomes 1234.4 cm, rounds to 1234, and prints as " 12,34m".
std::string DimensionLineObject::Text() const {
    if (!IsComplete()) return {};
    // Whole centimetres first, ties away from zero as a person reading the
    // millimetres would round them; printing the double directly would turn
    // 5005 mm into 5,00 because 5.005 is stored just below itself.
    const double cm = std::round(Length() / 10.0);
    std::string text = " ";
    text += FormatFixed(cm / 100.0, 2);
    text += 'm';
    return text;
}

// Without a first point, the reference is a default-constructed IPoint.
IPoint DimensionLineObject::Reference() const {
    const PointObject* a = FirstPoint();
    return a ? a->Reference() : IPoint{};
}

// While the line is incomplete there are no bounds. Otherwise the bounds are the rectangle
// spanning both points.
std::optional<IRect> DimensionLineObject::Bounds() const {
    const PointObject* a = FirstPoint();
    const PointObject* b = SecondPoint();
    if (!a || !b) return std::nullopt;
    return a->Bounds()->United(*b->Bounds());
}

} // namespace tavro
