#include "ui/DrawboxPainter.h"

#include "drawing/ObjectKinds.h"
#include "shell/NumberFormat.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace tavro::ui {

namespace {

// Grid lines closer than this would melt into a grey wash and cost a line per
// pixel; the grid then keeps every second, fourth... line instead.
constexpr double kMinGridSpacingPx = 4.0;
// How much of a faded map area shows over the canvas: enough to read the old
// colours, clearly less than a map drawn for the design on screen.
constexpr double kOpacidadeEsmaecida = 0.45;
// Screen sizes of the parts that do not scale with the drawing.
constexpr double kCrossHalfPx = 4.0;
constexpr int kRulerMajorTickPx = 6;
constexpr int kRulerMinorTickPx = 3;
constexpr int kRulerTextGapPx = 2;
constexpr double kRulerMinorSpacingPx = 5.0;

bool ContainsNoCase(const std::string& text, const char* word) {
    return QString::fromStdString(text).contains(QLatin1String(word), Qt::CaseInsensitive);
}

struct CachedFont {
    std::string family;
    int pixelHeight = 0;
    bool fixedPitch = false;
    QFont font;
    double ascent = 0.0;
    double descent = 0.0;
    double lineSpacing = 0.0;
};

// The level map as a view shows it: every pixel of `area` (device pixels of
// a view with `escala` pixels per millimetre whose pixel (0, 0) has its top
// left corner at world (esquerda, topo)) coloured by the band of the level
// interpolated between the four nearest cell centres, so band edges run as
// smooth contours at any zoom. A grid never changes once made; the picture of
// a view is kept until the map or the view changes, so a repaint of an
// unchanged view only copies it.
struct VistaDoMapa {
    std::uint64_t id = 0;
    double escala = 0.0;
    double esquerda = 0.0;
    double topo = 0.0;
    QRect area;
    bool operator==(const VistaDoMapa& o) const {
        return id == o.id && escala == o.escala && esquerda == o.esquerda && topo == o.topo &&
               area == o.area;
    }
};

QImage ImagemNiveis(const GradeNivel& g, const VistaDoMapa& v) {
    QImage img(v.area.size(), QImage::Format_ARGB32_Premultiplied);
    // Per column and per row: the cell pair and the weight between them.
    struct Passo {
        int a;
        int b;
        float f;
    };
    auto passos = [&g](int n, int celulas, auto&& mundo, double origem) {
        std::vector<Passo> p(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const double u = std::clamp((mundo(k) - origem) / g.passoMm - 0.5, 0.0, celulas - 1.0);
            const int a = std::min(static_cast<int>(u), std::max(celulas - 2, 0));
            p[static_cast<std::size_t>(k)] = {a, std::min(a + 1, celulas - 1),
                                              static_cast<float>(u - a)};
        }
        return p;
    };
    const std::vector<Passo> colunas = passos(
        v.area.width(), g.colunas,
        [&v](int k) { return v.esquerda + (v.area.left() + k + 0.5) / v.escala; }, g.x0);
    const std::vector<Passo> linhas = passos(
        v.area.height(), g.linhas,
        [&v](int k) { return v.topo - (v.area.top() + k + 0.5) / v.escala; }, g.y0);
    std::array<QRgb, EscalaNivel::kFaixas> cores{};
    for (int k = 0; k < EscalaNivel::kFaixas; ++k) {
        const Rgb c = EscalaNivel::CorDaFaixa(k);
        cores[static_cast<std::size_t>(k)] = qRgb(c.r, c.g, c.b);
    }
    const float* n = g.niveis.data();
    const auto w = static_cast<std::size_t>(g.colunas);
    for (int y = 0; y < v.area.height(); ++y) {
        const Passo& l = linhas[static_cast<std::size_t>(y)];
        const float* baixo = n + static_cast<std::size_t>(l.a) * w;
        const float* cima = n + static_cast<std::size_t>(l.b) * w;
        auto* destino = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < v.area.width(); ++x) {
            const Passo& c = colunas[static_cast<std::size_t>(x)];
            const float b0 = baixo[c.a] + c.f * (baixo[c.b] - baixo[c.a]);
            const float c0 = cima[c.a] + c.f * (cima[c.b] - cima[c.a]);
            destino[x] = cores[static_cast<std::size_t>(g.escala.Faixa(b0 + l.f * (c0 - b0)))];
        }
    }
    return img;
}

