#include "venue/NivelEstimado.h"

#include "drawing/OutlineReference.h"
#include "geometry/UTrig.h"
#include "venue/CoverageLines.h"

#include <algorithm>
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
// Inside the lobe the power ratio is exp(-kCurvatura * angle^2), the angle in
// radians: Directividade's -6 (a / 8)^2 dB, which is above its floor there.
const double kCurvatura = kDbParaExpoente * kQuedaNaBordaDb *
                          (kRadianosParaGraus / kMeioAnguloVerticalGraus) *
                          (kRadianosParaGraus / kMeioAnguloVerticalGraus);

// atan(t) for 0 <= t <= tan(18 degrees), within 1e-8 rad: its series to
// t^13. The map asks for it a million times, where atan2 would cost most of
// the time of the whole estimate.
double AtanPequeno(double t) {
    const double t2 = t * t;
    return t * (1.0 +
                t2 * (-1.0 / 3 +
                      t2 * (1.0 / 5 +
                            t2 * (-1.0 / 7 +
                                  t2 * (1.0 / 9 + t2 * (-1.0 / 11 + t2 * (1.0 / 13)))))));
}

} // namespace

double Directividade(double anguloGraus, double meioAnguloGraus) {
    const double q = anguloGraus / meioAnguloGraus;
    return std::max(-kQuedaNaBordaDb * q * q, kPisoDirectividadeDb);
}

FonteCaixa FonteDaCaixa(const DrawObject& caixa) {
    const TPoint3D tras = RearReferencePoint(caixa);
    const TPoint3D frente = FrontReferencePoint(caixa);
    TSegment3D eixo{tras, frente};
    // The same construction that turns the coverage lines, unrounded.
    ScaleSegment(eixo, CoverageLines::kFatorApice);
    FonteCaixa f;
    f.x = eixo.P1.X;
    f.y = eixo.P1.Y;
    const double dx = frente.X - tras.X;
    const double dy = frente.Y - tras.Y;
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
            const double angulo = AtanPequeno(std::fabs(dx * f.eixoY - dy * f.eixoX) / ao);
            ganho = std::exp(-kCurvatura * angulo * angulo);
        }
        soma += ganho / std::max(d2, kR2Minimo);
    }
    // soma is in 1 / mm^2; 1 / m^2 is a million times that.
    return kNivelCaixaDb + 10.0 * std::log10(soma * 1e6);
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
    return 10.0 * std::log10(soma);
}

GradeNivel AvaliaGrade(const Retangulo& r, double passoMm,
                       const std::function<double(double, double)>& nivel, int threads) {
    GradeNivel g;
    g.id = GradeNivel::NovoId();
    g.passoMm = passoMm;
    g.x0 = r.minX;
    g.y0 = r.minY;
    g.colunas = std::max(1, static_cast<int>(std::ceil((r.maxX - r.minX) / passoMm)));
    g.linhas = std::max(1, static_cast<int>(std::ceil((r.maxY - r.minY) / passoMm)));
    g.niveis.resize(static_cast<std::size_t>(g.colunas) * static_cast<std::size_t>(g.linhas));

    auto linhas = [&g, &nivel](int de, int ate) {
        for (int j = de; j < ate; ++j) {
            const double y = g.CentroY(j);
            float* linha = g.niveis.data() + static_cast<std::size_t>(j) * g.colunas;
            for (int i = 0; i < g.colunas; ++i)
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
    for (int b : restantes) bloco(b);
    for (std::thread& t : equipe) t.join();
    for (const std::exception_ptr& e : erros)
        if (e) std::rethrow_exception(e);
    return g;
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
