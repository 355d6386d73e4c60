// The design record both ways: what the controls hold becomes a record, a
// record becomes controls and drawing, and a record that cannot be applied
// is named field by field before anything changes.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"
#include "support/Printers.h"
#include "support/RandomDesign.h"

#include <cmath>

#include <gtest/gtest.h>
#include <limits>

namespace tavro {
namespace {

// Applies a record the way opening a file does, then the physics to rest.
void Aplica(test::HeadlessForm& janela, const TProjeto& p) {
    janela.Carrega(p);
}

TEST(DesignRecord, CaptureOfANewWindowIsTheDefaultRecord) {
    test::HeadlessForm janela;
    TProjeto padrao;
    DesignState s;
    PreenchePadrao(padrao, kFixacaoFlown, s);
    // The start-up ends by building the plan view, which centres the one set
    // on the 10 m stage edge.
    padrao.PosicaoTAVRO1 = 5.0;
    // Set 2, not shown, keeps the record's 0: its slider's 420 mm minimum
    // matters only once it stands on the edge.
    EXPECT_EQ(janela.form->CapturaProjeto(), padrao);
}

TEST(DesignRecord, CaptureTakesTheSplaysAppliedAndTheNameGiven) {
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    f.ctl.Angulo(3).SetValue(6);
    f.ctl.edtCaixas.SetValue(4);
    janela.Assenta();
    const TProjeto p = CapturaProjeto(f.ctl, f.estado, std::string(200, 'x'));
    EXPECT_EQ(p.QtdCaixas, 4);
    EXPECT_EQ(p.AngulosCaixas[2], 6.0);
    EXPECT_EQ(p.NomeProjeto.size(), static_cast<std::size_t>(kNomeProjetoMax));
}

// capture -> apply -> capture gives the same record, for designs across every
// control's range, both mountings and all counts.
TEST(DesignRecord, RoundTripThroughTheControlsOverRandomDesigns) {
    test::RandomDesign aleatorio(20261213);
    for (int i = 0; i < 60; ++i) {
        const TProjeto original = aleatorio.Projeto();
        SCOPED_TRACE(::testing::PrintToString(original));
        test::HeadlessForm a;
        Aplica(a, original);
        const TProjeto capturado = a.form->CapturaProjeto();
        EXPECT_EQ(capturado, original);

        test::HeadlessForm b;
        Aplica(b, capturado);
        EXPECT_EQ(b.form->CapturaProjeto(), capturado);
        EXPECT_EQ(b.form->estado.AnguloBumper, a.form->estado.AnguloBumper);
    }
}

TEST(DesignRecord, ValidationNamesEachProblem) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        void (*estraga)(TProjeto&);
        const char* campo;
        const char* rotulo; ///< as the window labels it
    };
    const Caso casos[] = {
        {"zero caixas", [](TProjeto& p) { p.QtdCaixas = 0; }, "QtdCaixas", "Caixas"},
        {"treze caixas", [](TProjeto& p) { p.QtdCaixas = 13; }, "QtdCaixas", "Caixas"},
        {"caixas demais para os subs", [](TProjeto& p) { p.QtdSubs = 2, p.QtdCaixas = 9; },
         "QtdCaixas", "Caixas"},
        {"tres subs", [](TProjeto& p) { p.QtdSubs = 3; }, "QtdSubs", "SBQ50 (Qtde.)"},
        {"subs negativos", [](TProjeto& p) { p.QtdSubs = -1; }, "QtdSubs", "SBQ50 (Qtde.)"},
        {"furo 0", [](TProjeto& p) { p.Furo = 0; }, "Furo", "Furo"},
        {"furo 8", [](TProjeto& p) { p.Furo = 8; }, "Furo", "Furo"},
        {"fixacao 2", [](TProjeto& p) { p.Fixacao = 2; }, "Fixacao", "Fixação"},
        {"fixacao -1", [](TProjeto& p) { p.Fixacao = -1; }, "Fixacao", "Fixação"},
        {"zero conjuntos", [](TProjeto& p) { p.QtdTAVRO = 0; }, "QtdTAVRO", "Conjuntos (Qtde.)"},
        {"tres conjuntos", [](TProjeto& p) { p.QtdTAVRO = 3; }, "QtdTAVRO", "Conjuntos (Qtde.)"},
        {"rig longe", [](TProjeto& p) { p.PosicaoXRigMm = 2'000'000'000; }, "PosicaoXRigMm", "Posição do rig"},
        {"rig a 100 m", [](TProjeto& p) { p.PosicaoXRigMm = 100'000; }, "PosicaoXRigMm", "Posição do rig"},
        {"rig 1 mm atras", [](TProjeto& p) { p.PosicaoXRigMm = -301; }, "PosicaoXRigMm", "Posição do rig"},
        {"comprimento NaN", [](TProjeto& p) { p.CompAmb1 = nan; }, "CompAmb1", "Ambiente 1: Comprimento total"},
        {"ouvinte infinito", [](TProjeto& p) { p.AlturaOuvinte = inf; }, "AlturaOuvinte", "Altura do ouvinte"},
        {"posicao do conjunto -inf", [](TProjeto& p) { p.PosicaoTAVRO2 = -inf; }, "PosicaoTAVRO2", "TAVRO 2: Posição"},
        {"angulo NaN", [](TProjeto& p) { p.AngulosCaixas[11] = nan; }, "AngulosCaixas[12]", "Caixa 12: Graus"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        DesignState s;
        PreenchePadrao(p, kFixacaoFlown, s);
        ASSERT_TRUE(ValidaProjeto(p).empty());
        c.estraga(p);
        const auto problemas = ValidaProjeto(p);
        ASSERT_EQ(problemas.size(), 1u);
        EXPECT_EQ(problemas[0].campo, c.campo);
        EXPECT_FALSE(problemas[0].motivo.empty());
        EXPECT_EQ(problemas[0].rotulo, c.rotulo);
        EXPECT_EQ(DescreveProblemas(problemas).rfind(std::string(c.rotulo) + " = ", 0), 0u)
            << DescreveProblemas(problemas);
    }
}

// Values the controls bring into range are not problems, and the load takes
// them without overflowing into the drawing.
TEST(DesignRecord, OutOfRangeLengthsHeightsAndAnglesLoadClamped) {
    test::HeadlessForm janela;
    TProjeto p;
    PreenchePadrao(p, kFixacaoFlown, janela.form->estado);
    p.CompAmb1 = 1e300;
    p.CompAmb2 = -1e300;
    p.AlturaRigMm = 2'000'000'000;
    p.AngulosCaixas[1] = 1e12;
    p.AnguloTAVRO1 = -1e200;
    p.PosicaoTAVRO2 = 1e50;
    ASSERT_TRUE(ValidaProjeto(p).empty());
    Aplica(janela, p);
    MainForm& f = *janela.form;
    EXPECT_EQ(f.ctl.sldCompAmb(1).Value(), 65000);
    EXPECT_EQ(f.ctl.edtCompAmb(1).Value(), 65.0);
    EXPECT_EQ(f.ctl.sldCompAmb(2).Value(), 5000);
    EXPECT_EQ(f.estado.AlturaRigMm, 15000);
    EXPECT_EQ(f.ctl.sldAlturaRig.Value(), 15000);
    EXPECT_EQ(f.estado.AnguloCaixa[2], 14);
    EXPECT_EQ(f.ctl.Angulo(2).Value(), 14);
    EXPECT_EQ(f.ctl.Set(1).sldAngulo->Value(), -45);
    EXPECT_EQ(f.ctl.Set(2).sldPosicao->Value(), f.ctl.Set(2).sldPosicao->Max());
}

} // namespace
} // namespace tavro