QImage ImagemNiveisGuardada(const GradeNivel& g, const VistaDoMapa& v) {
    constexpr std::size_t kGuardadas = 4;
    static std::mutex guarda;
    static std::deque<std::pair<VistaDoMapa, QImage>> guardadas;
    {
        const std::lock_guard<std::mutex> lock(guarda);
        for (const auto& [vista, img] : guardadas)
            if (vista == v) return img;
    }
    QImage img = ImagemNiveis(g, v);
    const std::lock_guard<std::mutex> lock(guarda);
    guardadas.emplace_front(v, img);
    if (guardadas.size() > kGuardadas) guardadas.pop_back();
    return img;
}

class ScenePainter {
public:
    ScenePainter(const Drawbox& box, QPainter& painter, QSize size, bool objectsOnly)
        : box_(box), p_(painter), w_(size.width()), h_(size.height()), s_(box.Scale()),
          ox_(box.ScrollOrigin().x), oy_(box.ScrollOrigin().y), objectsOnly_(objectsOnly) {}

    void Run() {
        if (!objectsOnly_) {
            p_.fillRect(QRect(0, 0, w_, h_), ToQColor(box_.Background()));
            PaintGrid();
        }
        const ObjectStore* store = box_.DataModule();
        if (!store) return;
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        // Store order, rulers included: they are made first, so the floor and
        // the venue lines on the zero lines stay visible over them.
        store->ForEach([this](const DrawObject& o) {
            if (o.IsShown()) PaintObject(o);
        });
    }

private:
    double PxX(double x) const { return (x - ox_) * s_; }
    double PxY(double y) const { return h_ - (y - oy_) * s_; }
    // The centre of the pixel a world point falls in. Thin outlines drawn
    // through pixel centres cover whole pixels, so straight edges stay crisp
    // even with antialiasing; the error is half a pixel at most.
    QPointF Snap(IPoint p) const {
        return {std::floor(PxX(p.x)) + 0.5, std::floor(PxY(p.y)) + 0.5};
    }
    double PenPixels(int worldWidth) const { return std::max(1.0, worldWidth * s_); }

    bool OffScreen(const IRect& b, double marginPx) const {
        return PxX(b.maxX) < -marginPx || PxX(b.minX) > w_ + marginPx || PxY(b.minY) < -marginPx ||
               PxY(b.maxY) > h_ + marginPx;
    }

    // ---- grid ----

    // The multiple of `inc` (world units) between drawn lines.
    double GridStep(int inc, int every) const {
        double step = static_cast<double>(inc) * std::max(every, 1);
        const double px = step * s_;
        if (px < kMinGridSpacingPx) step *= std::ceil(kMinGridSpacingPx / px);
        return step;
    }

    void PaintGrid() {
        const GridSettings& g = box_.Grid();
        if (!g.visible || g.style == PenStyle::Clear || g.incHorz <= 0 || g.incVert <= 0) return;
        if (w_ <= 0 || h_ <= 0 || !(s_ > 0.0)) return;
        // Aliased and on whole pixels: a grid must be one crisp pixel wide.
        p_.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ToQColor(g.color), 0);
        pen.setStyle(g.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
        p_.setPen(pen);

        // Each line is drawn on its own from the area's edge so that every
        // dotted line starts its pattern at the same place and the dots of
        // neighbouring lines line up.
        const double stepX = GridStep(g.incHorz, g.showEvery);
        const auto firstX = static_cast<std::int64_t>(std::ceil(ox_ / stepX));
        const auto lastX = static_cast<std::int64_t>(std::floor((ox_ + w_ / s_) / stepX));
        for (std::int64_t k = firstX; k <= lastX; ++k) {
            const double col = std::floor(PxX(static_cast<double>(k) * stepX));
            if (col >= 0 && col < w_) p_.drawLine(QLine(int(col), 0, int(col), h_ - 1));
        }
        const double stepY = GridStep(g.incVert, g.showEvery);
        const auto firstY = static_cast<std::int64_t>(std::ceil(oy_ / stepY));
        const auto lastY = static_cast<std::int64_t>(std::floor((oy_ + h_ / s_) / stepY));
        for (std::int64_t k = firstY; k <= lastY; ++k) {
            const double row = std::floor(PxY(static_cast<double>(k) * stepY));
            if (row >= 0 && row < h_) p_.drawLine(QLine(0, int(row), w_ - 1, int(row)));
        }
    }

