#include "physics/EquilibrioDoRig.h"

#include "shell/DesignControls.h"
#include "base/Errors.h"
#include "shell/Projeto.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tavro {

RigSnapshot RigDoProjeto(const TProjeto& p) {
    RigSnapshot r;
    r.furo = p.Furo;
    r.qtdSubs = std::clamp<int32_t>(p.QtdSubs, 0, 2);
    r.qtdCaixas = std::clamp<int32_t>(p.QtdCaixas, 1, kMaxCaixas);
    const std::array<int, 12> splays = AngulosArredondados(p);
    for (int k = 1; k <= kMaxCaixas; ++k)
        r.angulos[static_cast<std::size_t>(k - 1)] =
            k <= r.qtdCaixas ? splays[static_cast<std::size_t>(k - 1)] : 0;
    return r;
}

CentroDeMassaRig CentroDeMassa(const RigSnapshot& rig) {
    // Each polygon's area and first moments by the shoelace sums; the rig's
    // centroid is their area-weighted mean.
    double area2 = 0.0, mx = 0.0, my = 0.0;
    for (const ParteRig& parte : PartesDoRig(rig)) {
        const std::vector<VerticeRig>& v = parte.vertices;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const VerticeRig& a = v[i];
            const VerticeRig& b = v[(i + 1) % v.size()];
            const double cruz = a.x * b.y - b.x * a.y;
            area2 += cruz;
            mx += (a.x + b.x) * cruz;
            my += (a.y + b.y) * cruz;
        }
    }
    return {area2 / 2.0, mx / (3.0 * area2), my / (3.0 * area2)};
}

VerticeRig AncoraDoFuro(int furo) {
    if (furo < 1 || furo > static_cast<int>(TabelaFuros.size()))
        throw RangeError("Furo do bumper fora do intervalo 1 a 7: " + std::to_string(furo));
    // The scene raises the pin's anchor on the rig 1 cm above the bumper's centre.
    return {TabelaFuros[static_cast<std::size_t>(furo - 1)], kBumperCentroY + 0.01};
}

double AnguloDeEquilibrio(const RigSnapshot& rig) {
    const VerticeRig a = AncoraDoFuro(rig.furo);
    const CentroDeMassaRig c = CentroDeMassa(rig);
    // Turning the body by t turns the pin-to-centre direction by t; at rest
    // it points straight down (-90 degrees).
    const double direcao = std::atan2(c.y - a.y, c.x - a.x) * 180.0 / std::numbers::pi;
    double t = -90.0 - direcao;
    if (t > 180.0) t -= 360.0;
    if (t <= -180.0) t += 360.0;
    return t;
}

double AnguloDeEquilibrio(const TProjeto& p) {
    if (p.Fixacao == kFixacaoStacked) return 0.0;
    return AnguloDeEquilibrio(RigDoProjeto(p));
}

} // namespace tavro
