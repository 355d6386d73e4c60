// The automatic fit with the window's event loop around it: the fit run
// where the window can run it, inside a physics tick, and what else the loop
// delivers while the fit runs. The form's ticks and timers go through the
// window's message pump (support/LacoDeEventos.h).

#include "documents/ProjectFile.h"
#include "support/HeadlessForm.h"
#include "support/LacoDeEventos.h"
#include "support/PastaTemporaria.h"
#include "support/ResultadoDoAjuste.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

constexpr int kEmRepouso = -1;

struct Caso {
    long custoTiqueUs;  ///< how long a tick takes on this machine
    int tiquesAntes;    ///< ticks of the swing after Reset before the click, or kEmRepouso
    bool dentroDoTique; ///< the click, its dialog and the fit run inside a tick
};

std::ostream& operator<<(std::ostream& os, const Caso& c) {
    os << c.custoTiqueUs << " us por tique, clique ";
    if (c.tiquesAntes == kEmRepouso) return os << "com o rig em repouso";
    return os << "após " << c.tiquesAntes << " tiques";
}

class AjusteDentroDoTique : public ::testing::TestWithParam<Caso> {};

// Reset, then "Automático" while the rig still swings: the click is handled
// while a tick processes messages, so the dialog, its 300 ms start timer and
// the whole fit run inside that tick. The fit must still hang the rig from
// every hole it tries, end, and give what it gives at rest.
TEST_P(AjusteDentroDoTique, ResetThenAutomaticFinishesWithTheResultAtRest) {
    const Caso& caso = GetParam();
    HeadlessForm janela;
    MainForm& f = *janela.form;
    LacoDeEventos laco(janela);
    laco.custoTiqueUs = caso.custoTiqueUs;
    laco.Espera(5000);
    ASSERT_FALSE(f.estado.SimulacaoAtiva);

    // Where the fit starts: its first step of progress comes from inside it.
    bool viuInicio = false, comecouNoTique = false;
    const int inscricao = f.ProgressDlg.Subscribe([&] {
        if (viuInicio || f.ProgressDlg.Progress() == 0) return;
        viuInicio = true;
        comecouNoTique = f.physics.TimerFisica().InTick();
    });

    laco.Executa([&] { f.bsRibbon1.Button(0).Click(); });
    ASSERT_TRUE(f.estado.SimulacaoAtiva) << "the rig swings after Reset";
    if (caso.tiquesAntes == kEmRepouso) {
        laco.Espera(5000);
        ASSERT_FALSE(f.estado.SimulacaoAtiva);
    } else {
        laco.Voltas(caso.tiquesAntes);
        ASSERT_TRUE(f.estado.SimulacaoAtiva) << "still swinging when the button is clicked";
    }
    try {
        laco.Executa([&] { f.ctl.btnAutomatico.Click(); });
    } catch (const LacoSemFim& e) {
        f.ProgressDlg.Unsubscribe(inscricao);
        FAIL() << e.what() << " (a fit that started inside a tick: " << comecouNoTique << ")";
    }
    f.ProgressDlg.Unsubscribe(inscricao);

    EXPECT_EQ(comecouNoTique, caso.dentroDoTique);
    EXPECT_FALSE(f.ProgressDlg.IsOpen());
    EXPECT_EQ(f.ProgressDlg.Progress(), f.ProgressDlg.Max());
    EXPECT_FALSE(f.ajuste.EmCurso());
    EXPECT_FALSE(f.estado.SimulacaoAtiva);
    EXPECT_TRUE(janela.platform.errors.empty()) << janela.platform.errors.front();
    EXPECT_EQ(janela.platform.pauses, std::vector<int>{1000});
    EXPECT_EQ(ResultadoDe(f), AjustePadraoEmRepouso());
    // The drawing hangs by the angle the physics found for the fitted rig.
    EXPECT_DOUBLE_EQ(f.estado.AnguloBumperAplicado, -f.estado.AnguloBumper);

    // The pump goes on afterwards: an edit hangs the rig again and it settles.
    laco.Executa([&] { f.ctl.Angulo(3).UserSetValue(f.ctl.Angulo(3).Value() + 2); });
    ASSERT_TRUE(f.estado.SimulacaoAtiva);
    laco.Espera(20000);
    EXPECT_FALSE(f.estado.SimulacaoAtiva);
}

