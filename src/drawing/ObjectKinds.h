#pragma once
// The kinds of drawing object: polygons (plain and gradient), lines,
// polylines, texts, points, dimension lines and rulers. Objects are made by
// the creators of Creator.h, never directly.

#include "drawing/DrawObject.h"
#include "levels/Gradient.h"
#include "levels/LevelGrid.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tavro {

/// An object defined by an ordered vertex list; vertex 0 is its reference.
class MultiPointObject : public DrawObject {
public:
    const std::vector<IPoint>& Vertices() const { return vertices_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    /// Vertex i; an index outside the list is a RangeError.
    IPoint Vertex(int i) const;

    IPoint Reference() const override { return vertices_.front(); }
    RPoint ExactReference() const override { return exact_.front(); }
    /// Where vertex i exactly is; the drawn vertex is its rounding.
    RPoint ExactVertex(int i) const;
    std::optional<IRect> Bounds() const override;
    IPoint AttachOrigin() const override;

protected:
    MultiPointObject(ObjectKind kind, std::span<const IPoint> points);
    void Translate(int dx, int dy) override;
    void TranslateExact(double dx, double dy) override;
    void RotateGeometry(RPoint centre, double c, double s) override;
    /// Places vertex i on a whole point, exactly there.
    void SetVertexAt(std::size_t i, IPoint p);

    /// The drawn vertices: always the rounding of `exact_`.
    std::vector<IPoint> vertices_;
    std::vector<RPoint> exact_;
};

/// A closed outline with a name; the rig parts, anchors and set symbols.
class PolygonObject : public MultiPointObject {
public:
    explicit PolygonObject(std::span<const IPoint> points)
        : PolygonObject(ObjectKind::Polygon, points) {}
    std::string_view ClassName() const override { return "PolygonObject"; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    PolygonObject(ObjectKind kind, std::span<const IPoint> points)
        : MultiPointObject(kind, points) {}

private:
    std::string name_;
};

/// A polygon filled with a radial colour gradient centred on its first
/// vertex. It owns its gradient, made with the three values its creator
/// handed it; the first rendering gives the gradient its colour stops.
class GradientPolygonObject : public PolygonObject {
public:
    GradientPolygonObject(std::span<const IPoint> points, double gradDistance,
                          double gradDistPixels, int caixas)
        : PolygonObject(ObjectKind::GradientPolygon, points),
          gradient_(gradDistance, gradDistPixels, caixas) {}
    std::string_view ClassName() const override { return "GradientPolygonObject"; }

    /// Gradient length in millimetres; 0 means no automatic colour stops.
    double GradDistance() const { return gradient_.Distance(); }
    /// The same length in screen pixels; carried along only.
    double GradDistPixels() const { return gradient_.DistancePixels(); }
    /// Number of boxes: the distance of the first colour stop in metres.
    int Caixas() const { return gradient_.Caixas(); }

    TSolvarGradient& Gradient() { return gradient_; }
    const TSolvarGradient& Gradient() const { return gradient_; }
    /// The 100 mm raster over the polygon as it lies now.
    GradientRaster Raster() const { return GradientRaster::Of(*Bounds(), vertices_.front()); }
    /// Renders the gradient onto the current raster; the first time this
    /// makes the colour stops, later times keep them.
    void Render() { gradient_.Render(Raster()); }

    /// The estimated levels the area shows instead of its distance colours;
    /// null for the distance map.
    const std::shared_ptr<const GradeNivel>& Niveis() const { return niveis_; }
    void SetNiveis(std::shared_ptr<const GradeNivel> niveis) { niveis_ = std::move(niveis); }

    /// The area shows a design that has changed since it was drawn and stays
    /// until the map is drawn again: the canvas paints it faded.
    bool Esmaecida() const { return esmaecida_; }
    void SetEsmaecida(bool e) { esmaecida_ = e; }

private:
    TSolvarGradient gradient_;
    std::shared_ptr<const GradeNivel> niveis_;
    bool esmaecida_ = false;
};

/// A straight segment; its start point is the reference point.
class LineObject : public MultiPointObject {
public:
    LineObject(IPoint start, IPoint end);
    std::string_view ClassName() const override { return "LineObject"; }

    IPoint Start() const { return vertices_[0]; }
    IPoint End() const { return vertices_[1]; }
    int EndX() const { return vertices_[1].x; }
    int EndY() const { return vertices_[1].y; }

    /// Moving the start moves the reference point, so attached objects follow.
    void SetStart(IPoint p);
    void SetStartX(int x) { SetStart({x, vertices_[0].y}); }
    void SetStartY(int y) { SetStart({vertices_[0].x, y}); }
    void SetEnd(IPoint p);
    void SetEndX(int x) { SetEnd({x, vertices_[1].y}); }
    void SetEndY(int y) { SetEnd({vertices_[1].x, y}); }

