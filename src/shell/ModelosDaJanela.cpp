#include "shell/ModelosDaJanela.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"

namespace tavro {

namespace {

// The design as drawn: a number the user is still typing is not yet part of
// it, so every edit counts with the value it last committed.
TProjeto ProjetoDesenhado(const DesignControls& c, const DesignState& estado) {
    return CapturaProjeto(c, estado, {}, /*soConfirmados=*/true);
}

} // namespace

ModeloRig ModeloRigDaJanela(const DesignControls& c, const DesignState& estado) {
    return CalculaModeloRig(ProjetoDesenhado(c, estado), estado.AnguloBumperAplicado);
}

ModeloPlateia ModeloPlateiaDaJanela(const DesignControls& c, const DesignState& estado) {
    return CalculaModeloPlateia(ProjetoDesenhado(c, estado));
}

ModeloConjunto ModeloConjuntoDaJanela(const DesignState& estado, int k) {
    const auto i = static_cast<std::size_t>(k);
    return CalculaModeloConjunto(ParaReal(estado.CentroConjunto.at(i)), estado.GiroConjunto.at(i));
}

} // namespace tavro
