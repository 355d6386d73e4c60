#include "shell/ModelosDaJanela.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"

namespace tavro {

namespace {

// The design as drawn: a number the user is still typing is not yet part of
// it (the drawing follows an edit only once it is left), so every edit counts
// with the value it last committed.
TProjeto ProjetoDesenhado(const DesignControls& c, const DesignState& estado) {
    TProjeto p = CapturaProjeto(c, estado, {});
    p.CompAmb1 = c.edtCompAmb(1).CommittedValue();
    p.DistAmb1 = c.edtDistAmb(1).CommittedValue();
    p.AltIniAmb1 = c.edtAltIniAmb(1).CommittedValue();
    p.AltFinAmb1 = c.edtAltFinAmb(1).CommittedValue();
    p.CompAmb2 = c.edtCompAmb(2).CommittedValue();
    p.DistAmb2 = c.edtDistAmb(2).CommittedValue();
    p.AltIniAmb2 = c.edtAltIniAmb(2).CommittedValue();
    p.AltFinAmb2 = c.edtAltFinAmb(2).CommittedValue();
    p.CompAmb3 = c.edtCompAmb(3).CommittedValue();
    p.DistAmb3 = c.edtDistAmb(3).CommittedValue();
    p.AltIniAmb3 = c.edtAltIniAmb(3).CommittedValue();
    p.AltFinAmb3 = c.edtAltFinAmb(3).CommittedValue();
    p.AlturaOuvinte = c.edtAlturaOuvinte.CommittedValue();
    return p;
}

} // namespace

ModeloRig ModeloRigDaJanela(const DesignControls& c, const DesignState& estado) {
    return CalculaModeloRig(ProjetoDesenhado(c, estado), estado.AnguloBumperAplicado);
}

ModeloPlateia ModeloPlateiaDaJanela(const DesignControls& c, const DesignState& estado) {
    return CalculaModeloPlateia(ProjetoDesenhado(c, estado));
}

} // namespace tavro
