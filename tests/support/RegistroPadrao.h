#pragma once
// Design records for tests that build one by hand: the default design of a
// fixing mode, as a new window (or Reset) starts with it, and a small design
// whose searches and fits are quick.

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"

namespace tavro::test {

inline TProjeto RegistroPadrao(int fixacao = kFixacaoFlown) {
    TProjeto p;
    DesignState estado;
    PreenchePadrao(p, fixacao, estado);
    return p;
}

/// `p` cut down to four straight boxes without subwoofers, hung at 4,5 m from
/// hole 5 over a 14 m zone 1.
inline TProjeto ProjetoPequeno(TProjeto p = RegistroPadrao()) {
    p.QtdCaixas = 4;
    p.QtdSubs = 0;
    p.CompAmb1 = 14;
    p.AlturaRigMm = 4500;
    p.Furo = 5;
    p.AngulosCaixas.fill(0.0);
    return p;
}

} // namespace tavro::test