    /// A nearly straight line (ends at most 8 units apart on an axis) reaches
    /// 8 units before its start on that axis; attached labels are placed from
    /// there so they clear the pen.
    IPoint AttachOrigin() const override;
};

/// An open chain of segments through two or more vertices.
class PolylineObject : public MultiPointObject {
public:
    explicit PolylineObject(std::span<const IPoint> points)
        : MultiPointObject(ObjectKind::Polyline, points) {}
    std::string_view ClassName() const override { return "PolylineObject"; }
};

/// A label: a text at an anchor point. Texts of a word-wrapping creator are
/// the labels the legends switch shows and hides.
class TextObject : public DrawObject {
public:
    TextObject(IPoint anchor, std::string text, bool wordWrap)
        : DrawObject(ObjectKind::Text), anchor_(anchor), text_(std::move(text)),
          wordWrap_(wordWrap) {}
    std::string_view ClassName() const override {
        return wordWrap_ ? "TTextWbrkObj" : "TextObject";
    }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    IPoint Reference() const override { return anchor_; }
    /// Estimated from the character count: fonts are fixed pitch here, about
    /// 0.6 of the height per character; good enough to frame the drawing.
    std::optional<IRect> Bounds() const override;

protected:
    void Translate(int dx, int dy) override;
    void RotateGeometry(RPoint centre, double c, double s) override;

private:
    IPoint anchor_;
    std::string text_;
    bool wordWrap_;
};

/// A single point, drawn as a small rectangle of the creator's width and height.
class PointObject : public DrawObject {
public:
    explicit PointObject(IPoint at) : DrawObject(ObjectKind::Point), at_(at) {}
    std::string_view ClassName() const override { return "PointObject"; }

    IPoint Reference() const override { return at_; }
    std::optional<IRect> Bounds() const override { return IRect{at_.x, at_.y, at_.x, at_.y}; }

protected:
    void Translate(int dx, int dy) override;
    void RotateGeometry(RPoint centre, double c, double s) override;

private:
    IPoint at_;
};

enum class DimensionOrientation { Vertical, Horizontal, Aligned };

/// Joins two point objects and prints their distance. It is attached to its
/// first point (and goes when either point goes); its geometry is that of
/// the points, so moving or turning the dimension line itself does nothing.
class DimensionLineObject : public DrawObject {
public:
    explicit DimensionLineObject(DimensionOrientation o)
        : DrawObject(ObjectKind::DimensionLine), orientation_(o) {}
    std::string_view ClassName() const override { return "DimensionLineObject"; }

    DimensionOrientation Orientation() const { return orientation_; }
    PointObject* FirstPoint() const;
    PointObject* SecondPoint() const;
    bool IsComplete() const { return FirstPoint() && SecondPoint(); }
    /// Completes the line. Fails (false) for a point of another store, the
    /// first point itself, or a point whose creator the dimension creator does
    /// not accept.
    bool Connect(PointObject& second);

    /// Measured distance in world units along the orientation; 0 while
    /// incomplete.
    double Length() const;
    /// The printed text: a blank, the length in metres with two decimals and
    /// a decimal comma, then "m" (" 5,00m"); empty while incomplete.
    std::string Text() const;

    IPoint Reference() const override;
    std::optional<IRect> Bounds() const override;

protected:
    void Translate(int, int) override {}
    void RotateGeometry(RPoint, double, double) override {}

private:
    friend class ObjectStore;

    DimensionOrientation orientation_;
    ObjectId second_;
};

enum class RulerDirection { Vertical, Horizontal };

/// A measuring ruler along one axis, through its position.
class RulerObject : public DrawObject {
public:
    RulerObject(IPoint position, RulerDirection d, int numberEvery)
        : DrawObject(ObjectKind::Ruler), position_(position), direction_(d),
          numberEvery_(numberEvery) {}
    std::string_view ClassName() const override { return "RulerObject"; }

    RulerDirection Direction() const { return direction_; }
    /// A number is written at every n-th division.
    int NumberEvery() const { return numberEvery_; }
    IPoint Reference() const override { return position_; }
    /// Rulers span whatever the canvas shows; they have no extent of their own.
    std::optional<IRect> Bounds() const override { return std::nullopt; }

protected:
    void Translate(int dx, int dy) override;
    void RotateGeometry(RPoint, double, double) override {}

private:
    IPoint position_;
    RulerDirection direction_;
    int numberEvery_;
};

} // namespace tavro
