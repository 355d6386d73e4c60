#include "documents/ReportData.h"
#include "documents/ReportPages.h"
#include "base/Errors.h"
#include "shell/NumberFormat.h"
#include "base/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tavro::report {

namespace {

constexpr double kGrausParaRad = 0.017453292519943295;
constexpr Rgb kAzulPecas{166, 202, 240};
constexpr Rgb kVermelho{255, 0, 0};
constexpr Rgb kCinza{128, 128, 128};

// Outlines drawn hung; standing, every y offset changes sign. Seven vertices,
// relative to each part's reference point.
constexpr PagePoint kBumper[7] = {{0, 0},   {-70, 0}, {-70, 10}, {-70, 20},
                                  {70, 20}, {70, 10}, {70, 0}};
constexpr PagePoint kSub[7] = {{0, 0},    {-70, 0}, {-70, 135}, {67, 135},
                               {70, 124}, {70, 11}, {67, 0}};
constexpr PagePoint kCaixa[7] = {{2, -3}, {-85, 8}, {-85, 39}, {2, 49}, {5, 38}, {5, 8}, {2, -3}};
// Centres of the pick-up holes 1 to 7 relative to the bumper's reference point.
constexpr double kFurosX[7] = {51, 34, 17, 0, -19, -36, -53};
constexpr double kFurosY = 10;
constexpr double kRaioFuro = 3;

constexpr int kAlturaSub = 135;
constexpr int kAlturaCaixa = 53;

// A hinge is kept in whole pixels: truncated after every turn.
struct Dobra {
    int x;
    int y;
    PagePoint P() const { return {static_cast<double>(x), static_cast<double>(y)}; }
};

Dobra Trunca(PagePoint p) {
    return {TruncToInt(p.x), TruncToInt(p.y)};
}

std::vector<PagePoint> Contorno(const PagePoint (&modelo)[7], PagePoint ref, double sinalY) {
    std::vector<PagePoint> pts;
    pts.reserve(7);
    for (const PagePoint& v : modelo)
        pts.push_back({ref.x + v.x, ref.y + sinalY * v.y});
    return pts;
}

void GiraTodos(std::vector<PagePoint>& pts, PagePoint c, double graus) {
    for (PagePoint& p : pts)
        p = GiraSobre(p, c, graus);
}

void Verifica(const EsquemaRig& r) {
    if (r.fixacao != 0 && r.fixacao != 1) throw RangeError("Fixação fora da faixa");
    if (r.furo < 1 || r.furo > 7) throw RangeError("Furo fora da faixa");
    if (r.subs < 0 || r.subs > 2) throw RangeError("Quantidade de subs fora da faixa");
    if (r.caixas < 1 || r.caixas > 12) throw RangeError("Quantidade de caixas fora da faixa");
}

} // namespace

PagePoint GiraSobre(PagePoint p, PagePoint c, double graus) {
    const double r = graus * kGrausParaRad;
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return {c.x + dx * std::cos(r) - dy * std::sin(r), c.y + dx * std::sin(r) + dy * std::cos(r)};
}

PagePoint CentroPoligono(const std::vector<PagePoint>& pontos) {
    double area2 = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    const std::size_t n = pontos.size();
    for (std::size_t j = 0; j < n; ++j) {
        const PagePoint& a = pontos[j];
        const PagePoint& b = pontos[(j + 1) % n];
        const double t = a.x * b.y - b.x * a.y;
        area2 += t;
        cx += (a.x + b.x) * t;
        cy += (a.y + b.y) * t;
    }
    // 6A = 3 x (2A); a polygon without area has no centroid.
    if (area2 == 0.0) throw RangeError("Polígono sem área");
    return {cx / (3.0 * area2), cy / (3.0 * area2)};
}

