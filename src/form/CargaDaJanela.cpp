#include "form/CargaDaJanela.h"

#include "form/MainForm.h"

namespace tavro {

void CargaDaJanela::Aplica(const TProjeto& projeto) {
    f_.Aplica(projeto, MotivoAplicacao::Abertura);
}

RetratoDoDesenho CargaDaJanela::Retrata() const {
    return f_.Retrata();
}

void CargaDaJanela::Restaura(const RetratoDoDesenho& retrato) {
    f_.Restaura(retrato);
}

void CargaDaJanela::ProjetoAberto() {
    f_.historico.Inicia();
}

} // namespace tavro
