/*
 * Each Make method builds an object of its kind and hands it to Emit, which finds the target store
 * (a DrawingError without one), lets Prepare copy the generator's layer, nominal size and style
 * and a shared link to this creator onto the object, and appends it. Attached texts and dimension
 * lines are then linked to a master of the same store by id. RestyleObjects later copies the
 * generator's style again onto the objects that link back to this creator.
 */
#include "drawing/Creator.h"

#include "drawing/SceneNames.h"

namespace tavro {

namespace {

// Compares the master's own store with this creator's current store, so a master from another
// store throws instead of being linked by an id that store would not resolve.
void RequireSameStore(const DrawObject& master, const ObjectStore& store) {
    if (master.Store() != &store)
        throw DrawingError("O objeto mestre pertence a outro conjunto de objetos");
}

} // namespace

ObjectStore& Creator::TargetStore() const {
    if (!store_) throw DrawingError("Criador de objetos sem área de desenho: " + name_);
    return *store_;
}

void Creator::Prepare(DrawObject& object) {
    // shared_from_this needs the creator to be owned by a std::shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    object.creator_ = shared_from_this();
    object.layer_ = generator_.layer;
    object.nominalWidth_ = generator_.width;
    object.nominalHeight_ = generator_.height;
    object.style_ = ObjectStyle{generator_.pen, generator_.brush, generator_.font,
                                generator_.anchor, generator_.options};
}

void Creator::Attach(DrawObject& object, DrawObject& master) {
    // Both callers run this after Emit, so the new object's id is set before it is recorded on the
    // master.
    object.master_ = master.Id();
    master.attached_.push_back(object.Id());
}

void Creator::RestyleObjects() {
    if (!store_) return;
    store_->ForEach([this](DrawObject& o) {
        // Matches by creator pointer: objects of other creators in the store are left alone, and
        // objects this creator made in an earlier store are not reached.
        if (o.GetCreator() == this) o.Restyle();
    });
}

PolygonObject* PolygonCreator::MakePolygon(std::span<const IPoint> points) {
    return Emit(std::make_unique<PolygonObject>(points));
}

GradientPolygonObject* GradPolygonCreator::MakePolygon(std::span<const IPoint> points) {
    auto object =
        std::make_unique<GradientPolygonObject>(points, gradDistance_, gradDistPixels_, caixas_);
    object->SetName(nomes::kGradienteNovo);
    GradientPolygonObject* made = Emit(std::move(object));
    // A new area is drawn at once, and that first drawing fixes its colour
    // stops: whoever labels the colours reads them right after creation.
    made->Render();
    return made;
}

LineObject* LineCreator::MakeLine(IPoint start, IPoint end) {
    return Emit(std::make_unique<LineObject>(start, end));
}

PolylineObject* LineCreator::MakePolyline(std::span<const IPoint> points) {
    if (points.size() < 2) throw DrawingError("Uma polilinha precisa de dois pontos ou mais");
    return Emit(std::make_unique<PolylineObject>(points));
}

TextObject* TextCreator::MakeText(IPoint anchor, std::string text) {
    return Emit(std::make_unique<TextObject>(anchor, std::move(text), wordWrap_));
}

TextObject* TextCreator::MakeAttached(DrawObject& master, int dx, int dy, std::string text) {
    RequireSameStore(master, TargetStore());
    const IPoint origin = master.AttachOrigin();
    // The anchor is fixed from the master's AttachOrigin at this moment: a master at (100, 50)
    // with dx 10 and dy -5 puts the text at (110, 45).
    TextObject* text_object = MakeText({origin.x + dx, origin.y + dy}, std::move(text));
    Attach(*text_object, master);
    return text_object;
}

PointObject* PointCreator::MakePoint(IPoint at) {
    return Emit(std::make_unique<PointObject>(at));
}

bool DimLineCreator::AcceptsPoint(const PointObject& p) const {
    // With no connectable creator set, every point is accepted.
    return !connectable_ || p.GetCreator() == connectable_.get();
}

DimensionLineObject* DimLineCreator::MakeDimension(PointObject& first) {
    // The store check runs before the acceptance test, so a point of another store throws rather
    // than returning null.
    RequireSameStore(first, TargetStore());
    if (!AcceptsPoint(first)) return nullptr;
    DimensionLineObject* dim = Emit(std::make_unique<DimensionLineObject>(orientation_));
    Attach(*dim, first);
    return dim;
}

RulerObject* RulerCreator::MakeRuler(IPoint position) {
    return Emit(std::make_unique<RulerObject>(position, direction_, numberEvery_));
}

} // namespace tavro
