// The settle is taken in the physics step in which the rig falls asleep, not
// at the next 500 ms check; the check stays armed as the fallback. A rig
// that sleeps no longer moves, so both ways must leave exactly the same
// drawing.

#include "support/HeadlessForm.h"
#include "support/RandomDesign.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

using Pose = std::vector<std::vector<IPoint>>;

Pose PoseDe(MainForm& f) {
    Pose p{f.obj.Bumper->Vertices()};
    for (int m = 1; m <= f.estado.QtdSubs; ++m)
        p.push_back(f.obj.Sub[m]->Vertices());
    for (int k = 1; k <= f.estado.QtdCaixas; ++k) {
        p.push_back(f.obj.Caixa[k]->Vertices());
        p.push_back(f.obj.LinhaAtual[k]->Vertices());
        p.push_back(f.obj.LinhaSugerida[k]->Vertices());
        p.push_back(f.obj.LinhaCobertura[2 * k - 1]->Vertices());
        p.push_back(f.obj.LinhaCobertura[2 * k]->Vertices());
    }
    p.push_back({f.obj.LinhaCotaRig->Reference()});
    return p;
}

TEST(AssentaNoPasso, TheRigSettlesInTheStepItFallsAsleepWithTheFallbackArmedUntilThen) {
    HeadlessForm j;
    MainForm& f = *j.form;
    ASSERT_TRUE(f.physics.AssentaNoPasso());
    ASSERT_TRUE(f.estado.SimulacaoAtiva);
    int passos = 0;
    while (f.physics.TimerFisica().Enabled() && passos < 2000) {
        EXPECT_TRUE(f.tmrAllSleep.Enabled()) << "the 500 ms check stays armed as the fallback";
        EXPECT_TRUE(f.estado.SimulacaoAtiva);
        j.relogio += 0.1;
        f.physics.Simulacao().OnTick(0.1, j.relogio);
        ++passos;
        // While the rig swings nothing is turned; the step that puts it to
        // sleep settles it.
        EXPECT_EQ(f.estado.SimulacaoAtiva, f.physics.CenaRig()->IsRigAwake()) << "passo " << passos;
    }
    ASSERT_FALSE(f.estado.SimulacaoAtiva);
    EXPECT_EQ(f.physics.CenaRig()->StepCount(), passos);
    EXPECT_LT(passos, 100);
    EXPECT_FALSE(f.tmrAllSleep.Enabled());
    EXPECT_DOUBLE_EQ(f.estado.AnguloBumperAplicado, -f.estado.AnguloBumper);
    EXPECT_NE(f.estado.AnguloBumperAplicado, 0.0);
    EXPECT_EQ(f.obj.RotuloBumper->Text(), f.placement.TextoRotuloBumper());

    // Exactly the drawing a new window settled by the 500 ms check shows.
    HeadlessForm k;
    k.form->physics.SetAssentaNoPasso(false);
    k.form->physics.ResetBumper();
    ASSERT_GT(k.Assenta(), 0);
    EXPECT_EQ(k.form->estado.AnguloBumper, f.estado.AnguloBumper);
    EXPECT_EQ(PoseDe(*k.form), PoseDe(f));
}

TEST(AssentaNoPasso, BothWaysHangEveryDesignExactlyAlike) {
    RandomDesign sorteio(2024);
    for (int n = 0; n < 12; ++n) {
        TProjeto p = sorteio.Projeto();
        p.Fixacao = kFixacaoFlown;
        p.AlturaRigMm = sorteio.Int(25, 150) * 100;
        SCOPED_TRACE("projeto " + std::to_string(n) + ": " + std::to_string(p.QtdCaixas) +
                     " caixas, furo " + std::to_string(p.Furo));
        HeadlessForm noPasso, peloTimer;
        peloTimer.form->physics.SetAssentaNoPasso(false);
        const int a = noPasso.Carrega(p);
        const int b = peloTimer.Carrega(p);
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        // The check comes every fifth step; the step itself comes first.
        EXPECT_LE(a, b);
        EXPECT_EQ(b % 5, 0);
        EXPECT_EQ(noPasso.form->estado.AnguloBumper, peloTimer.form->estado.AnguloBumper);
        EXPECT_EQ(noPasso.form->estado.AnguloBumperAplicado,
                  peloTimer.form->estado.AnguloBumperAplicado);
        EXPECT_EQ(PoseDe(*noPasso.form), PoseDe(*peloTimer.form));
    }
}

TEST(AssentaNoPasso, AnEditThatComesBeforeTheSettleStillRestartsAndSettlesOnce) {
    HeadlessForm j;
    MainForm& f = *j.form;
    int assentos = 0;
    // Half-way through the swing the user changes the hole.
    for (int i = 0; i < 3; ++i)
        j.Tique();
    ASSERT_TRUE(f.estado.SimulacaoAtiva);
    f.ctl.edtFuro.SetValue(5);
    const TTavro6* cena = f.physics.CenaRig();
    while (f.physics.TimerFisica().Enabled()) {
        const bool antes = f.estado.SimulacaoAtiva;
        j.Tique();
        if (antes && !f.estado.SimulacaoAtiva) ++assentos;
    }
    EXPECT_EQ(assentos, 1);
    EXPECT_EQ(f.physics.CenaRig(), cena);
    EXPECT_EQ(f.obj.RotuloBumper->Text(), "bumper   Furo:5(altura: 5,00m)");
}

} // namespace
} // namespace tavro::test
