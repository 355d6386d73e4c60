#include "aiming/EstrategiasDeCobertura.h"
#include "shell/MarcaDeEscopo.h"

#include "shell/Controls.h"
#include "shell/NumberFormat.h"
#include "shell/Platform.h"
#include "shell/ProgressDialog.h"
#include "shell/Redesenho.h"

#include <exception>

namespace tavro {

namespace {

/// The window closed under the strategy: it ends where it is.
struct Parada {};

/// Share of the gauge the search takes; the rest is the settle of its design.
constexpr int kGaugeDaBusca = 90;

} // namespace

const char* NomeDaEstrategia(int quedaDb) {
    switch (quedaDb) {
    case 3:
        return "Queda de 3 dB";
    case 6:
        return "Queda de 6 dB";
    default:
        return "Cobertura uniforme";
    }
}

std::string TextoDoResultado(int quedaDb, double antesDb, double depoisDb) {
    const std::string oQue =
        quedaDb == 0 ? "Variação do nível ao longo da plateia"
                     : "Desvio da queda de " + std::to_string(quedaDb) + " dB ao longo da plateia";
    return oQue + ": " + FormatFixed(antesDb, 1) + " dB antes, " + FormatFixed(depoisDb, 1) +
           " dB depois";
}

EstrategiasDeCobertura::EstrategiasDeCobertura(RigNaTela rig, ProgressDialog& dlg,
                                               WindowTimer& tmrAtiva, Platform& platform,
                                               OperacoesDoDesenho& redesenho, Janela janela)
    : rig_(rig), dlg_(dlg), tmr_(tmrAtiva), platform_(platform), redesenho_(redesenho),
      janela_(std::move(janela)) {
    btnEstrategias.SetHint("Escolher aberturas e furo para um nível por igual na plateia");
    for (int q : kQuedas) {
        MenuItem& item = popEstrategias.Add("popEstrategias" + std::to_string(q),
                                            NomeDaEstrategia(q), q);
        item.OnClick = [this](Control& c) { Executa(static_cast<MenuItem&>(c).Tag()); };
    }
}

void EstrategiasDeCobertura::Executa(int quedaDb) {
    if (encerrado_ || emCurso_) return;
    MarcaDeEscopo emCurso(emCurso_);
    queda_ = quedaDb;
    ultimo_.reset();
    dlg_.SetProgress(dlg_.Min());
    dlg_.SetCancelavel(true);
    platform_.ShowModal(dlg_);
    // The panel comes once the dialog has gone, so that it is not under it.
    if (ultimo_ && MostraResultado && !encerrado_) MostraResultado(*ultimo_);
}

void EstrategiasDeCobertura::DialogoMostrado() {
    if (encerrado_) return;
    tmr_.SetEnabled(true);
}

void EstrategiasDeCobertura::tmrAtivaTimer() {
    tmr_.SetEnabled(false);
    if (rodando_ || !dlg_.IsOpen()) return;
    MarcaDeEscopo rodando(rodando_);
    try {
        Roda();
    } catch (const Parada&) {
    } catch (const std::exception& e) {
        dlg_.Close();
        platform_.ShowError(e.what());
        return;
    }
    dlg_.Close();
}

void EstrategiasDeCobertura::Interrompe() {
    encerrado_ = true;
    tmr_.SetEnabled(false);
    dlg_.Close();
}

void EstrategiasDeCobertura::Processa() {
    platform_.ProcessMessages();
    if (encerrado_) throw Parada{};
}

bool EstrategiasDeCobertura::EsperaAssentar(bool cancelavel) {
    while (rig_.simulacaoAtiva && redesenho_.FisicaRodando()) {
        if (cancelavel && dlg_.Cancelado()) return false;
        Processa();
    }
    // A failed step stopped the physics (its error has been shown).
    return !rig_.simulacaoAtiva;
}

void EstrategiasDeCobertura::Roda() {
    // The search starts from where the rig on screen hangs, so it waits for
    // the rig to come to rest.
    if (!EsperaAssentar(true) || dlg_.Cancelado()) return;
    const TProjeto inicio = janela_.captura();
    const double angulo = rig_.anguloBumperAplicado;

    OpcoesOtimizador opcoes;
    opcoes.quedaDb = queda_;
    opcoes.altura = alturaLivre;
    if (janela_.ar) opcoes.ar = janela_.ar();
    // The gauge moves and "Cancelar" is heard between batches of designs;
    // nothing on screen changes until the search is over.
    const ResultadoOtimizacao r =
        Otimiza(inicio, angulo, opcoes, [this](int porcento) {
            dlg_.SetProgress(dlg_.Min() + (dlg_.Max() - dlg_.Min()) * porcento * kGaugeDaBusca /
                                              10000);
            Processa();
            return !dlg_.Cancelado();
        });
    if (r.cancelado || dlg_.Cancelado()) return;

    // From here the design changes: the user waits for the rig to hang.
    dlg_.SetCancelavel(false);
    ResultadoDaEstrategia resultado;
    resultado.quedaDb = queda_;
    resultado.antes = r.antes;
    resultado.origem = r.origem;
    resultado.alterado = r.projeto != inicio;
    resultado.projeto = r.projeto;
    resultado.projeto.NomeProjeto = inicio.NomeProjeto;
    if (resultado.alterado) {
        janela_.aplica(resultado.projeto);
        if (!EsperaAssentar(false)) return;
        redesenho_.ZoomAuto();
        resultado.depois =
            AvaliaPlateia(janela_.captura(), rig_.anguloBumperAplicado, queda_, opcoes.ar);
    } else {
        resultado.depois = r.depois;
    }
    dlg_.SetProgress(dlg_.Max());
    Processa();
    ultimo_ = std::move(resultado);
}

} // namespace tavro
