/*
 * Builds the colour data for a radial gradient. Colour stops are checked and kept in creation
 * order. When a gradient is rendered onto a GradientRaster and has a non-zero distance but no
 * stops yet, AutomaticStops fills them. Scale then gathers the visible stops into a sorted
 * ColourScale, and At blends neighbouring stops for any distance t. The raster fixes the centre
 * cell and the radius R, and T turns a world point into the t that At reads.
 */
#include "levels/Gradient.h"

#include "base/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tavro {

namespace {

// Converts a blended channel value back to a byte.
std::uint8_t Channel(double v) {
    // Rounded first, then kept in range: a NaN from a degenerate scale ends at 0.
    if (!(v > 0.0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint8_t>(RoundHalfEven(v));
}

double Lerp(double a, double b, double f) {
    return a + f * (b - a);
}

} // namespace

// ---- stops ----

TSolvarGradientColor::TSolvarGradientColor(Rgb color, double position, int alpha) : color_(color) {
    // Alpha is clamped and never throws, so it is set before the position, which may throw.
    SetAlpha(alpha);
    SetPosition(position);
}

void TSolvarGradientColor::SetAlpha(int a) {
    alpha_ = std::clamp(a, 0, 255);
}

void TSolvarGradientColor::SetPosition(double p) {
    if (p < 0.0) throw GradientError("Position must be more than zero.");
    if (p > 1.0) throw GradientError("Position must be less than 1.");
    position_ = p;
}

// ---- colour scale ----

ColourScale::ColourScale(std::vector<ColourStop> stops) : stops_(std::move(stops)) {
    // A stable sort keeps stops at the same position in their given order, so At's exact match
    // returns the earliest of them.
    std::stable_sort(stops_.begin(), stops_.end(), [](const ColourStop& a, const ColourStop& b) {
        return a.position < b.position;
    });
}

Rgba ColourScale::At(double t) const {
    if (stops_.empty()) return Rgba{0, 0, 0, 0};
    for (const ColourStop& s : stops_)
        if (s.position == t) return s.color;
    const auto next = std::find_if(stops_.begin(), stops_.end(),
                                   [t](const ColourStop& s) { return s.position > t; });
    if (next == stops_.end()) return stops_.back().color;
    // t lies before the first stop.
    if (next == stops_.begin()) return next->color;
    const ColourStop& a = *(next - 1);
    const ColourStop& b = *next;
    const double f = (t - a.position) / (b.position - a.position);
    return {Channel(Lerp(a.color.r, b.color.r, f)), Channel(Lerp(a.color.g, b.color.g, f)),
            Channel(Lerp(a.color.b, b.color.b, f)), Channel(Lerp(a.color.a, b.color.a, f))};
}

// ---- raster ----

GradientRaster GradientRaster::Of(const IRect& box, IPoint first) {
    GradientRaster r;
    r.box = box;
    // Integer division drops part cells: a box 1050 mm wide gives W = 10.
    r.width = box.Width() / kPassoMm;
    r.height = box.Height() / kPassoMm;
    // An offset of 350 mm gives cell 3 - 1 = 2. A first vertex on the box edge gives |0 - 1| = 1.
    r.cx = std::abs((first.x - box.minX) / kPassoMm - 1);
    r.cy = std::abs((first.y - box.minY) / kPassoMm - 1);
    // The farthest cell of a rectangle is one of its corners.
    if (r.width > 0 && r.height > 0) {
        // Box 1000 x 500 with the centre at (2, 1): dx = max(2, 7) = 7, dy = max(1, 3) = 3, and R
        // = sqrt(58), about 7.62.
        const double dx = std::max(std::abs(r.cx), std::abs(r.width - 1 - r.cx));
        const double dy = std::max(std::abs(r.cy), std::abs(r.height - 1 - r.cy));
        r.radius = std::sqrt(dx * dx + dy * dy);
    } else {
        r.radius = 0.0;
    }
    // T divides by the radius, so a one-cell raster gets 1 instead of 0.
    if (r.radius == 0.0) r.radius = 1.0;
    return r;
}

double GradientRaster::CellWidthMm() const {
    // 1050 mm over 10 cells gives 105 mm per cell.
    return width > 0 ? static_cast<double>(box.Width()) / width : kPassoMm;
}

double GradientRaster::CellHeightMm() const {
    return height > 0 ? static_cast<double>(box.Height()) / height : kPassoMm;
}

double GradientRaster::T(double x, double y) const {
    const double u = (x - CentreXMm()) / CellWidthMm();
    const double v = (y - CentreYMm()) / CellHeightMm();
    // Distance in cells over R, so t = 1 at R cells from the centre.
    return std::sqrt(u * u + v * v) / radius;
}

// ---- automatic stops ----

std::vector<TSolvarGradientColor> AutomaticStops(double distanciaMm, int caixas, double raio) {
    std::vector<TSolvarGradientColor> stops;
    if (distanciaMm == 0.0) return stops;
    // A cell is 100 mm, so a point e metres out lies 10 e cells from the
    // centre: position e x g. When the axis is longer than the raster's
    // radius the positions are scaled to the axis instead.
    double g = distanciaMm / 100.0 * 100.0 / raio / 100.0;
    if (g > 1.0) g = 1.0;
    g = g / (distanciaMm / 1000.0);

    static constexpr std::array<Rgb, 4> kSequencia{kCorVermelho, kCorLaranja, kCorAmarelo,
                                                   kCorVerde};
    stops.emplace_back(kCorVermelho, 0.0);
    double e = caixas;
    // Metres against raster cells, as the colouring has always compared them.
    if (e > raio) {
        stops.emplace_back(kCorVermelho, 1.0);
        return stops;
    }
    int ultima = 0;
    for (int i = 1;; ++i) {
        const double pos = e * g;
        stops.emplace_back(kSequencia[static_cast<std::size_t>(i - 1)], pos >= 1.0 ? 1.0 : pos);
        ultima = i - 1;
        e = 2 * e;
        // At most four stops follow the centre, one for each colour.
        if (e > raio || i == 4) break;
    }
    if (stops.back().Position() != 1.0) {
        // The closing stop takes the colour after the last one used, stopping at green. If the
        // loop ends after orange, the closing stop is yellow.
        const std::size_t seguinte = std::min<std::size_t>(static_cast<std::size_t>(ultima) + 1, 3);
        stops.emplace_back(kSequencia[seguinte], 1.0);
    }
    return stops;
}

// ---- gradient ----

const TSolvarGradientColor& TSolvarGradient::Color(int i) const {
    if (i < 0 || i >= static_cast<int>(colors_.size()))
        throw GradientError("Índice de cor fora da faixa (" + std::to_string(i) + ")");
    return colors_[static_cast<std::size_t>(i)];
}

void TSolvarGradient::SetAngle(double degrees) {
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -30 becomes 330.
    if (a < 0) a += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which is folded to 0.
    angle_ = a >= 360.0 ? 0.0 : a;
}

void TSolvarGradient::Render(const GradientRaster& raster) {
    rasterW_ = raster.width;
    rasterH_ = raster.height;
    // The radius is stored before AutomaticStops reads it. Stops already present, including ones
    // the user set, are left alone.
    raio_ = raster.radius;
    if (distancia_ != 0.0 && colors_.empty()) colors_ = AutomaticStops(distancia_, caixas_, raio_);
}

ColourScale TSolvarGradient::Scale() const {
    std::vector<ColourStop> stops;
    for (const TSolvarGradientColor& c : colors_) {
        if (!c.Visible()) continue;
        const Rgb k = c.Color();
        // The stop's own alpha becomes the scale colour's opacity.
        stops.push_back({c.Position(), Rgba{k.r, k.g, k.b, static_cast<std::uint8_t>(c.Alpha())}});
    }
    return ColourScale(std::move(stops));
}

} // namespace tavro
