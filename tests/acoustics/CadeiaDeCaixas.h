#pragma once
// Boxes hung from their splays, as the side view chains them: each box
// hangs from the hinge near its top front corner and is turned down by the
// sum of the splays above it (the first one's included), the next box's
// hinge 213 mm below this one's along its front. The outline (RigTemplates)
// puts the hinge at (344, 200) and the middle of the front face at
// (370, 106): 26 mm forward of the hinge and 94 mm below it.

#include "acoustics/Previsao.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace tavro::test {

/// Pistons of the boxes hung from a first hinge at (x, y) mm, the first box
/// tilted `inclinacaoGraus` (down negative) and each box k turned a further
/// `splays[k]` degrees down from the one above.
inline std::vector<Pistao> CadeiaDeCaixas(double x, double y, double inclinacaoGraus,
                                          std::span<const double> splays) {
    constexpr double kGrau = std::numbers::pi / 180.0;
    constexpr double kPassoMm = 213.0;
    constexpr double kFrenteMm = 26.0;
    constexpr double kAbaixoMm = -94.0;
    std::vector<Pistao> caixas;
    double angulo = inclinacaoGraus; // counter-clockwise, degrees
    double hx = x, hy = y;
    for (double s : splays) {
        angulo -= s;
        const double c = std::cos(angulo * kGrau), sn = std::sin(angulo * kGrau);
        // The box's own axes turned: forward (c, sn), up (-sn, c).
        Pistao p;
        p.x = hx + kFrenteMm * c - kAbaixoMm * sn;
        p.y = hy + kFrenteMm * sn + kAbaixoMm * c;
        p.eixoX = c;
        p.eixoY = sn;
        caixas.push_back(p);
        hx += kPassoMm * sn;
        hy -= kPassoMm * c;
    }
    return caixas;
}

/// `n` boxes with every splay 0, their fronts one line of n * 213 mm
/// centred on (x, y) mm, facing +x.
inline std::vector<Pistao> ColunaReta(int n, double x, double y) {
    std::vector<double> zeros(static_cast<std::size_t>(n), 0.0);
    // The first front's centre is 94 mm below its hinge and the column's
    // middle (n - 1) / 2 pitches below that.
    const double topo = y + 94.0 + 213.0 * (n - 1) / 2.0;
    return CadeiaDeCaixas(x - 26.0, topo, 0.0, zeros);
}

} // namespace tavro::test
