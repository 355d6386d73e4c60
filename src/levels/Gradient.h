#pragma once
// The radial colour gradient of a gradient polygon: its colour stops, the
// automatic stops that colour an area by distance from the array (red up to
// N metres, orange at 2N, yellow at 4N, green at 8N), the 100 mm raster that
// fixes where those stops fall, and the colour lookup between stops.
//
// The raster only decides the stop positions. Painting is the ui's job: it
// reads a ColourScale and the raster geometry and fills the polygon smoothly
// at the screen's own resolution.

#include "base/DrawStyle.h"
#include "base/Errors.h"
#include "geometry/Point.h"

#include <cstdint>
#include <vector>

namespace tavro {

/// A colour stop given an impossible position, or a stop asked for that the
/// gradient does not have.
class GradientError : public TavroError {
public:
    using TavroError::TavroError;
};

/// A colour with its opacity (255 opaque, 0 transparent).
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// The four colours of the distance map, nearest first.
inline constexpr Rgb kCorVermelho{255, 0, 0};
inline constexpr Rgb kCorLaranja{255, 129, 6};
inline constexpr Rgb kCorAmarelo{255, 234, 3};
inline constexpr Rgb kCorVerde{0, 255, 0};

/// One stop of a gradient: a colour at a position from 0 (centre) to 1 (edge).
class TSolvarGradientColor {
public:
    TSolvarGradientColor() = default;
    /// A visible stop; a position outside [0, 1] is a GradientError.
    TSolvarGradientColor(Rgb color, double position, int alpha = 255);

    Rgb Color() const { return color_; }
    void SetColor(Rgb c) { color_ = c; }
    /// 0..255; other values are brought into that range.
    int Alpha() const { return alpha_; }
    void SetAlpha(int a);
    double Position() const { return position_; }
    /// Below 0 is "Position must be more than zero.", above 1 "Position must
    /// be less than 1." (GradientError); the position is then unchanged.
    void SetPosition(double p);
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }

private:
    Rgb color_ = kBlack;
    int alpha_ = 255;
    double position_ = 0.0;
    bool visible_ = true;
};

/// One stop of a colour scale.
struct ColourStop {
    double position = 0.0;
    Rgba color;
    friend bool operator==(const ColourStop&, const ColourStop&) = default;
};

/// A gradient's visible stops in ascending position, and the colour at any
/// normalised distance t between them. A plain copyable value: the canvas,
/// the colour bar and the report all read the same one.
class ColourScale {
public:
    ColourScale() = default;
    /// `stops` in any order; they are sorted by position (stable).
    explicit ColourScale(std::vector<ColourStop> stops);

    const std::vector<ColourStop>& Stops() const { return stops_; }
    bool Empty() const { return stops_.empty(); }

    /// C(t): the colour of a stop whose position equals t (the first such),
    /// else each channel interpolated between the first stop beyond t and its
    /// predecessor, rounded to the nearest integer and kept within 0..255.
    /// Before the first stop or past the last one the end colour holds; an
    /// empty scale gives transparent black.
    Rgba At(double t) const;

private:
    std::vector<ColourStop> stops_;
};

/// The coarse raster a gradient polygon is coloured on: one cell per 100 mm
/// over the polygon's bounding box, the centre cell at the polygon's first
/// vertex and the radius R, in cells, to the farthest cell. Cells are counted
/// from the box's minimum corner in world axes (x right, y up).
struct GradientRaster {
    static constexpr int kPassoMm = 100;

    IRect box;           ///< the polygon's bounding box, millimetres
    int width = 0;       ///< W = box width div 100
    int height = 0;      ///< H = box height div 100
    int cx = 0;          ///< centre cell |(X0 - min x) div 100 - 1|
    int cy = 0;          ///< centre cell |(Y0 - min y) div 100 - 1|
    double radius = 1.0; ///< R, farthest cell from the centre; 1 when that is 0

    /// The raster of a polygon with bounding box `box` and first vertex `first`.
    static GradientRaster Of(const IRect& box, IPoint first);

    /// World size of one cell: the raster is stretched over the box, so a
    /// cell is a little over 100 mm when the box is not a whole number of
    /// cells. A raster without cells along an axis keeps 100 mm.
    double CellWidthMm() const;
    double CellHeightMm() const;
    /// World point at the middle of the centre cell.
    double CentreXMm() const { return box.minX + (cx + 0.5) * CellWidthMm(); }
    double CentreYMm() const { return box.minY + (cy + 0.5) * CellHeightMm(); }
    /// Normalised distance t of world point (x, y) from the centre.
    double T(double x, double y) const;
};

/// The automatic stops for an area of gradient distance `distanciaMm` (D),
/// `caixas` boxes (N) and raster radius `raio` (R, cells): red at 0 and N
/// metres, orange at 2N, yellow at 4N, green at 8N, positions clamped to 1,
/// and a closing stop at 1 unless the last one already is there. Empty when
/// D is 0.
std::vector<TSolvarGradientColor> AutomaticStops(double distanciaMm, int caixas, double raio);

/// The gradient a gradient polygon owns. Only the radial type is used.
class TSolvarGradient {
public:
    enum class Type { gtLinear, gtRadial, gtAngle, gtCustom };

    TSolvarGradient() = default;
    TSolvarGradient(double distanciaMm, double distanciaPixels, int caixas)
        : distancia_(distanciaMm), distanciaPixels_(distanciaPixels), caixas_(caixas) {}

    std::vector<TSolvarGradientColor>& Colors() { return colors_; }
    const std::vector<TSolvarGradientColor>& Colors() const { return colors_; }
    /// Stop i (0-based, creation order); a missing stop is a GradientError.
    const TSolvarGradientColor& Color(int i) const;

    Type GradientType() const { return type_; }
    void SetGradientType(Type t) { type_ = t; }
    /// Degrees in [0, 360); the linear and angle types would use it.
    double Angle() const { return angle_; }
    void SetAngle(double degrees);
    bool Reverse() const { return reverse_; }
    void SetReverse(bool r) { reverse_ = r; }

    double Distance() const { return distancia_; }
    double DistancePixels() const { return distanciaPixels_; }
    int Caixas() const { return caixas_; }
    /// Raster size and radius of the last rendering (0 x 0, radius 0 before).
    int RasterWidth() const { return rasterW_; }
    int RasterHeight() const { return rasterH_; }
    double Radius() const { return raio_; }

    /// A rendering onto `raster`: remembers its size and radius and, the
    /// first time with a non-zero distance, gives the automatic stops. Later
    /// renderings keep the stops.
    void Render(const GradientRaster& raster);

    /// The visible stops as a colour scale.
    ColourScale Scale() const;

private:
    std::vector<TSolvarGradientColor> colors_;
    Type type_ = Type::gtRadial;
    double angle_ = 0.0;
    bool reverse_ = false;
    double distancia_ = 0.0;
    double distanciaPixels_ = 0.0;
    int caixas_ = 0;
    int rasterW_ = 0;
    int rasterH_ = 0;
    double raio_ = 0.0;
};

} // namespace tavro
