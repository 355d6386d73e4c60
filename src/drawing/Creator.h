#pragma once
// Creators make drawing objects in a store, styled by their generator
// settings. One creator class per object family; each object keeps a link to
// its creator, so creators are held in std::shared_ptr (std::make_shared).

#include "drawing/ObjectKinds.h"
#include "drawing/ObjectStore.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace tavro {

/// Common part of every creator: name, id, target store and generator.
class Creator : public std::enable_shared_from_this<Creator> {
public:
    Creator(std::string name, std::uint16_t id, ObjectStore* store)
        : name_(std::move(name)), id_(id), store_(store) {}
    Creator(const Creator&) = delete;
    Creator& operator=(const Creator&) = delete;
    virtual ~Creator() = default;

    const std::string& Name() const { return name_; }
    /// The 16-bit id objects report as their creator id.
    std::uint16_t Id() const { return id_; }
    void SetId(std::uint16_t id) { id_ = id; }

    /// The store new objects go to; may be changed between uses.
    ObjectStore* Store() const { return store_; }
    void SetStore(ObjectStore* store) { store_ = store; }

    /// Settings that apply to every object made afterwards.
    GeneratorSettings& Generator() { return generator_; }
    const GeneratorSettings& Generator() const { return generator_; }

    /// Gives the objects this creator made in its current store the
    /// generator's current pen, brush, font and options.
    void RestyleObjects();

protected:
    /// Styles `object` from the generator, links it to this creator and
    /// appends it to the store. A creator without a store is a DrawingError.
    template <class T> T* Emit(std::unique_ptr<T> object) {
        ObjectStore& s = TargetStore();
        Prepare(*object);
        return s.Append(std::move(object));
    }
    ObjectStore& TargetStore() const;
    /// Attaches a stored object to a master of the same store.
    static void Attach(DrawObject& object, DrawObject& master);

private:
    void Prepare(DrawObject& object);

    std::string name_;
    std::uint16_t id_;
    ObjectStore* store_;
    GeneratorSettings generator_;
};

/// Makes named polygons (13 vertices for the outlines of this program).
class PolygonCreator : public Creator {
public:
    using Creator::Creator;
    /// A new visible polygon with these vertices, unnamed. An empty list is a
    /// DrawingError.
    PolygonObject* MakePolygon(std::span<const IPoint> points);
};

/// Makes gradient polygons, named "gradiente_", handing each the gradient
/// values set here at the moment it is made.
class GradPolygonCreator : public Creator {
public:
    using Creator::Creator;

    double GradDistance() const { return gradDistance_; }
    void SetGradDistance(double v) { gradDistance_ = v; }
    double GradDistPixels() const { return gradDistPixels_; }
    void SetGradDistPixels(double v) { gradDistPixels_ = v; }
    int Caixas() const { return caixas_; }
    void SetCaixas(int v) { caixas_ = v; }

    /// A new gradient polygon named "gradiente_", rendered once so that its
    /// colour stops exist; an empty list is a DrawingError.
    GradientPolygonObject* MakePolygon(std::span<const IPoint> points);

private:
    double gradDistance_ = 0.0;
    double gradDistPixels_ = 0.0;
    int caixas_ = 0;
};

/// Makes lines and polylines.
class LineCreator : public Creator {
public:
    using Creator::Creator;
    LineObject* MakeLine(IPoint start, IPoint end);
    /// A polyline through two or more points; fewer is a DrawingError.
    PolylineObject* MakePolyline(std::span<const IPoint> points);
};

/// Makes texts. A word-wrapping creator (the default) makes labels.
class TextCreator : public Creator {
public:
    TextCreator(std::string name, std::uint16_t id, ObjectStore* store, bool wordWrap = true)
        : Creator(std::move(name), id, store), wordWrap_(wordWrap) {}

    /// A free text with its anchor at `anchor`.
    TextObject* MakeText(IPoint anchor, std::string text = {});
    /// A text attached to `master`, its anchor at the master's smallest x and
    /// y (as they are now) plus (dx, dy); it then keeps its offset from the
    /// master's reference point. The master must be in this creator's store.
    TextObject* MakeAttached(DrawObject& master, int dx, int dy, std::string text = {});

private:
    bool wordWrap_;
};

/// Makes point objects, the ends of dimension lines.
class PointCreator : public Creator {
public:
    using Creator::Creator;
    PointObject* MakePoint(IPoint at);
};

/// Makes dimension lines between point objects.
class DimLineCreator : public Creator {
public:
    using Creator::Creator;

    DimensionOrientation Orientation() const { return orientation_; }
    void SetOrientation(DimensionOrientation o) { orientation_ = o; }
    /// When set, only points made by this creator can be joined.
    void SetConnectableCreator(std::shared_ptr<const Creator> c) { connectable_ = std::move(c); }
    bool AcceptsPoint(const PointObject& p) const;

    /// A new dimension line attached to `first`; Connect completes it. Null
    /// when `first` is not a point this creator accepts. `first` must be in
    /// this creator's store.
    DimensionLineObject* MakeDimension(PointObject& first);

private:
    DimensionOrientation orientation_ = DimensionOrientation::Vertical;
    std::shared_ptr<const Creator> connectable_;
};

/// Makes rulers; the direction applies to the rulers made afterwards.
class RulerCreator : public Creator {
public:
    using Creator::Creator;

    RulerDirection Direction() const { return direction_; }
    void SetDirection(RulerDirection d) { direction_ = d; }
    int NumberEvery() const { return numberEvery_; }
    void SetNumberEvery(int n) { numberEvery_ = n; }

    RulerObject* MakeRuler(IPoint position);

private:
    RulerDirection direction_ = RulerDirection::Horizontal;
    int numberEvery_ = 1;
};

} // namespace tavro
