#include "venue/NivelEstimado.h"

#include "geometry/UTrig.h"
#include "venue/CoverageLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace tavro {

namespace {

constexpr double kRadianosParaGraus = 180.0 / std::numbers::pi;
// dB to a power ratio: 10^(dB / 10) = exp(dB * ln(10) / 10).
constexpr double kDbParaExpoente = std::numbers::ln10 / 10.0;

double Potencia(double db) {
    return std::exp(db * kDbParaExpoente);
}

// Off-axis angle of (dx, dy) from a unit axis, degrees in [0, 180].
double AnguloDoEixo(double dx, double dy, double eixoX, double eixoY) {
    const double ao = dx * eixoX + dy * eixoY;
    const double cruz = dx * eixoY - dy * eixoX;
    return std::atan2(std::fabs(cruz), ao) * kRadianosParaGraus;
}

// Past this angle a box only gives its floor: -6 (a / 8)^2 = -30 at a = 8 sqrt(5).
const double kAnguloPisoGraus =
    kMeioAnguloVerticalGraus * std::sqrt(kPisoDirectividadeDb / -kQuedaNaBordaDb);
const double kCos2Piso = [] {
    const double c = std::cos(kAnguloPisoGraus / kRadianosParaGraus);
    return c * c;
}();
const double kGanhoPiso = Potencia(kPisoDirectividadeDb);
// Inside its lobe a box gives the power ratio exp(-c a^2) of Directividade's
// -6 (a / 8)^2 dB, the angle a in radians.
const double kCurvatura = kDbParaExpoente * kQuedaNaBordaDb *
                          (kRadianosParaGraus / kMeioAnguloVerticalGraus) *
                          (kRadianosParaGraus / kMeioAnguloVerticalGraus);
// tan^2 of the floor angle, where the lobe ends.
const double kTan2Piso = 1.0 / kCos2Piso - 1.0;

// That ratio as a function of s = tan^2 a over the lobe, in cubic pieces
// that match it and its slope at both ends (within 1e-8 of it). A map asks
// for it a million times; atan and exp there took most of its time.
class GanhoNoLobulo {
public:
    GanhoNoLobulo() {
        const double h = kTan2Piso / kPedacos;
        for (int i = 0; i < kPedacos; ++i) {
            const double s0 = i * h, s1 = s0 + h;
            const double f0 = Ganho(s0), f1 = Ganho(s1);
            const double d0 = Inclinacao(s0) * h, d1 = Inclinacao(s1) * h;
            pedacos_[static_cast<std::size_t>(i)] = {f0, d0, 3 * (f1 - f0) - 2 * d0 - d1,
                                                     2 * (f0 - f1) + d0 + d1};
        }
    }
    double operator()(double s) const {
        double u = s * (kPedacos / kTan2Piso);
        const int i = std::clamp(static_cast<int>(u), 0, kPedacos - 1);
        u -= i;
        const Pedaco& p = pedacos_[static_cast<std::size_t>(i)];
        return p.a + u * (p.b + u * (p.c + u * p.d));
    }

private:
    static constexpr int kPedacos = 256;
    struct Pedaco {
        double a, b, c, d;
    };
    static double Ganho(double s) {
        const double a = std::atan(std::sqrt(s));
        return std::exp(-kCurvatura * a * a);
    }
    // d/ds exp(-c atan(sqrt s)^2) = -c exp(..) atan(sqrt s) / (sqrt s (1 + s)),
    // which tends to -c at s = 0.
    static double Inclinacao(double s) {
        const double r = std::sqrt(s);
        const double fator = r > 0.0 ? std::atan(r) / (r * (1.0 + s)) : 1.0;
        return -kCurvatura * Ganho(s) * fator;
    }
    std::array<Pedaco, kPedacos> pedacos_{};
};

// 10 log10(p) through the natural log, which the library computes faster.
double Decibeis(double potencia) {
    return std::log(potencia) * (10.0 / std::numbers::ln10);
}

} // namespace

double Directividade(double anguloGraus, double meioAnguloGraus) {
    const double q = anguloGraus / meioAnguloGraus;
    return std::max(-kQuedaNaBordaDb * q * q, kPisoDirectividadeDb);
}

FonteCaixa FonteDaCaixa(const ModeloCaixa& caixa) {
    const RPoint tras = MeioTraseiroDesenhado(caixa);
    const RPoint frente = MeioFrontalDesenhado(caixa);
    RSegment eixo{tras, frente};
    // The same construction that turns the coverage lines, unrounded.
    ScaleSegment(eixo, CoverageLines::kFatorApice);
    FonteCaixa f;
    f.x = eixo.P1.x;
    f.y = eixo.P1.y;
    const double dx = frente.x - tras.x;
    const double dy = frente.y - tras.y;
    const double n = std::hypot(dx, dy);
    if (n > 0.0) {
        f.eixoX = dx / n;
        f.eixoY = dy / n;
    }
    return f;
}

