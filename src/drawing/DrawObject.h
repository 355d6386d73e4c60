#pragma once
// Base of every drawing object held by an object store: identity, creator,
// visibility, marking, attachment to a master, translation and rotation.

#include "base/DrawStyle.h"
#include "base/Errors.h"
#include "geometry/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro {

class Creator;
class ObjectStore;

/// Serial number of an object inside its store; never reused by that store,
/// so a kept id either finds its own object or nothing. 0 is "no object".
struct ObjectId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

enum class ObjectKind {
    Polygon,
    GradientPolygon,
    Line,
    Polyline,
    Text,
    Point,
    DimensionLine,
    Ruler,
};

/// True for the kinds that carry a name and that the name lookups count.
inline bool IsPolygonKind(ObjectKind k) {
    return k == ObjectKind::Polygon || k == ObjectKind::GradientPolygon;
}

/// Misuse of the drawing layer by its caller (an object of another store as a
/// master, a line made from three points, ...).
class DrawingError : public TavroError {
public:
    using TavroError::TavroError;
};

/// A drawing object. Objects are made by creators, owned by their store and
/// destroyed when the store deletes them; keep an ObjectRef, not a pointer,
/// across anything that may delete objects.
class DrawObject {
public:
    DrawObject(const DrawObject&) = delete;
    DrawObject& operator=(const DrawObject&) = delete;
    virtual ~DrawObject();

    ObjectId Id() const { return id_; }
    ObjectKind Kind() const { return kind_; }
    /// The class name the object reports; labels answer "TTextWbrkObj".
    virtual std::string_view ClassName() const = 0;

    ObjectStore* Store() const { return store_; }
    /// The creator that made the object (never null once the object is stored).
    Creator* GetCreator() const { return creator_.get(); }
    /// The creator's id, as `MarkByCreatorID` compares it.
    std::uint16_t CreatorId() const;
    /// The layer copied from the creator's generator when the object was made.
    int Layer() const { return layer_; }
    /// Nominal width and height copied from the creator's generator.
    int NominalWidth() const { return nominalWidth_; }
    int NominalHeight() const { return nominalHeight_; }

    const ObjectStyle& Style() const { return style_; }
    /// Copies the creator's current pen, brush, font and options again.
    void Restyle();

    /// The object's own visibility flag.
    bool Visible() const { return visible_; }
    /// Sets the flag; the canvas shows the change at its next paint.
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// Asks the canvases showing the store to paint again.
    void RedrawArea();
    /// Visible flag set, the creator's generator not hidden and the layer not
    /// hidden in the store: the object is painted.
    bool IsShown() const;

    bool Marked() const { return marked_; }
    void Mark() { marked_ = true; }
    void Unmark() { marked_ = false; }

    /// The master this object is attached to, or null.
    DrawObject* Master() const;
    /// Ids of the objects attached to this one, in attachment order.
    const std::vector<ObjectId>& Attached() const { return attached_; }

    /// Reference point: vertex 0, the start of a line, a text's anchor.
    virtual IPoint Reference() const = 0;
    /// Where the reference point exactly is; the drawn one is its rounding.
    virtual RPoint ExactReference() const;
    int ReferenceX() const { return Reference().x; }
    int ReferenceY() const { return Reference().y; }

    /// Translates the object so that its (exact) reference point lands on `p`.
    void MoveTo(IPoint p);
    /// Translates the object and, with it, every object attached to it.
    void MoveBy(int dx, int dy);
    /// Translates by a fraction of a millimetre as well: the exact geometry
    /// moves by `d`, the drawn vertices are its rounding. Attached objects
    /// follow the rounded reference point.
    void MoveBy(RPoint d);

    /// When set, Rotate turns about the point given to it; otherwise about the
    /// object's own reference point.
    bool RotateAboutPoint() const { return rotateAboutPoint_; }
    void SetRotateAboutPoint(bool v) { rotateAboutPoint_ = v; }
    /// Turns the geometry counter-clockwise by `radians`, every vertex rounded
    /// to whole units (ties to even). Outlines and lines turn their exact
    /// geometry and round it once, so turning an object back and forth, or
    /// many times, never wears its shape away. Without RotateAboutPoint the
    /// object turns about its exact reference point. Attached objects follow
    /// the reference point by translation only.
    void Rotate(IPoint centre, double radians);
    void RotateAbout(RPoint centre, double radians);

    /// Extent of the drawn geometry, or nothing for an object without extent.
    virtual std::optional<IRect> Bounds() const = 0;
    /// The corner an attached text's offset is measured from when it is made.
    virtual IPoint AttachOrigin() const;

protected:
    explicit DrawObject(ObjectKind kind);

    /// Geometry changes of the subclass; the base handles attachment.
    virtual void Translate(int dx, int dy) = 0;
    /// A translation by a real amount; kinds without exact geometry round it.
    virtual void TranslateExact(double dx, double dy);
    virtual void RotateGeometry(RPoint centre, double c, double s) = 0;

    /// Notifies the store that something visible changed.
    void Changed();
    /// Runs a change of the reference point and carries attached objects along.
    template <class F> void KeepingAttached(F&& change) {
        const IPoint before = Reference();
        change();
        const IPoint after = Reference();
        Changed();
        ShiftAttached(after.x - before.x, after.y - before.y);
    }

    static RPoint RotateExact(RPoint p, RPoint centre, double c, double s);
    static IPoint RotatePoint(IPoint p, RPoint centre, double c, double s);
    static IPoint Rounded(RPoint p);

private:
    friend class ObjectStore;
    friend class Creator;

    void ShiftAttached(int dx, int dy);

    ObjectKind kind_;
    ObjectId id_;
    ObjectStore* store_ = nullptr;
    std::shared_ptr<Creator> creator_;
    ObjectStyle style_;
    int layer_ = 0;
    int nominalWidth_ = 0;
    int nominalHeight_ = 0;
    bool visible_ = true;
    bool marked_ = false;
    bool rotateAboutPoint_ = false;
    ObjectId master_;
    std::vector<ObjectId> attached_;
};

} // namespace tavro
