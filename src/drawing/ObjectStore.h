#pragma once
// The object store of a canvas: an ordered list of drawing objects that owns
// them, with lookup by id, marking and deletion of marked objects together
// with whatever is attached to them.

#include "drawing/DrawObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tavro {

/// Told about changes of a store; canvases use it to ask for a repaint.
class StoreObserver {
public:
    virtual ~StoreObserver() = default;
    /// Something drawn changed (an object added, moved, restyled, deleted...).
    virtual void StoreChanged() = 0;
    /// The store is being destroyed; drop every pointer to it.
    virtual void StoreDestroyed() = 0;
};

/// Ordered, owning list of drawing objects. An object's index is its position
/// in creation order; deleting objects closes the gap.
class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore();

    int Count() const { return static_cast<int>(objects_.size()); }
    /// The object at `index`; an index outside 0..Count()-1 is a RangeError.
    DrawObject& At(int index) const;
    /// The object with this id, or null once it has been deleted.
    DrawObject* Find(ObjectId id) const;
    /// Position of the object in the store, or -1 if it is not in this store.
    int IndexOf(const DrawObject& object) const;

    /// Runs `f(object)` once per object in store order. Objects added by `f`
    /// are not visited; `f` must not delete objects.
    template <class F> void ForEach(F&& f) const {
        const std::size_t n = objects_.size();
        for (std::size_t i = 0; i < n && i < objects_.size(); ++i)
            f(*objects_[i]);
    }

    /// Removes every object and forgets every hidden layer.
    void Clear();
    /// Removes every marked object together with the objects attached to it
    /// (and their own attached objects), and dimension lines whose second
    /// point goes. Returns how many objects were removed.
    int DeleteMarked();
    /// Unmarks every object.
    void ClearMarks();
    int MarkedCount() const;

    /// Copies into this empty store the objects of `source` that `keep`
    /// accepts: same ids, geometry, looks, creators, visibility and layers,
    /// and the links between copied objects (master, dimension points).
    /// Nothing done to the source afterwards reaches the copies; a picture of
    /// a canvas holds its objects this way. A store that is not empty is a
    /// DrawingError.
    void CopyFrom(const ObjectStore& source, const std::function<bool(const DrawObject&)>& keep);

    /// Hidden layers are not painted and do not count as visible.
    void SetLayerHidden(int layer, bool hidden);
    bool IsLayerHidden(int layer) const { return hiddenLayers_.count(layer) != 0; }

    void AddObserver(StoreObserver* o);
    void RemoveObserver(StoreObserver* o);
    /// Tells the observers that something drawn changed.
    void NotifyChanged();
    /// Counts every change; a painter can skip work when it has not moved.
    std::uint64_t Revision() const { return revision_; }

private:
    friend class Creator;

    /// Appends an object made by a creator and gives it its id.
    template <class T> T* Append(std::unique_ptr<T> object) {
        T* raw = object.get();
        AppendObject(std::unique_ptr<DrawObject>(std::move(object)));
        return raw;
    }
    void AppendObject(std::unique_ptr<DrawObject> object);

    std::vector<std::unique_ptr<DrawObject>> objects_;
    std::unordered_map<std::uint64_t, DrawObject*> byId_;
    std::uint64_t nextId_ = 1;
    std::set<int> hiddenLayers_;
    std::vector<StoreObserver*> observers_;
    std::uint64_t revision_ = 0;
};

/// Thrown when code follows a reference to an object that has been deleted.
class StaleObjectError : public DrawingError {
public:
    using DrawingError::DrawingError;
};

/// A reference to a drawing object that survives its deletion: it then
/// resolves to null instead of dangling. Lookup is one hash probe. The store
/// itself must outlive the reference.
template <class T = DrawObject> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object) // NOLINT: a plain pointer converts on purpose
        : store_(object ? object->Store() : nullptr), id_(object ? object->Id() : ObjectId{}) {}

    /// A reference to a derived kind converts to one to a base kind.
    template <class U>
    requires std::is_convertible_v<U*, T*>
    ObjectRef(const ObjectRef<U>& other) // NOLINT: as the pointers convert
        : store_(other.Store()), id_(other.Id()) {}

    /// The object, or null when it has been deleted (or never was).
    T* Get() const { return store_ ? static_cast<T*>(store_->Find(id_)) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// The object; a deleted one is a StaleObjectError.
    T& operator*() const {
        T* p = Get();
        if (!p) throw StaleObjectError("O objeto de desenho não existe mais");
        return *p;
    }
    T* operator->() const { return &**this; }

    ObjectId Id() const { return id_; }
    ObjectStore* Store() const { return store_; }
    void Reset() { *this = ObjectRef(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.store_ == b.store_ && a.id_ == b.id_;
    }

private:
    ObjectStore* store_ = nullptr;
    ObjectId id_;
};

} // namespace tavro