double NivelLateral(std::span<const FonteCaixa> fontes, double x, double y) {
    if (fontes.empty()) return -std::numeric_limits<double>::infinity();
    constexpr double kR2Minimo = kDistanciaMinimaMm * kDistanciaMinimaMm;
    static const GanhoNoLobulo lobulo;
    double soma = 0.0;
    for (const FonteCaixa& f : fontes) {
        const double dx = x - f.x;
        const double dy = y - f.y;
        const double d2 = dx * dx + dy * dy;
        const double ao = dx * f.eixoX + dy * f.eixoY;
        // Most boxes are far off the axis for most of the venue; they give
        // their floor without the angle being worked out.
        double ganho = kGanhoPiso;
        if (ao > 0.0 && ao * ao >= kCos2Piso * d2) {
            const double cruz = dx * f.eixoY - dy * f.eixoX;
            ganho = lobulo(cruz * cruz / (ao * ao));
        }
        soma += ganho / std::max(d2, kR2Minimo);
    }
    // soma is in 1 / mm^2; 1 / m^2 is a million times that.
    return kNivelCaixaDb + Decibeis(soma * 1e6);
}

double LinhaDeEscuta::AlturaEm(double x) const {
    if (x1 == x0) return std::max(y0, y1);
    const double t = std::clamp((x - x0) / (x1 - x0), 0.0, 1.0);
    return y0 + t * (y1 - y0);
}

double NivelPlanta(std::span<const FonteCaixa> fontes, std::span<const FonteConjunto> conjuntos,
                   const LinhaDeEscuta& escuta, double x, double y) {
    if (fontes.empty() || conjuntos.empty()) return -std::numeric_limits<double>::infinity();
    double soma = 0.0;
    for (const FonteConjunto& c : conjuntos) {
        const double dx = x - c.x;
        const double dy = y - c.y;
        const double d = std::hypot(dx, dy);
        const double angulo = d > 0.0 ? AnguloDoEixo(dx, dy, c.eixoX, c.eixoY) : 0.0;
        // The set is heard as the side view hears the rig at that distance.
        const double xs = c.x + d;
        const double nivel = NivelLateral(fontes, xs, escuta.AlturaEm(xs)) +
                             Directividade(angulo, kMeioAnguloHorizontalGraus);
        soma += Potencia(nivel);
    }
    return Decibeis(soma);
}

namespace {

// The grid over `r` without its levels.
GradeNivel GradeVazia(const Retangulo& r, double passoMm) {
    GradeNivel g;
    g.id = GradeNivel::NovoId();
    g.passoMm = passoMm;
    g.x0 = r.minX;
    g.y0 = r.minY;
    g.colunas = std::max(1, static_cast<int>(std::ceil((r.maxX - r.minX) / passoMm)));
    g.linhas = std::max(1, static_cast<int>(std::ceil((r.maxY - r.minY) / passoMm)));
    g.niveis.assign(static_cast<std::size_t>(g.colunas) * static_cast<std::size_t>(g.linhas),
                    std::numeric_limits<float>::quiet_NaN());
    return g;
}

// Evaluates row j's cells from column de(j) to ate(j) (inclusive), rows
// shared out among the threads.
template <class Colunas>
void Avalia(GradeNivel& g, Colunas&& colunas, const std::function<double(double, double)>& nivel,
            int threads) {
    auto linhas = [&g, &nivel, &colunas](int de, int ate) {
        for (int j = de; j < ate; ++j) {
            const double y = g.CentroY(j);
            float* linha = g.niveis.data() + static_cast<std::size_t>(j) * g.colunas;
            const auto [i0, i1] = colunas(j);
            for (int i = i0; i <= i1; ++i)
                linha[i] = static_cast<float>(nivel(g.CentroX(i), y));
        }
    };

    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::clamp(n, 1, g.linhas);
    // Contiguous blocks of rows: block 0 on this thread, the others each on
    // a thread of its own. A thread that cannot be started leaves its block
    // to this one.
    std::vector<std::exception_ptr> erros(static_cast<std::size_t>(n));
    std::vector<std::thread> equipe;
    std::vector<int> restantes;
    auto bloco = [&](int b) {
        try {
            linhas(g.linhas * b / n, g.linhas * (b + 1) / n);
        } catch (...) {
            erros[static_cast<std::size_t>(b)] = std::current_exception();
        }
    };
    for (int b = 1; b < n; ++b) {
        try {
            equipe.emplace_back(bloco, b);
        } catch (const std::system_error&) {
            restantes.push_back(b);
        }
    }
    bloco(0);
    for (int b : restantes)
        bloco(b);
    for (std::thread& t : equipe)
        t.join();
    for (const std::exception_ptr& e : erros)
        if (e) std::rethrow_exception(e);
}

} // namespace

