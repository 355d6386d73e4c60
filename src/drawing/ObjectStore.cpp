/*
 * Owns drawing objects in a vector of unique pointers, alongside a hash map from id value to
 * pointer. Every add, copy and delete keeps the two containers in step and then calls
 * NotifyChanged, which bumps the revision and calls each observer. Deletion works on marks:
 * callers mark objects, and DeleteMarked widens that set through master and dimension links before
 * removing it. CopyFrom fills an empty store with copies of chosen objects, keeping their ids.
 * AppendObject, reached from the Append template that Creator may call, hands out ids from a
 * counter that only moves forward.
 */
#include "drawing/ObjectStore.h"

#include "drawing/ObjectKinds.h"

#include <algorithm>
#include <unordered_set>

namespace tavro {

ObjectStore::~ObjectStore() {
    // Observers may unsubscribe while being told; work on a copy.
    const std::vector<StoreObserver*> observers = observers_;
    for (StoreObserver* o : observers)
        o->StoreDestroyed();
}

// Count is an int, so a negative index is caught here before it becomes a huge size_t.
DrawObject& ObjectStore::At(int index) const {
    if (index < 0 || index >= Count()) throw RangeError("Índice de objeto fora da faixa");
    return *objects_[static_cast<std::size_t>(index)];
}

// Deleted objects are erased from byId_, so an id outlives its object and then resolves to null;
// ObjectRef depends on this.
DrawObject* ObjectStore::Find(ObjectId id) const {
    const auto it = byId_.find(id.value);
    return it == byId_.end() ? nullptr : it->second;
}

// Linear scan by address, so it is linear in the store size; an equal object held by another store
// gives -1.
int ObjectStore::IndexOf(const DrawObject& object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() == &object) return static_cast<int>(i);
    return -1;
}

// nextId_ is left as it is, so ids handed out before the clear are never given again, and
// observers stay registered.
void ObjectStore::Clear() {
    objects_.clear();
    byId_.clear();
    hiddenLayers_.clear();
    NotifyChanged();
}

int ObjectStore::DeleteMarked() {
    std::unordered_set<std::uint64_t> doomed;
    for (const auto& o : objects_)
        if (o->Marked()) doomed.insert(o->Id().value);
    // Nothing marked returns 0 without notifying, so the revision does not move.
    if (doomed.empty()) return 0;

    // Attached objects go with their master, at any depth; a dimension line
    // also goes with its second point, since it would measure nothing.
    bool grew = true;
    // Full sweeps repeat until one adds nothing, so chains go whatever their store order. With
    // order C, B, A, A marked, B's master A and C's master B, sweep 1 adds B, sweep 2 adds C,
    // sweep 3 adds nothing: 3 removed.
    while (grew) {
        grew = false;
        for (const auto& o : objects_) {
            if (doomed.count(o->Id().value)) continue;
            bool goes = o->master_ && doomed.count(o->master_.value);
            if (!goes && o->Kind() == ObjectKind::DimensionLine) {
                const auto& dim = static_cast<const DimensionLineObject&>(*o);
                goes = dim.second_ && doomed.count(dim.second_.value);
            }
            if (goes) {
                doomed.insert(o->Id().value);
                grew = true;
            }
        }
    }

    for (std::uint64_t id : doomed)
        byId_.erase(id);
    // Removing the owning pointers here destroys the objects; byId_ has already lost their
    // entries.
    std::erase_if(objects_, [&](const auto& o) { return doomed.count(o->Id().value) != 0; });
    // Survivors may still list doomed objects as attached; those ids are dropped so attached_
    // holds only live objects.
    for (const auto& o : objects_)
        std::erase_if(o->attached_, [&](ObjectId id) { return doomed.count(id.value) != 0; });
    NotifyChanged();
    return static_cast<int>(doomed.size());
}

// Does not call NotifyChanged, so the revision stays the same.
void ObjectStore::ClearMarks() {
    for (const auto& o : objects_)
        o->Unmark();
}

int ObjectStore::MarkedCount() const {
    return static_cast<int>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->Marked(); }));
}

void ObjectStore::SetLayerHidden(int layer, bool hidden) {
    // insert().second and erase() report whether the set changed, so repeating the current state
    // neither bumps the revision nor notifies.
    const bool changed =
        hidden ? hiddenLayers_.insert(layer).second : hiddenLayers_.erase(layer) != 0;
    if (changed) NotifyChanged();
}