    // ---- objects ----

    void PaintObject(const DrawObject& o) {
        switch (o.Kind()) {
        case ObjectKind::Polygon:
            PaintPolygon(static_cast<const MultiPointObject&>(o));
            break;
        case ObjectKind::GradientPolygon:
            PaintGradientPolygon(static_cast<const GradientPolygonObject&>(o));
            break;
        case ObjectKind::Line:
        case ObjectKind::Polyline:
            PaintOpenPath(static_cast<const MultiPointObject&>(o));
            break;
        case ObjectKind::Text:
            PaintText(static_cast<const TextObject&>(o));
            break;
        case ObjectKind::Point:
            // The end points of a dimension line only hold it in place; its
            // own line and crosses show them, and a hidden dimension must not
            // leave a dot behind.
            break;
        case ObjectKind::DimensionLine:
            PaintDimension(static_cast<const DimensionLineObject&>(o));
            break;
        case ObjectKind::Ruler:
            PaintRuler(static_cast<const RulerObject&>(o));
            break;
        }
    }

    // Sets the painter's pen; false for a clear pen, which draws nothing.
    bool UsePen(const tavro::Pen& pen) {
        if (pen.style == PenStyle::Clear) {
            p_.setPen(Qt::NoPen);
            return false;
        }
        QPen q(ToQColor(pen.color), PenPixels(pen.width));
        if (pen.style == PenStyle::Dot) {
            q.setStyle(Qt::DotLine);
            // Any other cap stretches each dot into a dash.
            q.setCapStyle(Qt::FlatCap);
        } else {
            q.setCapStyle(Qt::RoundCap);
        }
        q.setJoinStyle(Qt::RoundJoin);
        p_.setPen(q);
        return true;
    }

    void UseBrush(const tavro::Brush& brush) {
        if (brush.style == BrushStyle::Solid)
            p_.setBrush(ToQColor(brush.color));
        else
            p_.setBrush(Qt::NoBrush);
    }

    // Fills `poly_` with the snapped vertices; false when the object lies
    // wholly outside the area.
    bool LoadVertices(const MultiPointObject& o, double penPx) {
        const auto bounds = o.Bounds();
        if (!bounds || OffScreen(*bounds, penPx + 1.0)) return false;
        const auto& vs = o.Vertices();
        poly_.resize(static_cast<qsizetype>(vs.size()));
        for (std::size_t i = 0; i < vs.size(); ++i)
            poly_[static_cast<qsizetype>(i)] = Snap(vs[i]);
        return true;
    }

    void PaintPolygon(const MultiPointObject& o) {
        // A polygon whose vertices all coincide is an anchor that widens what
        // a fit sees; it has nothing to show.
        const auto bounds = o.Bounds();
        if (bounds && bounds->Width() == 0 && bounds->Height() == 0) return;
        const ObjectStyle& st = o.Style();
        const bool outlined = st.pen.style != PenStyle::Clear;
        const bool filled = st.brush.style == BrushStyle::Solid;
        if (!outlined && !filled) return;
        if (!LoadVertices(o, outlined ? PenPixels(st.pen.width) : 0.0)) return;
        UsePen(st.pen);
        UseBrush(st.brush);
        p_.drawPolygon(poly_);
    }

