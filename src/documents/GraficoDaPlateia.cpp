/*
 * Builds the before/after level plot as a vector picture. EixosDoNivelNaPlateia first scans the
 * finite seat levels of both designs for the data ranges. It then fits the plotting area inside
 * fixed margins and picks round ticks with MarcasRedondas. GraficoDoNivelNaPlateia then emits a
 * white background, the grid, tick labels, axis names, one curve per design through Curva, and a
 * legend. Every data point goes through EixosDoGrafico::Ponto, so ticks, grid and curves share one
 * mapping; the pen and brush are set again before each element because commands carry drawing
 * state on to the next.
 */
#include "documents/GraficoDaPlateia.h"

#include "shell/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro::report {

namespace {

// Room around the plotting area for the tick labels, the axis names and
// the legend, in picture units.
constexpr double kMargemEsquerda = 58;
constexpr double kMargemDireita = 14;
constexpr double kMargemTopo = 28;
constexpr double kMargemBase = 44;
// Length of a tick mark outside the frame; labels are placed relative to its end.
constexpr double kMarca = 4;
// Point size of every label in the plot.
constexpr double kFonte = 8;
// A text's width guessed from its length: the core knows no font metrics.
constexpr double kLarguraDoCaractere = 6.2;

constexpr Rgb kCorDaGrade{225, 225, 225};

// Widens the ranges passed in with one design's seats, converting mm to metres; a seat whose level
// is not finite is skipped for both axes, so it does not stretch the distance axis either.
void Extremos(const AvaliacaoPlateia& a, double& xMin, double& xMax, double& yMin, double& yMax) {
    for (const NivelNoLugar& l : a.lugares) {
        if (!std::isfinite(l.nivelDb)) continue;
        xMin = std::min(xMin, l.xMm / 1000.0);
        xMax = std::max(xMax, l.xMm / 1000.0);
        yMin = std::min(yMin, l.nivelDb);
        yMax = std::max(yMax, l.nivelDb);
    }
}

// Example: step 0.2 gives -log10(0.2)≈0.70, so 1 decimal; step 0.05 gives 1.30, so 2 decimals; the
// 1e-9 keeps step 0.1 at exactly one decimal despite rounding in log10.
std::string Rotulo(double v, double passo) {
    // As many decimals as the step needs, with the program's decimal comma.
    const int decimais = passo >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(passo) - 1e-9));
    return FormatFixed(v, decimais);
}

// Joins consecutive seats in list order, so each zone becomes a polyline only as far as its seats
// are contiguous and ordered in a.lugares; a segment touching a non-finite level is left out,
// leaving a gap.
void Curva(std::vector<DrawCommand>& c, const EixosDoGrafico& e, const AvaliacaoPlateia& a,
           Rgb cor, int largura) {
    c.push_back(cmd::SetPen{{cor, largura, false}});
    // Each zone is a line of its own: a balcony does not join the floor.
    for (std::size_t i = 1; i < a.lugares.size(); ++i) {
        const NivelNoLugar& p = a.lugares[i - 1];
        const NivelNoLugar& q = a.lugares[i];
        if (p.zona != q.zona || !std::isfinite(p.nivelDb) || !std::isfinite(q.nivelDb)) continue;
        c.push_back(cmd::Line{e.Ponto(p.xMm / 1000.0, p.nivelDb), e.Ponto(q.xMm / 1000.0, q.nivelDb)});
    }
    // A zone of one seat is a dot.
    for (std::size_t i = 0; i < a.lugares.size(); ++i) {
        // A seat is alone when neither neighbour shares its zone; it draws no segment, so it gets
        // a filled circle of radius 2 in the curve colour instead.
        const bool so = (i == 0 || a.lugares[i - 1].zona != a.lugares[i].zona) &&
                        (i + 1 == a.lugares.size() || a.lugares[i + 1].zona != a.lugares[i].zona);
        if (!so || !std::isfinite(a.lugares[i].nivelDb)) continue;
        const PagePoint p = e.Ponto(a.lugares[i].xMm / 1000.0, a.lugares[i].nivelDb);
        c.push_back(cmd::SetBrush{{cor}});
        c.push_back(cmd::Ellipse{{p.x - 2, p.y - 2, p.x + 2, p.y + 2}, true});
    }
}

} // namespace

