/*
 * Shared behaviour of drawing objects. Every move and turn goes through KeepingAttached, which
 * reads the rounded reference point before and after the change, notifies the store once and
 * shifts each attached object by that difference. Whether an object is painted combines its own
 * flag, its creator's generator and its store's hidden layers. Style is copied from the creator's
 * generator, and copied again on Restyle.
 */
#include "drawing/DrawObject.h"

#include "drawing/Creator.h"
#include "drawing/ObjectStore.h"
#include "base/Rounding.h"

#include <cmath>

namespace tavro {

DrawObject::DrawObject(ObjectKind kind) : kind_(kind) {}

DrawObject::~DrawObject() = default;

std::uint16_t DrawObject::CreatorId() const {
    // 0 when the object has no creator.
    return creator_ ? creator_->Id() : 0;
}

void DrawObject::Restyle() {
    if (!creator_) return;
    const GeneratorSettings& g = creator_->Generator();
    style_ = ObjectStyle{g.pen, g.brush, g.font, g.anchor, g.options};
    Changed();
}

void DrawObject::SetVisible(bool v) {
    // Setting the same value sends no change notification.
    if (visible_ == v) return;
    visible_ = v;
    Changed();
}

void DrawObject::RedrawArea() {
    Changed();
}

bool DrawObject::IsShown() const {
    if (!visible_) return false;
    if (creator_ && creator_->Generator().hidden) return false;
    if (store_ && store_->IsLayerHidden(layer_)) return false;
    return true;
}

DrawObject* DrawObject::Master() const {
    // The master is kept as an id and looked up on each call, so a deleted master gives null.
    return (store_ && master_) ? store_->Find(master_) : nullptr;
}

IPoint DrawObject::AttachOrigin() const {
    return Reference();
}

void DrawObject::MoveTo(IPoint p) {
    // The exact reference lands on p: a turned outline keeps no fraction of
    // where it was.
    const RPoint r = ExactReference();
    // Example: an exact reference of (10.4, 3.0) moved to (20, 5) is a move by (9.6, 2.0).
    MoveBy(RPoint{p.x - r.x, p.y - r.y});
}

RPoint DrawObject::ExactReference() const {
    const IPoint r = Reference();
    return {static_cast<double>(r.x), static_cast<double>(r.y)};
}

void DrawObject::MoveBy(int dx, int dy) {
    // A zero move returns before any change notification.
    if (dx == 0 && dy == 0) return;
    KeepingAttached([&] { Translate(dx, dy); });
}

void DrawObject::MoveBy(RPoint d) {
    if (d.x == 0.0 && d.y == 0.0) return;
    KeepingAttached([&] { TranslateExact(d.x, d.y); });
}

void DrawObject::TranslateExact(double dx, double dy) {
    // Ties round to even: 2.5 gives 2, 3.5 gives 4.
    Translate(RoundHalfEven(dx), RoundHalfEven(dy));
}

void DrawObject::Rotate(IPoint centre, double radians) {
    RotateAbout(RPoint{static_cast<double>(centre.x), static_cast<double>(centre.y)}, radians);
}

void DrawObject::RotateAbout(RPoint centre, double radians) {
    const RPoint pivot = rotateAboutPoint_ ? centre : ExactReference();
    const double c = std::cos(radians);
    // Cosine and sine are computed once and handed to the geometry for every vertex.
    const double s = std::sin(radians);
    KeepingAttached([&] { RotateGeometry(pivot, c, s); });
}

RPoint DrawObject::RotateExact(RPoint p, RPoint centre, double c, double s) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    // Counter-clockwise turn in y-up coordinates: (10, 0) about (0, 0) by a quarter turn (c 0, s
    // 1) gives (0, 10).
    return {centre.x + (dx * c - dy * s), centre.y + (dx * s + dy * c)};
}

IPoint DrawObject::RotatePoint(IPoint p, RPoint centre, double c, double s) {
    return Rounded(RotateExact({static_cast<double>(p.x), static_cast<double>(p.y)}, centre, c, s));
}

IPoint DrawObject::Rounded(RPoint p) { return {RoundHalfEven(p.x), RoundHalfEven(p.y)}; }

void DrawObject::Changed() {
    if (store_) store_->NotifyChanged();
}

void DrawObject::ShiftAttached(int dx, int dy) {
    if ((dx == 0 && dy == 0) || !store_) return;
    // Copy: moving an attached object never changes this list, but keep the
    // loop independent of that.
    const std::vector<ObjectId> ids = attached_;
    for (ObjectId id : ids)
        if (DrawObject* o = store_->Find(id)) o->MoveBy(dx, dy);
}

} // namespace tavro