void ObjectStore::AddObserver(StoreObserver* o) {
    // Null and repeated observers are ignored, so each one is called once per change.
    if (o && std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void ObjectStore::RemoveObserver(StoreObserver* o) {
    std::erase(observers_, o);
}

void ObjectStore::NotifyChanged() {
    // Bumped before the calls, so an observer reading Revision inside StoreChanged sees the new
    // value. The loop re-reads size each step, so an observer added during the round is also
    // called.
    ++revision_;
    for (std::size_t i = 0; i < observers_.size(); ++i)
        observers_[i]->StoreChanged();
}

namespace {

// A new object of the same kind and geometry; the base part is copied by
// CopyFrom, which as the store may reach it.
std::unique_ptr<DrawObject> CopyShape(const DrawObject& o) {
    // Only kind and geometry are rebuilt here; a kind not listed falls out of the switch into the
    // DrawingError.
    switch (o.Kind()) {
    case ObjectKind::Polygon: {
        const auto& p = static_cast<const PolygonObject&>(o);
        auto c = std::make_unique<PolygonObject>(p.Vertices());
        c->SetName(p.Name());
        return c;
    }
    case ObjectKind::GradientPolygon: {
        const auto& g = static_cast<const GradientPolygonObject&>(o);
        auto c = std::make_unique<GradientPolygonObject>(g.Vertices(), g.GradDistance(),
                                                         g.GradDistPixels(), g.Caixas());
        // The colour stops came with the first rendering on its canvas; a
        // copy without them would paint as a plain polygon.
        c->Gradient() = g.Gradient();
        c->SetName(g.Name());
        // The grid never changes once made: the copy shares it.
        c->SetNiveis(g.Niveis());
        return c;
    }
    case ObjectKind::Line: {
        const auto& l = static_cast<const LineObject&>(o);
        return std::make_unique<LineObject>(l.Start(), l.End());
    }
    case ObjectKind::Polyline:
        return std::make_unique<PolylineObject>(static_cast<const PolylineObject&>(o).Vertices());
    case ObjectKind::Text: {
        const auto& t = static_cast<const TextObject&>(o);
        return std::make_unique<TextObject>(t.Reference(), t.Text(),
                                            t.ClassName() == std::string_view("TTextWbrkObj"));
    }
    case ObjectKind::Point:
        return std::make_unique<PointObject>(o.Reference());
    case ObjectKind::DimensionLine:
        // A dimension line gets only its orientation; CopyFrom sets its second point when that
        // point is also copied.
        return std::make_unique<DimensionLineObject>(
            static_cast<const DimensionLineObject&>(o).Orientation());
    case ObjectKind::Ruler: {
        const auto& r = static_cast<const RulerObject&>(o);
        return std::make_unique<RulerObject>(r.Reference(), r.Direction(), r.NumberEvery());
    }
    }
    throw DrawingError("Tipo de objeto desconhecido");
}

} // namespace

void ObjectStore::CopyFrom(const ObjectStore& source,
                           const std::function<bool(const DrawObject&)>& keep) {
    // Ids are copied unchanged, so objects already here could clash with them.
    if (!objects_.empty()) throw DrawingError("A cópia precisa de um conjunto de objetos vazio");
    // Kept ids are gathered first, so the second pass can tell whether a link target is copied
    // whichever comes first in store order.
    std::unordered_set<std::uint64_t> kept;
    for (const auto& o : source.objects_)
        if (keep(*o)) kept.insert(o->Id().value);
    // A null id counts as not copied; links to objects left out are dropped, leaving e.g. a null
    // master.
    auto copied = [&](ObjectId id) { return id && kept.count(id.value) != 0; };

    for (const auto& o : source.objects_) {
        if (!kept.count(o->Id().value)) continue;
        std::unique_ptr<DrawObject> c = CopyShape(*o);
        // The source id is kept rather than drawn from nextId_, so an id taken from a source
        // object finds its copy here.
        c->id_ = o->id_;
        c->store_ = this;
        c->creator_ = o->creator_;
        c->style_ = o->style_;
        c->layer_ = o->layer_;
        c->nominalWidth_ = o->nominalWidth_;
        c->nominalHeight_ = o->nominalHeight_;
        c->visible_ = o->visible_;
        c->rotateAboutPoint_ = o->rotateAboutPoint_;
        if (copied(o->master_)) c->master_ = o->master_;
        for (ObjectId a : o->attached_)
            if (copied(a)) c->attached_.push_back(a);
        if (o->Kind() == ObjectKind::DimensionLine) {
            const ObjectId second = static_cast<const DimensionLineObject&>(*o).second_;
            if (copied(second)) static_cast<DimensionLineObject&>(*c).second_ = second;
        }
        byId_.emplace(c->id_.value, c.get());
        objects_.push_back(std::move(c));
    }
    // The larger counter wins, so later appends here never reuse a copied id.
    nextId_ = std::max(nextId_, source.nextId_);
    hiddenLayers_ = source.hiddenLayers_;
    NotifyChanged();
}

void ObjectStore::AppendObject(std::unique_ptr<DrawObject> object) {
    // Post-increment: in a new store the first object gets id 1.
    object->id_ = ObjectId{nextId_++};
    object->store_ = this;
    byId_.emplace(object->id_.value, object.get());
    objects_.push_back(std::move(object));
    NotifyChanged();
}

} // namespace tavro