INSTANTIATE_TEST_SUITE_P(Maquinas, AjusteDentroDoTique,
                         ::testing::Values(Caso{100, 0, true}, Caso{100, 8, true},
                                           Caso{20'000, 0, true}, Caso{40'000, 3, true},
                                           // The fit outside any tick, as before.
                                           Caso{20'000, kEmRepouso, false}));

// Nothing the user does starts the fit inside a physics step, but a wait for
// the settle must not outlive a physics that cannot step: from inside a step
// no further step can come until the wait ends, so the fit stops there (as
// it stops when a failed step has stopped the physics) instead of waiting
// for ever, and the physics goes on once the step is over.
TEST(AjusteDentroDoPasso, AWaitForTheSettleInsideAStepGivesUpAndThePhysicsGoesOn) {
    HeadlessForm janela;
    MainForm& f = *janela.form;
    LacoDeEventos laco(janela);
    laco.Espera(5000);
    RigSimulation& sim = f.physics.Simulacao();
    bool clicou = false;
    auto aposPasso = sim.AposPasso;
    sim.AposPasso = [&, aposPasso] {
        aposPasso();
        if (clicou || !f.estado.SimulacaoAtiva) return;
        clicou = true;
        f.ctl.btnAutomatico.Click();
    };
    laco.Executa([&] { f.ctl.Angulo(4).UserSetValue(6); });
    try {
        laco.Espera(2000);
    } catch (const LacoSemFim& e) {
        FAIL() << e.what();
    }
    sim.AposPasso = aposPasso;
    ASSERT_TRUE(clicou);
    EXPECT_FALSE(f.ProgressDlg.IsOpen());
    EXPECT_FALSE(f.ajuste.EmCurso());
    EXPECT_FALSE(f.estado.AjusteEmCurso);
    EXPECT_TRUE(janela.platform.errors.empty());
    laco.Espera(20000);
    EXPECT_FALSE(f.estado.SimulacaoAtiva) << "the rig hangs still in the end";
    for (int k = 1; k <= f.estado.QtdCaixas; ++k) {
        EXPECT_EQ(f.estado.AnguloCaixa[k] % 2, 0) << "caixa " << k;
        EXPECT_EQ(f.ctl.Angulo(k).Value(), f.estado.AnguloCaixa[k]) << "caixa " << k;
    }
    EXPECT_DOUBLE_EQ(f.estado.AnguloBumperAplicado, -f.estado.AnguloBumper);
}

// "Abrir" while the fit runs: the window handles its messages all through
// the fit, so a command can arrive at any moment of it. Opening a file there
// would put another design under the fit (a file opened during the hole
// search kept its odd splay beside the fit's hole and tilt). Like the report,
// the fit holds the window from the click until its dialog closes: the open
// is not taken, and the fit ends with the result it gives alone.
TEST(AbrirDuranteOAjuste, TheOpenIsNotTakenAtAnyMomentOfTheFit) {
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("caixa3.tvp");
    {
        HeadlessForm outra;
        TProjeto p = outra.form->CapturaProjeto();
        p.AngulosCaixas[2] = 3;
        RegistroProjeto r{};
        GravaCampos(p, r);
        EscreveBytes(arquivo, std::vector<std::uint8_t>(r.begin(), r.end()));
    }
    const Resultado sozinho = AjustePadraoEmRepouso();

    struct Momento {
        const char* nome;
        std::function<bool(MainForm&)> agora;
    };
    const Momento momentos[] = {
        {"the dialog up, the fit not yet started",
         [](MainForm& f) { return f.ProgressDlg.IsOpen() && f.ProgressDlg.Progress() == 0; }},
        {"the splays being opened", [](MainForm& f) { return f.estado.AjusteEmCurso; }},
        {"the hole search",
         [](MainForm& f) {
             return f.ajuste.EmCurso() && !f.estado.AjusteEmCurso && f.estado.SimulacaoAtiva &&
                    f.ctl.edtFuro.Value() == 6;
         }},
    };
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.nome);
        HeadlessForm janela;
        MainForm& f = *janela.form;
        LacoDeEventos laco(janela);
        laco.Espera(5000);
        janela.platform.openAnswers.push_back(arquivo);
        bool chegou = false, tomado = true;
        // The command is posted the moment the fit gets there and handled
        // at the loop's next turn, still inside the fit.
        auto olha = [&] {
            if (chegou || !m.agora(f)) return;
            chegou = true;
            laco.Entrada([&] {
                tomado = !f.Ocupado();
                f.bsAppMenu1.Item(0).Item(0).Click();
            });
        };
        const int a = f.ProgressDlg.Subscribe(olha), b = f.ctl.edtFuro.Subscribe(olha);
        laco.Executa([&] { f.ctl.btnAutomatico.Click(); });
        f.ProgressDlg.Unsubscribe(a);
        f.ctl.edtFuro.Unsubscribe(b);

        ASSERT_TRUE(chegou);
        EXPECT_FALSE(tomado) << "the window is busy with the fit";
        EXPECT_TRUE(janela.platform.openDialogs.empty()) << "no open dialog over the fit";
        EXPECT_TRUE(f.arquivos.lblArquivo.Caption().empty());
        EXPECT_FALSE(f.ProgressDlg.IsOpen());
        EXPECT_FALSE(f.estado.SimulacaoAtiva);
        EXPECT_EQ(ResultadoDe(f), sozinho);
        for (int k = 1; k <= f.estado.QtdCaixas; ++k) {
            EXPECT_EQ(f.ctl.Angulo(k).Value(), f.estado.AnguloCaixa[k]) << "caixa " << k;
            EXPECT_EQ(f.obj.RotuloCaixa[k]->Text(),
                      RigDrawing::TextoRotuloCaixa(k, f.estado.AnguloCaixa[k]))
                << "caixa " << k;
        }
        // Once the fit is over the window is free again (the fit's design
        // is let go when the open asks).
        EXPECT_FALSE(f.Ocupado());
        janela.platform.saveChangesAnswer = SaveChangesAnswer::Discard;
        laco.Executa([&] { f.bsAppMenu1.Item(0).Item(0).Click(); });
        EXPECT_EQ(janela.platform.openDialogs.size(), 1u);
        EXPECT_EQ(f.arquivos.lblArquivo.Caption(), "caixa3.tvp");
    }
}

} // namespace
} // namespace tavro::test