namespace {

// The rig's parts in page pixels, turned as the rig hangs or stands, before
// the picture is fitted to its area.
struct PecasDoRig {
    std::vector<PagePoint> bumper;
    /// Centres of the pick-up holes 1 to 7; none when the rig stands.
    std::vector<PagePoint> furos;
    std::vector<std::vector<PagePoint>> subs;
    std::vector<std::vector<PagePoint>> caixas;
};

PecasDoRig MontaPecas(const EsquemaRig& rig) {
    const bool suspenso = rig.fixacao == 0;
    // Hung, everything hangs below the base point and turns with the bumper;
    // standing, it is built upwards from it and the bumper does not turn.
    const double sinal = suspenso ? 1.0 : -1.0;
    const double beta = suspenso ? rig.anguloBumper : 0.0;
    const PagePoint p0{540, suspenso ? 170.0 : 870.0};
    const int x0 = 540;
    const int y0 = suspenso ? 170 : 870;

    PecasDoRig pecas;
    pecas.bumper = Contorno(kBumper, p0, sinal);
    GiraTodos(pecas.bumper, p0, beta);
    if (suspenso)
        for (int k = 1; k <= 7; ++k)
            pecas.furos.push_back(GiraSobre({p0.x + kFurosX[k - 1], p0.y + kFurosY}, p0, beta));

    for (int k = 1; k <= rig.subs; ++k) {
        const PagePoint ref{p0.x, p0.y + sinal * (20 + kAlturaSub * (k - 1))};
        std::vector<PagePoint> sub = Contorno(kSub, ref, sinal);
        GiraTodos(sub, p0, beta);
        pecas.subs.push_back(std::move(sub));
    }

    // Boxes: each turns about the final hinges of the boxes above it, then
    // about its own hinge, so box k ends turned by the bumper's tilt and the
    // sum of the splays down to it.
    std::array<Dobra, 13> g{};
    const double sentido = suspenso ? 1.0 : -1.0;
    for (int k = 1; k <= rig.caixas; ++k) {
        const int dy = 20 + kAlturaSub * rig.subs + kAlturaCaixa * (k - 1) + 3;
        Dobra h{x0 + 65, suspenso ? y0 + dy : y0 - dy};
        std::vector<PagePoint> caixa = Contorno(kCaixa, h.P(), sinal);
        GiraTodos(caixa, p0, beta);
        h = Trunca(GiraSobre(h.P(), p0, beta));
        for (int j = 1; j < k; ++j) {
            const double a = sentido * rig.angulos.at(j);
            GiraTodos(caixa, g[j].P(), a);
            h = Trunca(GiraSobre(h.P(), g[j].P(), a));
        }
        g[k] = h;
        GiraTodos(caixa, g[k].P(), sentido * rig.angulos.at(k));
        pecas.caixas.push_back(std::move(caixa));
    }
    return pecas;
}

// A hole's mark about its centre, reduced with the picture.
PageRect FuroEm(PagePoint c, double escala = 1.0) {
    const double r = kRaioFuro * escala;
    return {c.x - r, c.y - r, c.x + r, c.y + r};
}

// The smallest rectangle holding every outline and every hole.
PageRect Extensao(const PecasDoRig& pecas) {
    PageRect r{pecas.bumper.front().x, pecas.bumper.front().y, pecas.bumper.front().x,
               pecas.bumper.front().y};
    auto inclui = [&](PagePoint p) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    };
    for (PagePoint p : pecas.bumper)
        inclui(p);
    for (PagePoint c : pecas.furos) {
        const PageRect f = FuroEm(c);
        inclui({f.left, f.top});
        inclui({f.right, f.bottom});
    }
    for (const auto& sub : pecas.subs)
        for (PagePoint p : sub)
            inclui(p);
    for (const auto& caixa : pecas.caixas)
        for (PagePoint p : caixa)
            inclui(p);
    return r;
}

void Aplica(const EncaixeDoEsquema& e, std::vector<PagePoint>& pts) {
    for (PagePoint& p : pts)
        p = e.Aplica(p);
}

} // namespace

EncaixeDoEsquema EncaixaNaArea(const PageRect& extensao, const PageRect& area) {
    EncaixeDoEsquema e;
    if (extensao.left >= area.left && extensao.right <= area.right && extensao.top >= area.top &&
        extensao.bottom <= area.bottom)
        return e;
    e.escala = std::min({1.0, area.Width() / extensao.Width(), area.Height() / extensao.Height()});
    // The least move that brings each side in; a picture as wide as the area
    // after the reduction has nowhere else to go.
    auto desloca = [](double menor, double maior, double limiteMenor, double limiteMaior) {
        if (menor < limiteMenor) return limiteMenor - menor;
        if (maior > limiteMaior) return limiteMaior - maior;
        return 0.0;
    };
    e.dx = desloca(extensao.left * e.escala, extensao.right * e.escala, area.left, area.right);
    e.dy = desloca(extensao.top * e.escala, extensao.bottom * e.escala, area.top, area.bottom);
    return e;
}

