// The coverage strategies as a user meets them: chosen from their menu
// beside "Automático", behind a dialog whose "Cancelar" is pressed while the
// window's event loop runs the search. Run to its end, a strategy leaves a
// design the controls hold, hung by the real physics where its equilibrium
// says, no less even than the start, and one undo step that brings the start
// back exactly; cancelled, it leaves the window as it was.

#include "aiming/EstrategiasDeCobertura.h"
#include "physics/EquilibrioDoRig.h"
#include "support/HeadlessForm.h"
#include "support/RegistroPadrao.h"
#include "support/LacoDeEventos.h"
#include "support/Printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::HeadlessForm;
using test::LacoDeEventos;

// A short venue with a few boxes, so that each search is quick.
using test::ProjetoPequeno;
using test::RegistroPadrao;

struct Janela {
    HeadlessForm janela;
    MainForm& f = *janela.form;
    LacoDeEventos laco{janela};
    std::optional<ResultadoDaEstrategia> painel;
    int paineis = 0;

    explicit Janela(bool empilhado = false) : Janela(ProjetoPequeno(RegistroPadrao()), empilhado) {}

    Janela(TProjeto p, bool empilhado) {
        f.estrategias.MostraResultado = [this](const ResultadoDaEstrategia& r) {
            painel = r;
            ++paineis;
        };
        if (empilhado) {
            p.Fixacao = kFixacaoStacked;
            p.AlturaRigMm = 800;
        }
        laco.Executa([&] { f.Aplica(p, MotivoAplicacao::Abertura); });
        Assenta();
        laco.Executa([&] { f.historico.Inicia(); });
    }

    void Assenta() {
        while (f.estado.SimulacaoAtiva)
            laco.Voltas(50);
    }

    /// Types `texto` into `e` and leaves it, as a user fills a field.
    void Digita(NumericEdit& e, const std::string& texto) {
        laco.Executa([&] {
            e.UserSetText(texto);
            e.UserExit();
        });
    }

    /// Chooses the menu entry of the fall-off `queda`.
    void Escolhe(int queda) {
        for (const auto& item : f.estrategias.popEstrategias.Items())
            if (item->Tag() == queda) laco.Executa([&] { item->Click(); });
        Assenta();
    }
};

TEST(EstrategiasDeCobertura, TheMenuOffersTheThreeStrategies) {
    HeadlessForm janela;
    const auto& itens = janela.form->estrategias.popEstrategias.Items();
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0]->Caption(), "Cobertura uniforme");
    EXPECT_EQ(itens[1]->Caption(), "Queda de 3 dB");
    EXPECT_EQ(itens[2]->Caption(), "Queda de 6 dB");
    EXPECT_EQ(itens[0]->Tag(), 0);
    EXPECT_EQ(itens[1]->Tag(), 3);
    EXPECT_EQ(itens[2]->Tag(), 6);
}

