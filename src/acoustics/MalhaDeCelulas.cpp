/*
 * Builds the cell layout of a prediction map: square cells over the outline's bounding box. For
 * each row it keeps only the run of columns that lie near the area. MalhaSobre sets up the grid,
 * and each row starts empty as {0, -1}. MalhaDoContorno then measures, row by row, the area's x
 * extent in a slab around the row's centre and widens it by a margin. GradeVaziaDa gives a
 * NaN-filled result grid of the same geometry.
 */
#include "acoustics/MalhaDeCelulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {

namespace {

MalhaDeCelulas MalhaSobre(double minX, double minY, double maxX, double maxY, double passoMm) {
    MalhaDeCelulas m;
    // A pitch of zero or less falls back to 100 mm.
    m.passoMm = passoMm > 0.0 ? passoMm : 100.0;
    m.x0 = minX;
    m.y0 = minY;
    // Example: a width of 1000 mm at a 400 mm pitch gives ceil(2.5) = 3 columns. A zero width
    // still gives one.
    m.colunas = std::max(1, static_cast<int>(std::ceil((maxX - minX) / m.passoMm)));
    m.linhas = std::max(1, static_cast<int>(std::ceil((maxY - minY) / m.passoMm)));
    m.trechos.assign(static_cast<std::size_t>(m.linhas), {0, -1});
    return m;
}

// The least and greatest x of the area inside the horizontal slab
// lo <= y <= hi. The area's part in the slab is a polygon whose corners are
// the outline's vertices in the slab and the crossings of its edges with the
// slab's two lines, so its extent is theirs.
std::pair<double, double> ExtensaoNaFaixa(std::span<const IPoint> v, double lo, double hi) {
    double de = std::numeric_limits<double>::infinity();
    double ate = -de;
    auto inclui = [&](double x) {
        de = std::min(de, x);
        ate = std::max(ate, x);
    };
    const std::size_t n = v.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = v[i].x, yi = v[i].y, xj = v[j].x, yj = v[j].y;
        if (yi >= lo && yi <= hi) inclui(xi);
        for (double y : {lo, hi}) {
            // The test is only true when yi and yj differ, so the division never meets a zero.
            if ((yi < y) != (yj < y)) inclui(xi + (y - yi) * (xj - xi) / (yj - yi));
        }
    }
    return {de, ate};
}

} // namespace

std::size_t MalhaDeCelulas::Celulas() const {
    std::size_t n = 0;
    for (const auto& [de, ate] : trechos)
        if (ate >= de) n += static_cast<std::size_t>(ate - de + 1);
    return n;
}

MalhaDeCelulas MalhaDoRetangulo(double minX, double minY, double maxX, double maxY,
                                double passoMm) {
    MalhaDeCelulas m = MalhaSobre(minX, minY, maxX, maxY, passoMm);
    for (auto& t : m.trechos)
        t = {0, m.colunas - 1};
    return m;
}

MalhaDeCelulas MalhaDoContorno(std::span<const IPoint> contorno, double passoMm) {
    if (contorno.empty()) {
        MalhaDeCelulas m;
        m.passoMm = passoMm > 0.0 ? passoMm : 100.0;
        return m;
    }
    double minX = contorno[0].x, maxX = minX, minY = contorno[0].y, maxY = minY;
    for (const IPoint& p : contorno) {
        minX = std::min(minX, double(p.x));
        maxX = std::max(maxX, double(p.x));
        minY = std::min(minY, double(p.y));
        maxY = std::max(maxY, double(p.y));
    }
    MalhaDeCelulas m = MalhaSobre(minX, minY, maxX, maxY, passoMm);
    const double margem = 1.5 * m.passoMm;
    for (int j = 0; j < m.linhas; ++j) {
        const double cy = m.CentroY(j);
        const auto [de, ate] = ExtensaoNaFaixa(contorno, cy - margem, cy + margem);
        // A slab the area never reaches leaves de at infinity and ate at minus infinity, so the
        // row keeps its empty run.
        if (!(de <= ate)) continue;
        // Centres within the margin of the extent.
        const int i0 = static_cast<int>(std::ceil((de - margem - m.x0) / m.passoMm - 0.5));
        const int i1 = static_cast<int>(std::floor((ate + margem - m.x0) / m.passoMm - 0.5));
        // Clamped to the grid. Rows whose runs clamp to nothing end with last below first.
        m.trechos[static_cast<std::size_t>(j)] = {std::max(i0, 0), std::min(i1, m.colunas - 1)};
    }
    return m;
}

GradePrevisao GradeVaziaDa(const MalhaDeCelulas& m, Banda b) {
    GradePrevisao g;
    // Copies only the geometry fields from the mesh; the runs are not part of the result.
    static_cast<GeometriaDaGrade&>(g) = m;
    g.banda = b;
    g.niveis.assign(static_cast<std::size_t>(m.colunas) * static_cast<std::size_t>(m.linhas),
                    std::numeric_limits<float>::quiet_NaN());
    return g;
}

} // namespace tavro
