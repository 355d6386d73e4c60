#pragma once
// Designs put on a windowless form the way the window puts them there: a
// record through the path undo and redo use, hung until the real physics
// settles; the automatic fit run from its button. What comes back is the
// record the window then holds and the bumper angle it settled at, as the
// optimiser takes them.

#include "aiming/Otimizador.h"
#include "support/HeadlessForm.h"

#include <stdexcept>

namespace tavro::test {

/// The design on the form with the angle its rig settled at.
inline DesenhoAssentado Assentado(HeadlessForm& janela) {
    MainForm& f = *janela.form;
    return {f.CapturaProjeto(), f.estado.AnguloBumperAplicado};
}

/// Applies `p` as undo does and waits for the rig to settle.
inline DesenhoAssentado Aplica(HeadlessForm& janela, const TProjeto& p) {
    janela.form->AplicaDesenho(p);
    if (janela.Assenta() < 0) throw std::runtime_error("o rig não assentou");
    return Assentado(janela);
}

/// Runs "Automático" on the design on the form.
inline DesenhoAssentado AjusteAutomatico(HeadlessForm& janela) {
    MainForm& f = *janela.form;
    f.ctl.btnAutomatico.Click();
    if (f.ProgressDlg.IsOpen() || f.estado.SimulacaoAtiva)
        throw std::runtime_error("o ajuste automático não terminou assentado");
    return Assentado(janela);
}

} // namespace tavro::test