// Linear map into the area, with y flipped because page y grows downward; an empty range puts the
// value in the middle. Example: area left 58, width 500, x range 0–10 m, x=2.5 gives
// 58+0.25×500=183.
PagePoint EixosDoGrafico::Ponto(double xM, double yDb) const {
    const double tx = xMaxM > xMinM ? (xM - xMinM) / (xMaxM - xMinM) : 0.5;
    const double ty = yMaxDb > yMinDb ? (yDb - yMinDb) / (yMaxDb - yMinDb) : 0.5;
    return {area.left + tx * area.Width(), area.bottom - ty * area.Height()};
}

std::vector<double> MarcasRedondas(double minimo, double maximo, int maximoDeMarcas) {
    std::vector<double> marcas;
    // No ticks for a reversed or NaN range, or when fewer than two are allowed.
    if (!(maximo >= minimo) || maximoDeMarcas < 2) return marcas;
    // The 1e-9 floor keeps log10 finite when minimo equals maximo.
    const double faixa = std::max(maximo - minimo, 1e-9);
    // The smallest of the steps 1, 2, 5, 10, 20 ... times a power of ten
    // at which the ticks are few enough.
    const double base = std::pow(10.0, std::floor(std::log10(faixa / maximoDeMarcas)));
    double passo = base;
    for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
        passo = base * m;
        // Counts the step's multiples inside the range. Example: 0–12 with 5 allowed gives base 1;
        // step 1 yields 13 ticks, step 2 yields 7, and step 5 yields 3, so 5 is chosen. The 1e-9
        // slack keeps an end that is itself a multiple.
        if (std::floor(maximo / passo + 1e-9) - std::ceil(minimo / passo - 1e-9) + 1 <=
            maximoDeMarcas)
            break;
    }
    // Ticks are whole multiples k×step, so all lie within [minimo, maximo].
    const long long primeiro = std::llround(std::ceil(minimo / passo - 1e-9));
    const long long ultimo = std::llround(std::floor(maximo / passo + 1e-9));
    for (long long k = primeiro; k <= ultimo; ++k)
        marcas.push_back(static_cast<double>(k) * passo);
    return marcas;
}

EixosDoGrafico EixosDoNivelNaPlateia(const AvaliacaoPlateia& antes,
                                     const AvaliacaoPlateia& depois, int largura, int altura) {
    EixosDoGrafico e;
    // The area keeps at least one unit each way even when the picture is smaller than the margins.
    e.area = {kMargemEsquerda, kMargemTopo, std::max(kMargemEsquerda + 1, largura - kMargemDireita),
              std::max(kMargemTopo + 1, altura - kMargemBase)};
    // Starting from +inf/-inf lets the first finite seat set each extreme; if no seat has a finite
    // level, they stay infinite and fall back to unit ranges.
    double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
    double yMin = xMin, yMax = -xMin;
    Extremos(antes, xMin, xMax, yMin, yMax);
    Extremos(depois, xMin, xMax, yMin, yMax);
    if (!std::isfinite(xMin)) {
        xMin = 0;
        xMax = 1;
        yMin = 0;
        yMax = 1;
    }
    // A distance span under 1 m is widened to 1 m from its start, so a single seat still gets a
    // usable axis.
    if (xMax - xMin < 1) xMax = xMin + 1;
    // The level axis ends on whole ticks a little beyond the data.
    const int marcasY = std::clamp(static_cast<int>(e.area.Height() / 24), 2, 10);
    // About one level tick per 24 units of height, 2 to 10. The step found for the data padded by
    // 0.5 dB rounds the axis ends outward. Example: levels 71.3–84.8 with 8 ticks allowed give
    // step 2 and an axis from 70 to 86.
    std::vector<double> my = MarcasRedondas(yMin - 0.5, yMax + 0.5, marcasY);
    const double passoY = my.size() > 1 ? my[1] - my[0] : 1.0;
    e.yMinDb = std::floor((yMin - 0.5) / passoY) * passoY;
    e.yMaxDb = std::ceil((yMax + 0.5) / passoY) * passoY;
    // Two more ticks are allowed because rounding the ends outward can add one at each side.
    e.marcasY = MarcasRedondas(e.yMinDb, e.yMaxDb, marcasY + 2);
    e.xMinM = xMin;
    e.xMaxM = xMax;
    // About one distance tick per 50 units of width, 2 to 12; this axis is not rounded outward, so
    // its ends may fall between ticks.
    e.marcasX = MarcasRedondas(xMin, xMax, std::clamp(static_cast<int>(e.area.Width() / 50), 2, 12));
    return e;
}