GradeNivel AvaliaGrade(const Retangulo& r, double passoMm,
                       const std::function<double(double, double)>& nivel, int threads) {
    GradeNivel g = GradeVazia(r, passoMm);
    const int ultima = g.colunas - 1;
    Avalia(
        g,
        [ultima](int) {
            return std::pair{0, ultima};
        },
        nivel, threads);
    return g;
}

GradeNivel AvaliaGradeDoContorno(std::span<const IPoint> contorno, double passoMm,
                                 const std::function<double(double, double)>& nivel, int threads) {
    Retangulo r{0, 0, 0, 0};
    if (!contorno.empty()) {
        r = {double(contorno[0].x), double(contorno[0].y), double(contorno[0].x),
             double(contorno[0].y)};
        for (const IPoint& p : contorno) {
            r.minX = std::min(r.minX, double(p.x));
            r.minY = std::min(r.minY, double(p.y));
            r.maxX = std::max(r.maxX, double(p.x));
            r.maxY = std::max(r.maxY, double(p.y));
        }
    }
    GradeNivel g = GradeVazia(r, passoMm);
    // Row j is used by points of the area less than a cell above or below
    // its centres, and by those up to a cell and a half away along the
    // grid's edges, where the interpolation holds the edge cells: a band of
    // two cells either way is plenty. Over the band the area's stretches
    // reach furthest at its ends or at a vertex inside it; the columns are
    // those within a cell of the widest of them, and one more either side.
    const double banda = 2.0 * passoMm;
    std::vector<std::pair<int, int>> colunas(static_cast<std::size_t>(g.linhas), {0, -1});
    for (int j = 0; j < g.linhas; ++j) {
        const double cy = g.CentroY(j);
        std::vector<double> alturas{cy - banda, cy - passoMm, cy, cy + passoMm, cy + banda};
        for (const IPoint& p : contorno)
            if (p.y > cy - banda && p.y < cy + banda) alturas.push_back(p.y);
        double de = std::numeric_limits<double>::infinity();
        double ate = -de;
        for (double y : alturas) {
            const auto trechos = TrechosDentro(contorno, y);
            if (trechos.empty()) continue;
            de = std::min(de, trechos.front().first);
            ate = std::max(ate, trechos.back().second);
        }
        // A vertex on the band's edge is within it too.
        for (const IPoint& p : contorno) {
            if (p.y >= cy - banda && p.y <= cy + banda) {
                de = std::min(de, double(p.x));
                ate = std::max(ate, double(p.x));
            }
        }
        if (!(de <= ate)) continue;
        const int i0 = static_cast<int>(std::floor((de - passoMm - g.x0) / passoMm - 0.5)) - 1;
        const int i1 = static_cast<int>(std::ceil((ate + passoMm - g.x0) / passoMm - 0.5)) + 1;
        colunas[static_cast<std::size_t>(j)] = {std::max(i0, 0), std::min(i1, g.colunas - 1)};
    }
    Avalia(
        g, [&colunas](int j) { return colunas[static_cast<std::size_t>(j)]; }, nivel, threads);
    return g;
}

std::vector<std::pair<double, double>> TrechosDentro(std::span<const IPoint> vertices, double y) {
    std::vector<double> cruzamentos;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = vertices[i].x, yi = vertices[i].y;
        const double xj = vertices[j].x, yj = vertices[j].y;
        if ((yi > y) != (yj > y)) cruzamentos.push_back(xi + (y - yi) * (xj - xi) / (yj - yi));
    }
    std::sort(cruzamentos.begin(), cruzamentos.end());
    std::vector<std::pair<double, double>> trechos;
    for (std::size_t k = 0; k + 1 < cruzamentos.size(); k += 2)
        trechos.emplace_back(cruzamentos[k], cruzamentos[k + 1]);
    return trechos;
}

bool DentroDoContorno(std::span<const IPoint> vertices, double x, double y) {
    bool dentro = false;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = vertices[i].x, yi = vertices[i].y;
        const double xj = vertices[j].x, yj = vertices[j].y;
        if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) dentro = !dentro;
    }
    return dentro;
}

EscalaNivel EscalaAte(double maximoDb) {
    EscalaNivel e;
    if (std::isfinite(maximoDb))
        e.topoDb = EscalaNivel::kPassoDb * std::ceil(maximoDb / EscalaNivel::kPassoDb);
    return e;
}

} // namespace tavro
