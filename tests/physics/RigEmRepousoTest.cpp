// Where a hung rig rests once the physics has settled: at its static
// equilibrium, the pose in which gravity turns it no more about the pin. The
// equilibrium is checked here as statics checks it: the weights of the
// rig's parts (each part's side-view area at one density, its centroid by
// the shoelace sums over the polygons rebuilt from the vertex tables) sum to
// no torque about the pin, with the centre of mass below it. Nothing here
// asks the program's own equilibrium function.

#include "RigEquilibrium.h"
#include "drawing/LeituraRig.h"
#include "form/MainForm.h"
#include "shell/Projeto.h"
#include "support/HeadlessForm.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>

namespace tavro {
namespace {

// The rest the window shows and reports must be the equilibrium to this.
constexpr double kToleranciaGraus = 0.001;

struct Torque {
    double momento = 0.0; ///< sum of area x horizontal lever about the pin, m^3
    double area = 0.0;    ///< total area, m^2 (the weight at unit density and g)
    double braco = 0.0;   ///< pin to centre of mass, m
    double dy = 0.0;      ///< centre of mass's height above the pin, m
    /// The torque as the sine of the angle the rig is away from rest: 0 at
    /// the equilibrium, sin(0,001 degree) at 0,001 degree away.
    double Relativo() const { return momento / (area * braco); }
};

// The torque of gravity about the pin when every part's centroid (body
// coordinates) is placed in the world by `lugar` and the pin is at `pino`.
template <class Lugar>
Torque TorqueSobreOPino(const RigSnapshot& rig, Lugar lugar, VerticeRig pino) {
    Torque t;
    double mx = 0.0, my = 0.0;
    for (const test::Poligono& p : test::PoligonosRig(rig)) {
        const test::AreaCentroide ac = test::Shoelace(p);
        const VerticeRig c = lugar(VerticeRig{ac.cx, ac.cy});
        t.momento += ac.area * (c.x - pino.x);
        t.area += ac.area;
        mx += ac.area * c.x;
        my += ac.area * c.y;
    }
    const double dx = mx / t.area - pino.x;
    t.dy = my / t.area - pino.y;
    t.braco = std::hypot(dx, t.dy);
    return t;
}

// The rig turned by `graus` counter-clockwise about its pin (the pin stays put).
Torque TorqueGirado(const RigSnapshot& rig, double graus) {
    const VerticeRig a = test::AncoraRig(rig);
    const double r = graus * std::numbers::pi / 180.0;
    auto gira = [&](VerticeRig v) {
        const double x = v.x - a.x, y = v.y - a.y;
        return VerticeRig{a.x + x * std::cos(r) - y * std::sin(r),
                          a.y + x * std::sin(r) + y * std::cos(r)};
    };
    return TorqueSobreOPino(rig, gira, a);
}

// The torque test itself, on a rig whose rest is known by symmetry: a lone
// straight box hung so that its centre of mass is off the pin leaves a
// torque, which changes sign across its rest and grows with the sine.
TEST(RigEmRepouso, TheTorqueSumSeesAnOffRestRig) {
    RigSnapshot rig;
    rig.qtdSubs = 0;
    rig.qtdCaixas = 1;
    rig.furo = 1;
    const double eq = test::AnguloEquilibrioGraus(rig);
    EXPECT_NEAR(TorqueGirado(rig, eq).Relativo(), 0.0, 1e-12);
    EXPECT_LT(TorqueGirado(rig, eq).dy, 0.0); // hanging below the pin, not balanced above it
    for (double d : {0.001, 0.1, 1.0}) {
        EXPECT_NEAR(TorqueGirado(rig, eq + d).Relativo(), std::sin(d * std::numbers::pi / 180.0),
                    1e-9)
            << d;
        EXPECT_NEAR(TorqueGirado(rig, eq - d).Relativo(), -std::sin(d * std::numbers::pi / 180.0),
                    1e-9)
            << d;
    }
}

// Through the window as a user reaches it: a table of hung designs (every
// hole, 0..2 subwoofers, every box count they allow, random splays) put on
// the form, hung by its physics until it settles. The rig drawn, read on the
// status line and handed to the report rests at its static equilibrium
// within 0,001 degree, and so does Box2D's body: Box2D stops the swing a
// few hundredths to a third of a degree short of that pose or past it.
TEST(RigEmRepouso, EveryDesignSettlesAtItsStaticEquilibrium) {
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    std::mt19937 rng(3304);
    const double umMilesimo = std::sin(kToleranciaGraus * std::numbers::pi / 180.0);
    double pior = 0.0;
    int rigs = 0;
    for (int furo = 1; furo <= 7; ++furo) {
        for (int subs = 0; subs <= 2; ++subs) {
            for (int caixas = 1; caixas <= kMaxCaixas - 2 * subs; ++caixas) {
                RigSnapshot rig;
                rig.furo = furo;
                rig.qtdSubs = subs;
                rig.qtdCaixas = caixas;
                TProjeto p = f.ProjetoPadrao;
                p.Fixacao = kFixacaoFlown;
                p.AlturaRigMm = 12000;
                p.Furo = static_cast<int16_t>(furo);
                p.QtdSubs = static_cast<int16_t>(subs);
                p.QtdCaixas = static_cast<int16_t>(caixas);
                p.AngulosCaixas.fill(0.0);
                for (int k = 1; k <= caixas; ++k) {
                    const int a = 2 * std::uniform_int_distribution<int>(0, k == 1 ? 3 : 7)(rng);
                    rig.angulos[static_cast<std::size_t>(k - 1)] = a;
                    p.AngulosCaixas[static_cast<std::size_t>(k - 1)] = a;
                }
                const std::string qual = test::DescreveRig(rig);
                f.AplicaDesenho(p);
                ASSERT_GE(janela.Assenta(), 0) << qual << ": never settled";

                const DesignState& s = f.estado;
                const double eq = test::AnguloEquilibrioGraus(rig);
                const double desenhado = s.AnguloBumperAplicado;
                EXPECT_NEAR(desenhado, eq, kToleranciaGraus) << qual;
                pior = std::max(pior, std::fabs(desenhado - eq));
                // The drawn pose leaves no torque about the pin.
                const Torque t = TorqueGirado(rig, desenhado);
                EXPECT_LE(std::fabs(t.Relativo()), umMilesimo) << qual;
                EXPECT_LT(t.dy, 0.0) << qual;
                // The status line reads it, the report turns its schematic by it.
                const LeituraRig leitura = LeRig(f.cd.cdDataModule1, f.ctl, s);
                EXPECT_EQ(leitura.inclinacaoBumper, desenhado) << qual;
                EXPECT_EQ(s.AnguloBumper, -desenhado) << qual;

                // Box2D's own body: still on the pin, and at rest there.
                const TTavro6* cena = f.physics.CenaRig();
                ASSERT_NE(cena, nullptr) << qual;
                ASSERT_FALSE(cena->IsRigAwake()) << qual;
                const b2Body* corpo = cena->RigBody();
                const b2Vec2 pinoTeto = cena->PinJoint()->GetAnchorB();
                const b2Vec2 pinoRig = cena->PinJoint()->GetAnchorA();
                EXPECT_LT(b2Distance(pinoTeto, pinoRig), 1e-5f) << qual;
                auto noMundo = [&](VerticeRig v) {
                    const b2Vec2 w = corpo->GetWorldPoint(
                        b2Vec2(static_cast<float>(v.x), static_cast<float>(v.y)));
                    return VerticeRig{w.x, w.y};
                };
                const Torque tb = TorqueSobreOPino(rig, noMundo, {pinoTeto.x, pinoTeto.y});
                EXPECT_LE(std::fabs(tb.Relativo()), umMilesimo) << qual;
                ++rigs;
                if (HasFailure()) return; // one rig's failures say enough
            }
        }
    }
    EXPECT_EQ(rigs, 7 * 30);
    std::printf("[ rest ] %d rigs settled on the form: drawn angle within %.2g degree of the "
                "static equilibrium\n",
                rigs, pior);
}

} // namespace
} // namespace tavro
