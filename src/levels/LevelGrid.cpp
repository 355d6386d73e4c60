#include "levels/LevelGrid.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace tavro {

namespace {

// Loud to quiet: the distance map's red, orange, yellow and green with steps
// between them, then cool colours for the quiet seats. Every band is light
// enough for the navy labels over the bar.
constexpr std::array<Rgb, EscalaNivel::kFaixas> kCores{{
    {255, 0, 0},
    {255, 70, 0},
    {255, 129, 6},
    {255, 185, 5},
    {255, 234, 3},
    {170, 245, 0},
    {0, 255, 0},
    {0, 235, 170},
    {0, 215, 255},
    {120, 170, 255},
}};

} // namespace

int EscalaNivel::Faixa(double nivelDb) const {
    if (!(nivelDb == nivelDb)) return kFaixas - 1;
    // Each band holds its lower edge: the top band is [topo - 3, topo].
    const double k = std::ceil((topoDb - nivelDb) / kPassoDb) - 1.0;
    if (!(k > 0.0)) return 0;
    if (k >= kFaixas - 1) return kFaixas - 1;
    return static_cast<int>(k);
}

Rgb EscalaNivel::CorDaFaixa(int faixa) {
    return kCores[static_cast<std::size_t>(std::clamp(faixa, 0, kFaixas - 1))];
}

std::uint64_t GradeNivel::NovoId() {
    static std::atomic<std::uint64_t> proximo{1};
    return proximo.fetch_add(1);
}

double GradeNivel::NivelEm(double x, double y) const {
    if (colunas <= 0 || linhas <= 0) return std::nan("");
    // Position in cell-centre units, held inside the outer centres.
    const double u = std::clamp((x - x0) / passoMm - 0.5, 0.0, colunas - 1.0);
    const double v = std::clamp((y - y0) / passoMm - 0.5, 0.0, linhas - 1.0);
    const int i = std::min(static_cast<int>(u), colunas - 2 < 0 ? 0 : colunas - 2);
    const int j = std::min(static_cast<int>(v), linhas - 2 < 0 ? 0 : linhas - 2);
    const int i1 = std::min(i + 1, colunas - 1);
    const int j1 = std::min(j + 1, linhas - 1);
    const double fu = u - i;
    const double fv = v - j;
    const double baixo = Nivel(i, j) + fu * (Nivel(i1, j) - Nivel(i, j));
    const double cima = Nivel(i, j1) + fu * (Nivel(i1, j1) - Nivel(i, j1));
    return baixo + fv * (cima - baixo);
}

} // namespace tavro
