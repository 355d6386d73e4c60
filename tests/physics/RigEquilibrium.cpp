/*
 * Rebuilds the rig's polygons from the bumper size, the hexagon tables and the hinge chain, then
 * reduces them to an area-weighted centre of mass and the body angle that hangs it straight below
 * the anchor. No function keeps state between calls.
 */
#include "RigEquilibrium.h"

#include <cmath>
#include <numbers>

namespace tavro::test {
namespace {

// Turns v counter-clockwise by graus about c; callers pass a negative angle to turn clockwise.
VerticeRig Gira(VerticeRig v, VerticeRig c, double graus) {
    const double a = graus * std::numbers::pi / 180.0;
    const double dx = v.x - c.x;
    const double dy = v.y - c.y;
    return {c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a)};
}

// The first hinge: 0.04 m behind and 0.038 + 0.03 + 0.01 m (no subwoofer) or
// 0.028 + 0.03 + 0.591 n + 0.03 m (n subwoofers) below the bumper's centre,
// then 0.254 m forward again.
VerticeRig PrimeiraDobradica(int subs) {
    // With two subwoofers the hinge sits at 5 - 0.088 - 1.182 = 3.730 m.
    const double y = subs == 0 ? 5.0 - 0.078 : 5.0 - 0.088 - 0.591 * subs;
    return {-0.04 + 0.254, y};
}

} // namespace

AreaCentroide Shoelace(const Poligono& p) {
    double a2 = 0.0, cx = 0.0, cy = 0.0;
    const std::size_t n = p.v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const VerticeRig& s = p.v[i];
        const VerticeRig& t = p.v[(i + 1) % n];
        // a2 sums twice the signed area: the unit square (0,0),(1,0),(1,1),(0,1) gives a2 = 2 and
        // cx = cy = 3, so area 1 and centroid 3/(3·2) = 0.5.
        const double cross = s.x * t.y - t.x * s.y;
        a2 += cross;
        cx += (s.x + t.x) * cross;
        cy += (s.y + t.y) * cross;
    }
    // The polygon must enclose nonzero area, since both centroid sums are divided by a2.
    return {a2 / 2.0, cx / (3.0 * a2), cy / (3.0 * a2)};
}

VerticeRig Dobradica(const RigSnapshot& rig, int k) {
    VerticeRig h = PrimeiraDobradica(rig.qtdSubs);
    double soma = 0.0;
    // For k = 1 the loop does not run; with angulos[0] = 2, hinge 2 lies 0.296 m from hinge 1 with
    // that segment turned 2 degrees clockwise, about 0.010 m toward -x.
    for (int i = 1; i < k; ++i) {
        soma += rig.angulos[static_cast<std::size_t>(i - 1)];
        // The next hinge is 0.296 m down box i's own axis, turned clockwise by the sum.
        h = Gira({h.x, h.y - 0.296}, h, -soma);
    }
    return h;
}

std::vector<Poligono> PoligonosRig(const RigSnapshot& rig) {
    std::vector<Poligono> out;
    const double w = kBumperMeiaLargura, hh = kBumperMeiaAltura;
    out.push_back({{{-w, 5.0 - hh}, {w, 5.0 - hh}, {w, 5.0 + hh}, {-w, 5.0 + hh}}});
    for (int s = 0; s < rig.qtdSubs; ++s) {
        const double top = 5.0 - (rig.qtdSubs == 0 ? 0.038 : 0.028) - 0.03 - 0.591 * s;
        Poligono p;
        for (const VerticeRig& v : HexagonoSub)
            p.v.push_back({v.x - 0.04, v.y + top});
        out.push_back(p);
    }
    double soma = 0.0;
    for (int k = 1; k <= rig.qtdCaixas; ++k) {
        const VerticeRig h = Dobradica(rig, k);
        // Box k is turned by the splays of boxes 1..k, one more than the sum Dobradica used to
        // reach its hinge.
        soma += rig.angulos[static_cast<std::size_t>(k - 1)];
        Poligono p;
        for (const VerticeRig& v : HexagonoCaixa)
            p.v.push_back(Gira({h.x + v.x, h.y + v.y}, h, -soma));
        out.push_back(p);
    }
    return out;
}

AreaCentroide CentroDeMassa(const RigSnapshot& rig) {
    AreaCentroide total;
    for (const Poligono& p : PoligonosRig(rig)) {
        const AreaCentroide ac = Shoelace(p);
        total.cx += ac.area * ac.cx;
        total.cy += ac.area * ac.cy;
        total.area += ac.area;
    }
    total.cx /= total.area;
    total.cy /= total.area;
    return total;
}

VerticeRig AncoraRig(const RigSnapshot& rig) {
    // furo is 1-based: hole 1 reads the table's first x.
    return {TabelaFuros.at(static_cast<std::size_t>(rig.furo - 1)), 5.01};
}

double AnguloEquilibrioGraus(const RigSnapshot& rig) {
    const AreaCentroide cm = CentroDeMassa(rig);
    const VerticeRig a = AncoraRig(rig);
    // Turn the anchor-to-centre vector until it points straight down (-90 degrees).
    const double direcao = std::atan2(cm.cy - a.y, cm.cx - a.x) * 180.0 / std::numbers::pi;
    double th = -90.0 - direcao;
    // The result is folded into (-180, 180]; a centre straight to the right of the anchor (0
    // degrees) gives -90, a quarter-turn clockwise.
    while (th > 180.0)
        th -= 360.0;
    while (th <= -180.0)
        th += 360.0;
    return th;
}

std::string DescreveRig(const RigSnapshot& r) {
    std::string t = "furo " + std::to_string(r.furo) + ", " + std::to_string(r.qtdSubs) +
                    " sub(s), " + std::to_string(r.qtdCaixas) + " caixa(s), aberturas";
    for (int k = 0; k < r.qtdCaixas; ++k)
        t += " " + std::to_string(r.angulos[static_cast<std::size_t>(k)]);
    return t;
}

} // namespace tavro::test
