#include "acoustics/PistoesDoRig.h"

namespace tavro {

std::vector<Pistao> PistoesDoRig(const ModeloRig& rig) {
    std::vector<Pistao> fontes;
    fontes.reserve(static_cast<std::size_t>(rig.qtdCaixas));
    // The piston is the box's whole front, kAlturaPistaoMm high, not the
    // shorter flat face between the front's chamfers that the outline draws.
    for (int k = 1; k <= rig.qtdCaixas; ++k) {
        const ModeloCaixa& c = rig.Caixa(k);
        fontes.push_back({c.meioFrente.x, c.meioFrente.y, c.eixo.x, c.eixo.y, kAlturaPistaoMm});
    }
    return fontes;
}

} // namespace tavro