    // The colours come from the core's colour scale; the 100 mm raster there
    // only fixed where the stops fall. Painted as a radial gradient in the
    // raster's cell space, the fill is smooth at any zoom.
    void PaintGradientPolygon(const GradientPolygonObject& o) {
        // A map kept on screen for a design that has since changed shows
        // through faded until it is drawn again.
        if (!o.Esmaecida()) {
            PaintGradientPolygonFill(o);
            return;
        }
        p_.save();
        p_.setOpacity(kOpacidadeEsmaecida);
        PaintGradientPolygonFill(o);
        p_.restore();
    }

    void PaintGradientPolygonFill(const GradientPolygonObject& o) {
        if (const auto& niveis = o.Niveis()) {
            PaintLevelMap(o, *niveis);
            return;
        }
        const ColourScale scale = o.Gradient().Scale();
        if (scale.Empty()) {
            PaintPolygon(o);
            return;
        }
        if (!LoadVertices(o, 1.0)) return;
        const GradientRaster r = o.Raster();
        QRadialGradient g(QPointF(0.0, 0.0), r.radius);
        g.setSpread(QGradient::PadSpread);
        // Qt keeps one stop per position; the colour lookup takes the first
        // stop at a shared position, so that is the one to keep.
        double last = -1.0;
        for (const ColourStop& s : scale.Stops()) {
            if (s.position == last) continue;
            last = s.position;
            g.setColorAt(s.position, QColor(s.color.r, s.color.g, s.color.b, s.color.a));
        }
        QBrush brush(g);
        // Cell space around the centre cell -> pixels (y up in the world).
        brush.setTransform(QTransform(r.CellWidthMm() * s_, 0.0, 0.0, -r.CellHeightMm() * s_,
                                      PxX(r.CentreXMm()), PxY(r.CentreYMm())));
        p_.setPen(Qt::NoPen);
        p_.setBrush(brush);
        p_.drawPolygon(poly_);
    }

    // Only the part of the grid inside the area's outline and the view is
    // painted.
    void PaintLevelMap(const GradientPolygonObject& o, const GradeNivel& g) {
        if (g.colunas <= 0 || g.linhas <= 0 || g.niveis.empty() || !(s_ > 0.0)) return;
        if (!LoadVertices(o, 1.0)) return;
        const QRectF grade(QPointF(PxX(g.x0), PxY(g.y0 + g.Altura())),
                           QPointF(PxX(g.x0 + g.Largura()), PxY(g.y0)));
        const QRect area =
            grade.intersected(poly_.boundingRect().adjusted(-1, -1, 1, 1)).toAlignedRect() &
            QRect(0, 0, w_, h_);
        if (area.isEmpty()) return;
        const VistaDoMapa vista{g.id, s_, ox_, oy_ + h_ / s_, area};
        QPainterPath contorno;
        contorno.addPolygon(poly_);
        contorno.closeSubpath();
        p_.save();
        p_.setClipPath(contorno, Qt::IntersectClip);
        p_.drawImage(area.topLeft(), ImagemNiveisGuardada(g, vista));
        p_.restore();
    }

    void PaintOpenPath(const MultiPointObject& o) {
        const ObjectStyle& st = o.Style();
        if (st.pen.style == PenStyle::Clear) return;
        if (!LoadVertices(o, PenPixels(st.pen.width))) return;
        UsePen(st.pen);
        if (poly_.size() == 2)
            p_.drawLine(poly_[0], poly_[1]);
        else
            p_.drawPolyline(poly_);
    }

    const CachedFont& FontFor(const tavro::Font& f, int pixelHeight) {
        for (const CachedFont& c : fonts_)
            if (c.pixelHeight == pixelHeight && c.fixedPitch == f.fixedPitch &&
                c.family == f.family)
                return c;
        CachedFont c;
        c.family = f.family;
        c.pixelHeight = pixelHeight;
        c.fixedPitch = f.fixedPitch;
        c.font = CanvasFont(f, pixelHeight);
        const QFontMetricsF m(c.font, p_.device());
        c.ascent = m.ascent();
        c.descent = m.descent();
        c.lineSpacing = m.lineSpacing();
        fonts_.push_back(std::move(c));
        return fonts_.back();
    }

