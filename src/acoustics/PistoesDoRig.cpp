#include "acoustics/PistoesDoRig.h"

#include <cmath>

namespace tavro {

std::vector<Pistao> PistoesDoRig(const ModeloRig& rig) {
    std::vector<Pistao> fontes;
    fontes.reserve(static_cast<std::size_t>(rig.qtdCaixas));
    for (int k = 1; k <= rig.qtdCaixas; ++k) {
        const ModeloCaixa& c = rig.Caixa(k);
        const double altura = std::hypot(c.frente.P2.x - c.frente.P1.x, c.frente.P2.y - c.frente.P1.y);
        fontes.push_back({c.meioFrente.x, c.meioFrente.y, c.eixo.x, c.eixo.y,
                          altura > 0.0 ? altura : kAlturaPistaoMm});
    }
    return fontes;
}

} // namespace tavro