TEST(EstrategiasDeCobertura, EachStrategyLeavesAnEvenerHeldDesignAndOneUndoStep) {
    for (bool empilhado : {false, true}) {
        for (int queda : EstrategiasDeCobertura::kQuedas) {
            const std::string qual = std::string(NomeDaEstrategia(queda)) +
                                     (empilhado ? ", empilhado" : ", suspenso");
            Janela j(empilhado);
            MainForm& f = j.f;
            const TProjeto inicio = f.CapturaProjeto();
            const double anguloInicio = f.estado.AnguloBumperAplicado;
            const double antes = AvaliaPlateia(inicio, anguloInicio, queda).desvioDb;
            ASSERT_FALSE(f.historico.btnDesfazer.Enabled()) << qual;

            j.Escolhe(queda);
            EXPECT_FALSE(f.DlgEstrategia.IsOpen()) << qual;
            EXPECT_FALSE(f.estrategias.EmCurso()) << qual;
            ASSERT_EQ(j.paineis, 1) << qual;
            const ResultadoDaEstrategia& r = *j.painel;
            EXPECT_EQ(r.quedaDb, queda) << qual;

            // What the panel shows is what the window holds, hung at rest.
            const TProjeto depois = f.CapturaProjeto();
            const double anguloDepois = f.estado.AnguloBumperAplicado;
            EXPECT_NEAR(r.antes.desvioDb, antes, 1e-9) << qual;
            EXPECT_NEAR(r.depois.desvioDb, AvaliaPlateia(depois, anguloDepois, queda).desvioDb,
                        1e-9)
                << qual;
            EXPECT_LE(r.depois.desvioDb, antes + 1e-9) << qual << ": worse than the start";
            EXPECT_EQ(r.alterado, depois != inicio) << qual;
            EXPECT_TRUE(r.alterado) << qual << ": nothing better found on this venue";
            if (!empilhado) {
                EXPECT_NEAR(AnguloDeEquilibrio(depois), anguloDepois, 0.001) << qual;
            }
            // Only what the strategy chooses has changed.
            TProjeto comparado = depois;
            comparado.Furo = inicio.Furo;
            comparado.AngulosCaixas = inicio.AngulosCaixas;
            comparado.AlturaRigMm = inicio.AlturaRigMm;
            EXPECT_EQ(comparado, inicio) << qual;
            for (int k = 1; k <= depois.QtdCaixas; ++k)
                EXPECT_EQ(f.ctl.Angulo(k).Value(),
                          depois.AngulosCaixas[static_cast<std::size_t>(k - 1)])
                    << qual << " caixa " << k;

            // One step: undo brings the start back, redo the strategy's design.
            EXPECT_EQ(f.historico.Estados().Passos(), 1) << qual;
            j.laco.Executa([&] { f.historico.btnDesfazer.Click(); });
            j.Assenta();
            EXPECT_EQ(f.CapturaProjeto(), inicio) << qual;
            EXPECT_FALSE(f.historico.btnDesfazer.Enabled()) << qual;
            j.laco.Executa([&] { f.historico.btnRefazer.Click(); });
            j.Assenta();
            EXPECT_EQ(f.CapturaProjeto(), depois) << qual;
        }
    }
}

TEST(EstrategiasDeCobertura, CancellingLeavesTheWindowExactlyAsItWas) {
    // "Cancelar" pressed as soon as the dialog shows, a little into the
    // search and near its end.
    for (int aos : {0, 10, 80}) {
        const std::string qual = "cancelado aos " + std::to_string(aos) + "%";
        Janela j;
        MainForm& f = j.f;
        const TProjeto inicio = f.CapturaProjeto();
        const double angulo = f.estado.AnguloBumperAplicado;
        bool pedido = false;
        const int inscricao = f.DlgEstrategia.Subscribe([&] {
            if (pedido || !f.DlgEstrategia.IsOpen() || f.DlgEstrategia.Progress() < aos) return;
            pedido = true;
            j.laco.Entrada([&] { f.DlgEstrategia.Cancela(); });
        });
        j.Escolhe(0);
        f.DlgEstrategia.Unsubscribe(inscricao);
        EXPECT_TRUE(pedido) << qual;
        EXPECT_TRUE(f.DlgEstrategia.Cancelado()) << qual;
        EXPECT_FALSE(f.DlgEstrategia.IsOpen()) << qual;
        EXPECT_EQ(j.paineis, 0) << qual;
        EXPECT_FALSE(f.estrategias.Ultimo().has_value()) << qual;
        EXPECT_EQ(f.CapturaProjeto(), inicio) << qual;
        EXPECT_EQ(f.estado.AnguloBumperAplicado, angulo) << qual;
        EXPECT_FALSE(f.estado.SimulacaoAtiva) << qual;
        EXPECT_FALSE(f.historico.btnDesfazer.Enabled()) << qual;

        // The window goes on: the same strategy then runs to its end.
        j.Escolhe(0);
        EXPECT_EQ(j.paineis, 1) << qual;
        EXPECT_TRUE(f.historico.btnDesfazer.Enabled()) << qual;
    }
}