void DesenhaPagina2(ReportCanvas& canvas, const EsquemaRig& rig, const LinhasDados& dados) {
    Verifica(rig);
    const bool suspenso = rig.fixacao == 0;
    const int y0 = suspenso ? 170 : 870;

    // A tilted bumper lifts one of its ends above the base point, and a long
    // or strongly opened rig reaches the labels or the counts: the drawing is
    // moved, and only when it must also be reduced, into its area. A rig that
    // fits stands where it always did.
    PecasDoRig pecas = MontaPecas(rig);
    const EncaixeDoEsquema encaixe = EncaixaNaArea(Extensao(pecas), kAreaDoEsquema);
    Aplica(encaixe, pecas.bumper);
    for (PagePoint& c : pecas.furos)
        c = encaixe.Aplica(c);
    for (auto& sub : pecas.subs)
        Aplica(encaixe, sub);
    for (auto& caixa : pecas.caixas)
        Aplica(encaixe, caixa);

    DesenhaCabecalho(canvas, Orientation::Portrait);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(kBlack);
    canvas.SetBrushColor(kAzulPecas);

    // Bumper.
    canvas.Polygon(pecas.bumper, true);
    // Hung, the bumper's labels head the column of labels, under the title
    // that stands in the frame's top edge; standing, they close it.
    canvas.SetFontBold(true);
    canvas.TextOut(180, suspenso ? y0 + 10 : 850, "Bumper");
    canvas.SetFontBold(false);
    canvas.TextOut(180, suspenso ? y0 + 30 : 870, "Furo: " + std::to_string(rig.furo));

    // Holes, the chosen one in red; a standing bumper hangs from none.
    if (suspenso) {
        canvas.SetPenClear(true);
        for (int k = 1; k <= 7; ++k) {
            const PagePoint c = pecas.furos[static_cast<std::size_t>(k - 1)];
            canvas.SetBrushColor(k == rig.furo ? kVermelho : kCinza);
            canvas.Ellipse(FuroEm(c, encaixe.escala), true);
        }
        canvas.SetBrushColor(kAzulPecas);
        canvas.SetPenClear(false);
        canvas.SetPenWidth(1);
    }

    // Subwoofers.
    for (const auto& sub : pecas.subs) {
        canvas.Polygon(sub, true);
        const PagePoint c = CentroPoligono(sub);
        canvas.SetFontBold(true);
        canvas.SetFontSize(14);
        canvas.TextOut(TruncToInt(c.x) + 80, TruncToInt(c.y) - 15, "SBQ50");
        canvas.SetFontBold(false);
        canvas.SetFontSize(10);
    }

    for (int k = 1; k <= rig.caixas; ++k) {
        const std::vector<PagePoint>& caixa = pecas.caixas[static_cast<std::size_t>(k - 1)];
        canvas.Polygon(caixa, true);

        const PagePoint c = CentroPoligono(caixa);
        canvas.SetFontBold(true);
        canvas.TextOut(TruncToInt(c.x) - 8, TruncToInt(c.y) - 8, std::to_string(k));
        if (k == 1) canvas.TextOut(TruncToInt(c.x) + 50, TruncToInt(c.y) - 5, "KDX12");
        const std::string angulo = "Ângulo: " + std::to_string(rig.angulos.at(k)) + " graus";
        if (suspenso) {
            canvas.TextOut(180, y0 + 80 + 50 * k, "Caixa " + std::to_string(k));
            canvas.SetFontBold(false);
            canvas.TextOut(180, y0 + 100 + 50 * k, angulo);
        } else {
            canvas.TextOut(180, 790 - 50 * k, "Caixa " + std::to_string(k));
            canvas.SetFontBold(false);
            canvas.TextOut(180, 770 - 50 * k, angulo);
        }
    }

    // Part counts.
    canvas.SetFontSize(12);
    canvas.TextOut(80, 910, "Quant. de bumper:         Quant. de SBQ50:          Quant. de KDX12:");
    canvas.SetFontBold(true);
    canvas.TextOut(245, 910, FormatIntDigits(rig.conjuntos, 2));
    canvas.TextOut(465, 910, FormatIntDigits(rig.conjuntos * rig.subs, 2));
    canvas.TextOut(680, 910, FormatIntDigits(rig.conjuntos * rig.caixas, 2));
    canvas.SetFontBold(false);
    canvas.SetFontSize(10);

    // Title, in a gap of the body frame's top edge, over the drawing.
    DesenhaTituloNaMoldura(canvas, {50, 150, 730, 170}, {60, 155}, "PROJETO: " + rig.nome);

    // Venue data, under its heading in a gap of the data frame's top edge.
    DesenhaCabecalhoDados(canvas, {320, 970, 490, 1000}, {330, 970}, 290, 510, 995, 1065);
    DesenhaLinhasDados(canvas, dados, 1, 3, 50, 990, 30);
    DesenhaLinhasDados(canvas, dados, 4, 3, 330, 990, 30);
    DesenhaLinhasDados(canvas, dados, 7, 3, 550, 990, 30);
}

} // namespace tavro::report
