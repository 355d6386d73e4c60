// The rest angle computed without simulating against the real thing: the
// Box2D scene the window hangs, stepped as the physics timer steps it until
// Box2D lets the swing fall asleep, over every hole, subwoofer count, box
// counts from 1 to 12 and splay patterns from straight to fully opened; and
// against the published figures of the default rig.

#include "physics/EquilibrioDoRig.h"

#include "RigEquilibrium.h"
#include "shell/DesignControls.h"
#include "base/Errors.h"
#include "shell/Projeto.h"
#include "support/HeadlessForm.h"
#include "support/RandomDesign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tavro {
namespace {

// How near Box2D's swing comes to the equilibrium before it falls asleep.
constexpr double kToleranciaDoBox2DGraus = 0.35;
// Where the form's rig then rests.
constexpr double kToleranciaGraus = 0.001;

// The angle (counter-clockwise) at which Box2D lets the scene's rig fall
// asleep, before the scene sets it at its equilibrium, or NaN when the rig
// never falls asleep.
double AnguloAssentado(const RigSnapshot& rig) {
    double anguloBumper = 0.0;
    TTavro6 cena(rig, anguloBumper);
    ParametrosPasso passo;
    for (int i = 0; i < 3000; ++i) {
        cena.Avanca(passo, TTester::kPassoFixo);
        if (!cena.IsRigAwake()) return cena.AnguloAoAdormecerGraus();
    }
    return std::nan("");
}

// Splay patterns of a rig of n boxes: straight, opened to the limit, a J,
// alternating, growing evenly, and random even values.
std::vector<std::array<int, 12>> Padroes(int n, std::mt19937& rng) {
    std::vector<std::array<int, 12>> p(6);
    for (int k = 1; k <= n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const int maximo = k == 1 ? 6 : 14;
        p[1][i] = maximo;
        p[2][i] = std::min(maximo, k == 1 ? 0 : 2 * (k - 1));
        p[3][i] = k % 2 ? 0 : maximo;
        p[4][i] = std::min(maximo, 2 * ((k + 1) / 3));
        p[5][i] = 2 * std::uniform_int_distribution<int>(0, maximo / 2)(rng);
    }
    return p;
}

TEST(EquilibrioDoRig, WithinAThirdOfADegreeOfWhereBox2DSettlesTheRig) {
    std::mt19937 rng(2027);
    double maior = 0.0, soma = 0.0;
    int rigs = 0, aquem = 0;
    std::string pior;
    for (int furo = 1; furo <= 7; ++furo) {
        for (int subs = 0; subs <= 2; ++subs) {
            for (int n : {1, 2, 3, 5, 8, 10, 12}) {
                if (n > kMaxCaixas - 2 * subs) continue;
                for (const auto& angulos : Padroes(n, rng)) {
                    RigSnapshot r;
                    r.furo = furo;
                    r.qtdSubs = subs;
                    r.qtdCaixas = n;
                    r.angulos = angulos;
                    const double assentado = AnguloAssentado(r);
                    ASSERT_FALSE(std::isnan(assentado)) << test::DescreveRig(r) << ": never slept";
                    const double eq = AnguloDeEquilibrio(r);
                    const double d = std::fabs(eq - assentado);
                    // Short of the pose: on the side of the start (angle 0).
                    if (std::fabs(assentado) < std::fabs(eq)) ++aquem;
                    EXPECT_LE(d, kToleranciaDoBox2DGraus)
                        << test::DescreveRig(r) << ": equilibrium " << AnguloDeEquilibrio(r)
                        << ", settled " << assentado;
                    if (d > maior) {
                        maior = d;
                        pior = test::DescreveRig(r);
                    }
                    soma += d;
                    ++rigs;
                }
            }
        }
    }
    std::printf("[ equilibrium ] %d rigs: |equilibrium - where Box2D falls asleep| max %.3f (%s), "
                "mean %.3f degrees; short of it in %d, past it in %d\n",
                rigs, maior, pior.c_str(), soma / rigs, aquem, rigs - aquem);
}

// The figures published for the default rig (one subwoofer, ten boxes): the
// static equilibrium, counter-clockwise degrees.
TEST(EquilibrioDoRig, PublishedEquilibriaOfTheDefaultRig) {
    struct Caso {
        int furo;
        bool aberto; // box 1 at 2 degrees, boxes 2..10 at 4
        double graus;
    };
    for (const Caso& c : {Caso{3, false, 2.92}, Caso{1, false, 7.88}, Caso{7, false, -6.89},
                          Caso{3, true, 11.44}}) {
        RigSnapshot r; // one subwoofer, ten boxes
        r.furo = c.furo;
        if (c.aberto) {
            r.angulos.fill(4);
            r.angulos[0] = 2;
            r.angulos[10] = r.angulos[11] = 0;
        }
        EXPECT_NEAR(AnguloDeEquilibrio(r), c.graus, 0.01) << "furo " << c.furo;
    }
    // The centre of mass of the straight rig, metres in the body's frame.
    const CentroDeMassaRig cm = CentroDeMassa(RigSnapshot{});
    EXPECT_NEAR(cm.x, 0.003, 0.0005);
    EXPECT_NEAR(cm.y, 3.282, 0.0005);
}

// The same through the window: random designs applied as undo applies them
// and hung until the form's physics has settled and turned the drawing.
TEST(EquilibrioDoRig, DesignsOnTheFormSettleWhereTheRecordSays) {
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    test::RandomDesign aleatorio(77);
    int pendurados = 0;
    for (int i = 0; i < 40; ++i) {
        TProjeto p = aleatorio.Projeto();
        const std::string qual = "desenho " + std::to_string(i);
        f.AplicaDesenho(p);
        ASSERT_GE(janela.Assenta(), 0) << qual;
        if (p.Fixacao == kFixacaoStacked) continue;
        ++pendurados;
        EXPECT_NEAR(AnguloDeEquilibrio(p), f.estado.AnguloBumperAplicado, kToleranciaGraus) << qual;
        // What the form holds gives the same rig as the record it came from.
        EXPECT_EQ(AnguloDeEquilibrio(f.CapturaProjeto()), AnguloDeEquilibrio(p)) << qual;
    }
    EXPECT_GT(pendurados, 10);
}

TEST(EquilibrioDoRig, TheRecordIsReadAsTheControlsHoldIt) {
    TProjeto p;
    p.Furo = 4;
    p.QtdSubs = 1;
    p.QtdCaixas = 3;
    p.AngulosCaixas = {2.5, 3.5, 20, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    const RigSnapshot r = RigDoProjeto(p);
    EXPECT_EQ(r.furo, 4);
    EXPECT_EQ(r.qtdSubs, 1);
    EXPECT_EQ(r.qtdCaixas, 3);
    // Whole degrees to even, within each control's range, nothing below box 3.
    const std::array<int, 12> esperado{2, 4, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(r.angulos, esperado);
    p.Furo = 8;
    EXPECT_THROW(AnguloDeEquilibrio(p), RangeError);
}

} // namespace
} // namespace tavro