    const CachedFont& WorldFont(const tavro::Font& f) {
        return FontFor(f, std::max(1, static_cast<int>(std::lround(f.height * s_))));
    }

    void PaintText(const TextObject& t) {
        if (t.Text().empty()) return;
        const tavro::Font& f = t.Style().font;
        const CachedFont& cf = WorldFont(f);
        const QStringList lines = QString::fromStdString(t.Text()).split(QLatin1Char('\n'));
        const double blockHeight = cf.lineSpacing * static_cast<double>(lines.size());
        // The anchor is a corner of the text's box, and that corner is the
        // corner of the anchor pixel.
        const QPointF a = Snap(t.Reference()) - QPointF(0.5, 0.5);
        const double top = t.Style().anchor == TextAnchor::TopLeft ? a.y() : a.y() - blockHeight;
        const double widest = static_cast<double>(t.Text().size()) * cf.pixelHeight;
        if (a.x() > w_ || a.x() + widest < 0 || top > h_ || top + blockHeight < 0) return;
        p_.setFont(cf.font);
        p_.setPen(ToQColor(f.color));
        double baseline = top + cf.ascent;
        for (const QString& line : lines) {
            p_.drawText(QPointF(a.x(), baseline), line);
            baseline += cf.lineSpacing;
        }
    }

    void DrawCross(QPointF c) {
        p_.drawLine(c + QPointF(-kCrossHalfPx, -kCrossHalfPx),
                    c + QPointF(kCrossHalfPx, kCrossHalfPx));
        p_.drawLine(c + QPointF(-kCrossHalfPx, kCrossHalfPx),
                    c + QPointF(kCrossHalfPx, -kCrossHalfPx));
    }

    void PaintDimension(const DimensionLineObject& d) {
        if (!d.IsComplete()) return;
        const ObjectStyle& st = d.Style();
        const QPointF a = Snap(d.FirstPoint()->Reference());
        const QPointF b = Snap(d.SecondPoint()->Reference());
        // The measuring line runs from the first point; the second point is
        // carried over to it by an extension line when they are not aligned.
        QPointF end = b;
        switch (d.Orientation()) {
        case DimensionOrientation::Vertical:
            end = QPointF(a.x(), b.y());
            break;
        case DimensionOrientation::Horizontal:
            end = QPointF(b.x(), a.y());
            break;
        case DimensionOrientation::Aligned:
            break;
        }
        const double margin = kCrossHalfPx + PenPixels(st.pen.width) + 1.0;
        const QRectF reach = QRectF(a, end).normalized().united(QRectF(b, b));
        const bool lineVisible =
            reach.adjusted(-margin, -margin, margin, margin).intersects(QRectF(0, 0, w_, h_));
        if (lineVisible && UsePen(st.pen)) {
            p_.drawLine(a, end);
            if (end != b) p_.drawLine(b, end);
            DrawCross(a);
            DrawCross(end);
        }

        const std::string text = d.Text();
        if (text.empty()) return;
        const CachedFont& cf = WorldFont(st.font);
        const QString label = QString::fromStdString(text);
        const QPointF mid = (a + end) / 2.0;
        const double centreOffset = (cf.ascent - cf.descent) / 2.0;
        QPointF at;
        if (d.Orientation() == DimensionOrientation::Horizontal) {
            // Above the line, centred on it.
            const double width = QFontMetricsF(cf.font, p_.device()).horizontalAdvance(label);
            at = QPointF(mid.x() - width / 2.0, mid.y() - kCrossHalfPx - cf.descent);
        } else {
            // Beside the line, level with its middle.
            at = QPointF(mid.x() + kCrossHalfPx + 2.0, mid.y() + centreOffset);
        }
        p_.setFont(cf.font);
        p_.setPen(ToQColor(st.font.color));
        p_.drawText(at, label);
    }

