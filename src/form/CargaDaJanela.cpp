/*
 * Hands each project-opening step to the main form: applying the project as an opening, and
 * starting its history.
 */
#include "form/CargaDaJanela.h"

#include "form/MainForm.h"

namespace tavro {

void CargaDaJanela::Aplica(const TProjeto& projeto) {
    f_.Aplica(projeto, MotivoAplicacao::Abertura);
}

void CargaDaJanela::ProjetoAberto() {
    f_.historico.Inicia();
}

} // namespace tavro