VectorPicture GraficoDoNivelNaPlateia(const AvaliacaoPlateia& antes,
                                      const AvaliacaoPlateia& depois, int largura, int altura) {
    VectorPicture f;
    f.width = largura;
    f.height = altura;
    const EixosDoGrafico e = EixosDoNivelNaPlateia(antes, depois, largura, altura);
    std::vector<DrawCommand>& c = f.commands;

    // A clear pen with a white brush paints the whole picture as background without an outline.
    c.push_back(cmd::SetPen{{kWhite, 1, true}});
    c.push_back(cmd::SetBrush{{kWhite}});
    c.push_back(cmd::Rectangle{{0, 0, static_cast<double>(largura), static_cast<double>(altura)},
                               true});
    c.push_back(cmd::SetFont{{"Verdana", kFonte, false, kBlack}});

    // Grid and ticks.
    const double passoX = e.marcasX.size() > 1 ? e.marcasX[1] - e.marcasX[0] : 1.0;
    // Label decimals follow the spacing of the first two ticks; with fewer than two ticks, a step
    // of 1 gives whole numbers.
    const double passoY = e.marcasY.size() > 1 ? e.marcasY[1] - e.marcasY[0] : 1.0;
    for (double x : e.marcasX) {
        const PagePoint p = e.Ponto(x, e.yMinDb);
        // The pen alternates per tick between the light grid line across the area and the short
        // black mark outside it.
        c.push_back(cmd::SetPen{{kCorDaGrade, 1, false}});
        c.push_back(cmd::Line{{p.x, e.area.top}, {p.x, e.area.bottom}});
        c.push_back(cmd::SetPen{{kBlack, 1, false}});
        c.push_back(cmd::Line{{p.x, e.area.bottom}, {p.x, e.area.bottom + kMarca}});
        const std::string t = Rotulo(x, passoX);
        // The label is centred under its tick using the estimated width of 6.2 units per
        // character.
        c.push_back(cmd::Text{p.x - t.size() * kLarguraDoCaractere / 2, e.area.bottom + kMarca + 2, t});
    }
    for (double y : e.marcasY) {
        // Level labels end just before the mark and are raised 7 units to sit centred on the line.
        const PagePoint p = e.Ponto(e.xMinM, y);
        c.push_back(cmd::SetPen{{kCorDaGrade, 1, false}});
        c.push_back(cmd::Line{{e.area.left, p.y}, {e.area.right, p.y}});
        c.push_back(cmd::SetPen{{kBlack, 1, false}});
        c.push_back(cmd::Line{{e.area.left - kMarca, p.y}, {e.area.left, p.y}});
        const std::string t = Rotulo(y, passoY);
        c.push_back(cmd::Text{e.area.left - kMarca - 3 - t.size() * kLarguraDoCaractere, p.y - 7, t});
    }
    c.push_back(cmd::SetPen{{kBlack, 1, false}});
    // The frame is drawn after the grid so its black edge covers the grid lines ending on it.
    c.push_back(cmd::Rectangle{e.area, false});
    // The axis name is centred by a fixed 60-unit shift, not by its estimated width.
    c.push_back(cmd::Text{e.area.left + e.area.Width() / 2 - 60, e.area.bottom + kMarca + 18,
                          "Distância do line (m)"});
    c.push_back(cmd::Text{4, 6, "Nível (dB A)"});

    // The after design is drawn second, so it lies over the before curve where they meet.
    Curva(c, e, antes, kCorAntes, 2);
    Curva(c, e, depois, kCorDepois, 2);

    // The legend, top right.
    const double xl = e.area.right - 150;
    // The legend starts a fixed 150 units left of the area's right edge; each entry is a 20-unit
    // line sample at y 13 with its name beside it, level with the dB title.
    c.push_back(cmd::SetPen{{kCorAntes, 2, false}});
    c.push_back(cmd::Line{{xl, 13}, {xl + 20, 13}});
    c.push_back(cmd::Text{xl + 24, 6, "Antes"});
    c.push_back(cmd::SetPen{{kCorDepois, 2, false}});
    c.push_back(cmd::Line{{xl + 76, 13}, {xl + 96, 13}});
    c.push_back(cmd::Text{xl + 100, 6, "Depois"});
    return f;
}

} // namespace tavro::report