    // ---- rulers ----

    static QString RulerNumber(std::int64_t mm) {
        return QString::fromStdString(FormatGeneral(static_cast<double>(mm) / 1000.0));
    }

    // The division of a ruler over world [lo, hi], in whole millimetres: the
    // smallest 1, 2 or 5 times a power of ten whose numbered divisions stay
    // `apart(step)` pixels apart.
    template <class Apart>
    std::int64_t RulerStep(double lo, double hi, std::int64_t every, Apart&& apart,
                           int* base) const {
        std::int64_t decade = 1;
        for (int guard = 0; guard < 18; ++guard, decade *= 10) {
            for (int b : {1, 2, 5}) {
                const std::int64_t step = b * decade;
                if (static_cast<double>(step * every) * s_ >= apart(lo, hi, step)) {
                    *base = b;
                    return step;
                }
            }
        }
        *base = 1;
        return decade;
    }

    // Widest number a ruler over [lo, hi] with this step would print; the
    // ends carry the most digits and a step under a metre adds decimals.
    static double WidestNumber(const QFontMetricsF& m, double lo, double hi, std::int64_t step) {
        const auto sd = static_cast<double>(step);
        const auto first = static_cast<std::int64_t>(std::ceil(lo / sd)) * step;
        const auto last = static_cast<std::int64_t>(std::floor(hi / sd)) * step;
        double widest = 0.0;
        for (std::int64_t mm : {first, first + step, last - step, last})
            widest = std::max(widest, m.horizontalAdvance(RulerNumber(mm)));
        return widest;
    }

    void PaintRuler(const RulerObject& r) {
        if (w_ <= 0 || h_ <= 0 || !(s_ > 0.0)) return;
        const ObjectStyle& st = r.Style();
        // Ruler numbers are screen furniture: their height is in pixels, not
        // world units, so they stay readable at every zoom.
        const CachedFont& cf = FontFor(st.font, std::max(1, st.font.height));
        const QFontMetricsF metrics(cf.font, p_.device());

        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setFont(cf.font);
        QPen pen(ToQColor(st.pen.color), 0);
        if (st.pen.width > 0) pen.setWidth(static_cast<int>(std::lround(PenPixels(st.pen.width))));
        p_.setPen(pen);
        const bool drawAxis = st.pen.style != PenStyle::Clear;

        const IPoint at = r.Reference();
        const std::int64_t every = std::max(r.NumberEvery(), 1);
        int base = 1;
        if (r.Direction() == RulerDirection::Horizontal) {
            // Along the world line y = position, held inside the area when
            // that line is scrolled out of view.
            const int row = std::clamp(static_cast<int>(std::floor(PxY(at.y))), 0, h_ - 1);
            const double lo = ox_;
            const double hi = ox_ + w_ / s_;
            const std::int64_t step = RulerStep(
                lo, hi, every,
                [&](double l, double h, std::int64_t st) {
                    return WidestNumber(metrics, l, h, st) + 12.0;
                },
                &base);
            // Numbers above the axis unless it runs along the top edge.
            const bool up = row >= kRulerMajorTickPx + kRulerTextGapPx + cf.lineSpacing;
            const int dir = up ? -1 : 1;
            if (drawAxis) p_.drawLine(QLine(0, row, w_ - 1, row));
            ForEachDivision(
                lo, hi, step, base, every, [&](std::int64_t mm, bool major, bool numbered) {
                    const int col = static_cast<int>(std::floor(PxX(static_cast<double>(mm))));
                    const int tick = major ? kRulerMajorTickPx : kRulerMinorTickPx;
                    p_.drawLine(QLine(col, row, col, row + dir * tick));
                    if (!numbered) return;
                    const QString n = RulerNumber(mm);
                    const double x = col - metrics.horizontalAdvance(n) / 2.0;
                    const double y = up ? row - tick - kRulerTextGapPx - cf.descent
                                        : row + tick + kRulerTextGapPx + cf.ascent;
                    p_.drawText(QPointF(x, y), n);
                });
        } else {
            const int col = std::clamp(static_cast<int>(std::floor(PxX(at.x))), 0, w_ - 1);
            const double lo = oy_;
            const double hi = oy_ + h_ / s_;
            const std::int64_t step = RulerStep(
                lo, hi, every, [&](double, double, std::int64_t) { return cf.lineSpacing * 2.0; },
                &base);
            // Numbers right of the axis unless it runs along the right edge.
            const double widest = WidestNumber(metrics, lo, hi, step);
            const bool right = col + kRulerMajorTickPx + kRulerTextGapPx + widest < w_;
            const int dir = right ? 1 : -1;
            if (drawAxis) p_.drawLine(QLine(col, 0, col, h_ - 1));
            ForEachDivision(
                lo, hi, step, base, every, [&](std::int64_t mm, bool major, bool numbered) {
                    const int row = static_cast<int>(std::floor(PxY(static_cast<double>(mm))));
                    const int tick = major ? kRulerMajorTickPx : kRulerMinorTickPx;
                    p_.drawLine(QLine(col, row, col + dir * tick, row));
                    if (!numbered) return;
                    const QString n = RulerNumber(mm);
                    const double x =
                        right ? col + tick + kRulerTextGapPx
                              : col - tick - kRulerTextGapPx - metrics.horizontalAdvance(n);
                    p_.drawText(QPointF(x, row + (cf.ascent - cf.descent) / 2.0), n);
                });
        }
        p_.setRenderHint(QPainter::Antialiasing, true);
    }