// The search hears the seats through the air the prediction panel sets, as
// the map does: over a 15 m zone four boxes are splayed one way in standard
// air, another in hot dry air and a third in cold damp air.
TEST(EstrategiasDeCobertura, TheSearchHearsTheAirThePanelSets) {
    struct Ar {
        const char* temperatura;
        const char* umidade;
        CondicoesDoAr ar;
    };
    const Ar ares[] = {
        {"20", "50", {20.0, 50.0}}, {"35", "10", {35.0, 10.0}}, {"0", "90", {0.0, 90.0}}};
    TProjeto p = ProjetoPequeno(RegistroPadrao());
    p.CompAmb1 = 15;
    p.Furo = 3;
    std::vector<TProjeto> escolhidos;
    for (const Ar& a : ares) {
        const std::string qual = std::string(a.temperatura) + " °C, " + a.umidade + " %";
        Janela j(p, false);
        MainForm& f = j.f;
        j.Digita(f.mapa.previsao.edtTemperatura, a.temperatura);
        j.Digita(f.mapa.previsao.edtUmidade, a.umidade);
        ASSERT_EQ(f.mapa.previsao.Ar().temperaturaC, a.ar.temperaturaC) << qual;
        ASSERT_EQ(f.mapa.previsao.Ar().umidadePercent, a.ar.umidadePercent) << qual;
        const TProjeto inicio = f.CapturaProjeto();
        const double angulo = f.estado.AnguloBumperAplicado;

        j.Escolhe(0);
        ASSERT_EQ(j.paineis, 1) << qual;
        OpcoesOtimizador opcoes;
        opcoes.ar = a.ar;
        const ResultadoOtimizacao esperado = Otimiza(inicio, angulo, opcoes);
        EXPECT_EQ(j.painel->projeto, esperado.projeto) << qual;
        EXPECT_EQ(f.CapturaProjeto(), esperado.projeto) << qual;
        EXPECT_NEAR(j.painel->antes.desvioDb, AvaliaPlateia(inicio, angulo, 0, a.ar).desvioDb, 1e-9)
            << qual;
        EXPECT_NEAR(j.painel->depois.desvioDb,
                    AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0, a.ar).desvioDb,
                    1e-9)
            << qual;
        escolhidos.push_back(f.CapturaProjeto());
    }
    // The venue is one where the air decides: otherwise the above proves nothing.
    EXPECT_NE(escolhidos[0], escolhidos[1]);
    EXPECT_NE(escolhidos[0], escolhidos[2]);
    EXPECT_NE(escolhidos[1], escolhidos[2]);
}

// A strategy chosen while the rig still swings starts from where it comes to
// rest: the start it reports is the edited design hung at rest, and the edit
// and the strategy are a step each.
TEST(EstrategiasDeCobertura, AStrategyChosenWhileTheRigSwingsWaitsForItToRest) {
    Janela j;
    MainForm& f = j.f;
    j.laco.Executa([&] { f.ctl.edtFuro.SetValue(2); });
    ASSERT_TRUE(f.estado.SimulacaoAtiva);
    j.Escolhe(0);
    ASSERT_EQ(j.paineis, 1);
    EXPECT_EQ(f.historico.Estados().Passos(), 2);
    j.laco.Executa([&] { f.historico.btnDesfazer.Click(); });
    j.Assenta();
    EXPECT_EQ(f.ctl.edtFuro.Value(), 2);
    EXPECT_NEAR(j.painel->antes.desvioDb,
                AvaliaPlateia(f.CapturaProjeto(), f.estado.AnguloBumperAplicado, 0).desvioDb,
                1e-6);
}

} // namespace
} // namespace tavro