    // Calls f(mm, major, numbered) for every division of a ruler over world
    // [lo, hi]: majors at multiples of `step`, minors between them while they
    // stay far enough apart, a number at every `every`-th major.
    template <class F>
    void ForEachDivision(double lo, double hi, std::int64_t step, int base, std::int64_t every,
                         F&& f) const {
        std::int64_t minor = step / (base == 2 ? 4 : 5);
        if (minor <= 0 || static_cast<double>(minor) * s_ < kRulerMinorSpacingPx) minor = step;
        const auto first = static_cast<std::int64_t>(std::ceil(lo / static_cast<double>(minor)));
        const auto last = static_cast<std::int64_t>(std::floor(hi / static_cast<double>(minor)));
        for (std::int64_t k = first; k <= last; ++k) {
            const std::int64_t mm = k * minor;
            const bool major = mm % step == 0;
            f(mm, major, major && (mm / step) % every == 0);
        }
    }

    const Drawbox& box_;
    QPainter& p_;
    int w_;
    int h_;
    double s_;
    double ox_;
    double oy_;
    bool objectsOnly_;
    QPolygonF poly_;
    // A deque keeps the references FontFor hands out valid as it grows.
    std::deque<CachedFont> fonts_;
};

} // namespace

QFont CanvasFont(const Font& font, int pixelHeight) {
    // The drawings name fonts of another desktop; each gets a close family
    // installed here, and Qt takes the first family of the list it has.
    const bool console = ContainsNoCase(font.family, "console") ||
                         ContainsNoCase(font.family, "courier") ||
                         ContainsNoCase(font.family, "mono");
    const bool mono = font.fixedPitch || console;
    QStringList families{QString::fromStdString(font.family)};
    if (mono)
        families << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Liberation Mono");
    else if (ContainsNoCase(font.family, "arial") || ContainsNoCase(font.family, "helvetica"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else
        families << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    f.setFixedPitch(mono);
    f.setPixelSize(std::max(1, pixelHeight));
    return f;
}

void PaintDrawbox(const Drawbox& box, QPainter& painter, QSize size) {
    if (size.isEmpty()) return;
    painter.save();
    ScenePainter(box, painter, size, false).Run();
    painter.restore();
}

void PaintDrawboxObjects(const Drawbox& box, QPainter& painter, QSize size) {
    if (size.isEmpty()) return;
    painter.save();
    ScenePainter(box, painter, size, true).Run();
    painter.restore();
}

} // namespace tavro::ui
