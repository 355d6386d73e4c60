/*
 * Tests TTavro6, a Box2D scene that hangs a rig from a ceiling by a revolute pin at one of seven
 * holes. The rig is a bumper, up to two subwoofers and up to twelve boxes. Results are compared
 * with an oracle in RigEquilibrium.h, which computes the centre of mass and static equilibrium
 * angle from the polygons alone. Assenta drives a scene in 0.1 s ticks until the rig body sleeps,
 * checking the angle the scene writes into the caller's variable: Box2D's body angle while it
 * swings, the oracle's equilibrium once asleep. Further tests cover the oracle itself,
 * construction errors and layout, which body the sleep test reads, settling over every hole, count
 * and splay pattern, a push after rest, and how the two damping modes compare.
 */
#include "physics/UTavro6.h"

#include "RigEquilibrium.h"
#include "base/Errors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

namespace tavro {
namespace {

using test::AnguloEquilibrioGraus;
using test::CentroDeMassa;

// The default snapshot, as RigSnapshot's member initialisers define it.
RigSnapshot Padrao() {
    return RigSnapshot{};
}

// The default rig with only the hole changed.
RigSnapshot ComFuro(int furo) {
    RigSnapshot r;
    r.furo = furo;
    return r;
}

// One subwoofer, 10 boxes, hole 3, box 1 at 2 degrees and boxes 2..10 at 4.
RigSnapshot Curvado() {
    RigSnapshot r;
    r.angulos[0] = 2;
    for (int k = 1; k < 10; ++k)
        r.angulos[static_cast<std::size_t>(k)] = 4;
    return r;
}

struct Resultado {
    double anguloCcw = 0.0; ///< settled body angle, degrees counter-clockwise (= -AnguloBumper)
    // The value written to the caller's variable, degrees clockwise-positive.
    double anguloBumper = 0.0;
    /// Where Box2D stopped the swing, degrees counter-clockwise, before the
    /// scene set the sleeping rig at its equilibrium.
    double adormeceu = 0.0;
    // Number of Avanca calls until sleep or the limit.
    int passos = 0;
    bool dormiu = false;
    // Largest PointCount seen; zero means the rig never touched the floor or ceiling.
    std::size_t maxContatos = 0;
};

// Steps the scene the way the window does, one tick after another, until the
// rig body sleeps.
Resultado Assenta(const RigSnapshot& rig, DampingMode modo = kDampingPadrao, int limite = 2000) {
    // Start value the scene must overwrite on the first step, or the equality checks below fail.
    double anguloBumper = 1234.0;
    TTavro6 cena(rig, anguloBumper, modo);
    ParametrosPasso passo;
    Resultado r;
    // The limit stops a rig that never sleeps; dormiu then reports false.
    while (cena.IsRigAwake() && r.passos < limite) {
        cena.Avanca(passo, 0.1);
        ++r.passos;
        r.maxContatos = std::max(r.maxContatos, cena.PointCount());
        // -57.29577951308232 is -180/π: radians counter-clockwise become degrees
        // clockwise-positive, e.g. 0.05 rad gives about -2.865.
        const double corpo = static_cast<double>(cena.RigBody()->GetAngle()) * -57.29577951308232;
        if (cena.IsRigAwake()) {
            // While it swings the scene reports Box2D's body as it is.
            EXPECT_FALSE(cena.EmRepouso());
            // Exact equality: the scene must compute this same double expression.
            EXPECT_EQ(anguloBumper, corpo);
        } else {
            // Asleep, it reports the equilibrium exactly; the body was turned
            // there (to float precision).
            EXPECT_TRUE(cena.EmRepouso());
            // Once asleep the written angle is exactly the negated equilibrium, and the body
            // itself was turned to it within float rounding.
            EXPECT_EQ(anguloBumper, -cena.AnguloDeEquilibrioGraus());
            EXPECT_NEAR(anguloBumper, corpo, 1e-5);
        }
    }
    r.dormiu = !cena.IsRigAwake();
    r.anguloBumper = anguloBumper;
    r.anguloCcw = -anguloBumper;
    r.adormeceu = cena.AnguloAoAdormecerGraus();
    return r;
}

std::string Descreve(const RigSnapshot& r) {
    std::ostringstream s;
    s << "furo " << r.furo << ", subs " << r.qtdSubs << ", caixas " << r.qtdCaixas << ", splays";
    for (int k = 0; k < r.qtdCaixas; ++k)
        s << ' ' << r.angulos[static_cast<std::size_t>(k)];
    return s.str();
}

// ---------------------------------------------------------------- the oracle

TEST(RigOracle, ShoelaceOfKnownShapes) {
    // A 2 x 1 rectangle has area 2 and centroid (1, 0.5); the right triangle with legs 3 has area
    // 4.5 and centroid (1, 1).
    const test::Poligono quadrado{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}};
    const auto q = test::Shoelace(quadrado);
    EXPECT_DOUBLE_EQ(q.area, 2.0);
    EXPECT_DOUBLE_EQ(q.cx, 1.0);
    EXPECT_DOUBLE_EQ(q.cy, 0.5);
    const test::Poligono triangulo{{{0, 0}, {3, 0}, {0, 3}}};
    const auto t = test::Shoelace(triangulo);
    EXPECT_DOUBLE_EQ(t.area, 4.5);
    EXPECT_DOUBLE_EQ(t.cx, 1.0);
    EXPECT_DOUBLE_EQ(t.cy, 1.0);
}

TEST(RigOracle, PartsAreCounterClockwise) {
    test::Poligono sub, caixa;
    // A positive shoelace area means the vertices run counter-clockwise.
    for (auto v : HexagonoSub)
        sub.v.push_back(v);
    for (auto v : HexagonoCaixa)
        caixa.v.push_back(v);
    EXPECT_GT(test::Shoelace(sub).area, 0.0);
    EXPECT_GT(test::Shoelace(caixa).area, 0.0);
}

TEST(RigOracle, FirstHingeAsThePartStates) {
    RigSnapshot r;
    // With 0, 1 and 2 subwoofers the first box hinge sits at y 4.922, 4.321 and 3.730.
    for (int n = 0; n <= 2; ++n) {
        r.qtdSubs = n;
        const VerticeRig h = test::Dobradica(r, 1);
        EXPECT_NEAR(h.x, 0.214, 1e-12);
        EXPECT_NEAR(h.y, n == 0 ? 4.922 : 4.912 - 0.591 * n, 1e-12);
    }
}

TEST(RigOracle, DefaultCentreOfMassAndThePartsEquilibria) {
    const auto cm = CentroDeMassa(Padrao());
    EXPECT_NEAR(cm.cx, 0.003, 0.0005);
    EXPECT_NEAR(cm.cy, 3.282, 0.0005);
    // Equilibria in degrees counter-clockwise; hole 1 tilts one way, hole 7 the other.
    EXPECT_NEAR(AnguloEquilibrioGraus(Padrao()), 2.92, 0.005);
    EXPECT_NEAR(AnguloEquilibrioGraus(ComFuro(1)), 7.88, 0.005);
    EXPECT_NEAR(AnguloEquilibrioGraus(ComFuro(7)), -6.89, 0.005);
    EXPECT_NEAR(AnguloEquilibrioGraus(Curvado()), 11.44, 0.005);
}

// ---------------------------------------------------------------- construction

TEST(TTavro6, HoleTable) {
    // Pin x offsets for holes 1 to 7, indexed furo - 1; they fall monotonically from front to
    // back.
    const double esperado[7] = {0.242, 0.179, 0.091, 0.0205, -0.0445, -0.1235, -0.206};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TabelaFuros[static_cast<std::size_t>(i)], esperado[i]);
}

TEST(TTavro6, HoleOutsideOneToSevenIsARangeError) {
    for (int furo : {0, 8, -1, 100}) {
        double angulo = 42.0;
        RigSnapshot r;
        r.furo = furo;
        // The throw happens before the scene writes the caller's angle, which keeps its 42.
        EXPECT_THROW(TTavro6(r, angulo), RangeError) << furo;
        EXPECT_EQ(angulo, 42.0);
    }
    double angulo = 0.0;
    RigSnapshot r;
    // Thirteen boxes is one beyond the twelve the angle array holds.
    r.qtdCaixas = 13;
    EXPECT_THROW(TTavro6(r, angulo), RangeError);
}

TEST(TTavro6, BodiesFixturesAndJointAsSpecified) {
    for (DampingMode modo : {DampingMode::Box2D21, DampingMode::Box2D24}) {
        for (int furo = 1; furo <= 7; ++furo) {
            double angulo = 0.0;
            RigSnapshot rig;
            rig.furo = furo;
            rig.qtdSubs = 2;
            rig.qtdCaixas = 8;
            TTavro6 cena(rig, angulo, modo);
            const b2World& w = cena.World();
            // Tester ground, floor, ceiling, rig; the rig is the body created last.
            EXPECT_EQ(w.GetBodyCount(), 4);
            EXPECT_EQ(w.GetBodyList(), cena.RigBody());
            EXPECT_FLOAT_EQ(w.GetGravity().y, -9.80665f);

            for (b2Body* b : {cena.FloorBody(), cena.CeilingBody()}) {
                EXPECT_EQ(b->GetType(), b2_staticBody);
                const b2Fixture* f = b->GetFixtureList();
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->GetNext(), nullptr);
                EXPECT_EQ(f->GetType(), b2Shape::e_edge);
                EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f);
            }
            const auto* piso =
                static_cast<const b2EdgeShape*>(cena.FloorBody()->GetFixtureList()->GetShape());
            // Floor: a 10 m edge on the ground line. Ceiling: an 8 m edge with its body 6 m up.
            EXPECT_EQ(piso->m_vertex1, b2Vec2(-5.0f, 0.0f));
            EXPECT_EQ(piso->m_vertex2, b2Vec2(5.0f, 0.0f));
            EXPECT_EQ(cena.CeilingBody()->GetPosition(), b2Vec2(0.0f, 6.0f));
            const auto* teto =
                static_cast<const b2EdgeShape*>(cena.CeilingBody()->GetFixtureList()->GetShape());
            EXPECT_EQ(teto->m_vertex1, b2Vec2(-4.0f, 0.0f));
            EXPECT_EQ(teto->m_vertex2, b2Vec2(4.0f, 0.0f));

            const b2Body* rb = cena.RigBody();
            EXPECT_EQ(rb->GetType(), b2_dynamicBody);
            EXPECT_EQ(rb->GetPosition(), b2Vec2(0.0f, 0.0f));
            EXPECT_EQ(rb->GetAngle(), 0.0f);
            EXPECT_EQ(rb->GetLinearDamping(), 0.0f);
            // In the reproduced 2.1 mode the scene applies the damping itself.
            EXPECT_EQ(rb->GetAngularDamping(), modo == DampingMode::Box2D24 ? 30.0f : 0.0f);
            EXPECT_TRUE(rb->IsSleepingAllowed());
            EXPECT_TRUE(rb->IsAwake());
            int fixtures = 0;
            for (const b2Fixture* f = rb->GetFixtureList(); f; f = f->GetNext()) {
                ++fixtures;
                EXPECT_EQ(f->GetType(), b2Shape::e_polygon);
                EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f);
                EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
                EXPECT_FLOAT_EQ(f->GetRestitution(), 0.0f);
            }
            // One bumper, two subwoofers and eight boxes, each its own fixture.
            EXPECT_EQ(fixtures, 1 + 2 + 8);

            b2RevoluteJoint* j = cena.PinJoint();
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(w.GetJointCount(), 1);
            EXPECT_EQ(j->GetBodyA(), cena.RigBody());
            EXPECT_EQ(j->GetBodyB(), cena.CeilingBody());
            EXPECT_FLOAT_EQ(j->GetLocalAnchorA().x,
                            static_cast<float>(TabelaFuros[static_cast<std::size_t>(furo - 1)]));
            // With the rig at the origin its anchor starts at (hole x, 5.01) while the ceiling's
            // is at (0, 5), so the joint first pulls the rig onto the pin.
            EXPECT_FLOAT_EQ(j->GetLocalAnchorA().y, 5.01f);
            EXPECT_FLOAT_EQ(j->GetLocalAnchorB().x, 0.0f);
            EXPECT_FLOAT_EQ(j->GetLocalAnchorB().y, -1.0f);
            EXPECT_EQ(j->GetReferenceAngle(), 0.0f);
            EXPECT_FALSE(j->IsLimitEnabled());
            EXPECT_FALSE(j->IsMotorEnabled());
            EXPECT_FALSE(j->GetCollideConnected());
        }
    }
}

TEST(TTavro6, PartsMatchTheIndependentConstruction) {
    RigSnapshot rig;
    rig.qtdSubs = 0;
    rig.qtdCaixas = 12;
    // Even splays in range: 0 to 6 for box 1, 0 to 14 for the rest.
    rig.angulos = {6, 14, 2, 8, 0, 10, 4, 12, 14, 2, 6, 8};
    for (int subs = 0; subs <= 2; ++subs) {
        rig.qtdSubs = subs;
        double angulo = 0.0;
        TTavro6 cena(rig, angulo);
        const auto esperado = test::PoligonosRig(rig);
        const auto& partes = cena.Partes();
        ASSERT_EQ(partes.size(), esperado.size());
        for (std::size_t i = 0; i < partes.size(); ++i) {
            ASSERT_EQ(partes[i].vertices.size(), esperado[i].v.size());
            for (std::size_t j = 0; j < partes[i].vertices.size(); ++j) {
                EXPECT_NEAR(partes[i].vertices[j].x, esperado[i].v[j].x, 1e-12);
                EXPECT_NEAR(partes[i].vertices[j].y, esperado[i].v[j].y, 1e-12);
            }
        }
        EXPECT_EQ(partes.front().tipo, ParteRig::Tipo::Bumper);
        EXPECT_EQ(partes.back().tipo, ParteRig::Tipo::Caixa);
        EXPECT_EQ(partes.back().indice, 12);
        // Box2D's mass data agrees with the area-weighted centroid (density 1).
        const auto cm = CentroDeMassa(rig);
        const b2Vec2 c = cena.RigBody()->GetLocalCenter();
        EXPECT_NEAR(c.x, cm.cx, 1e-4);
        EXPECT_NEAR(c.y, cm.cy, 1e-4);
        // At density 1, mass equals total polygon area.
        EXPECT_NEAR(cena.RigBody()->GetMass(), cm.area, 1e-4 * cm.area);
    }
}

TEST(TTavro6, AnguloBumperIsWrittenAfterEveryStep) {
    double angulo = 99.0;
    TTavro6 cena(Padrao(), angulo);
    ParametrosPasso passo;
    for (int i = 0; i < 5; ++i) {
        cena.Avanca(passo, 0.1);
        // Written after every step, not just at rest.
        EXPECT_EQ(angulo, static_cast<double>(cena.RigBody()->GetAngle()) * -57.29577951308232);
    }
    EXPECT_LT(angulo, 0.0); // the default rig turns counter-clockwise
}

TEST(TTavro6, TheSettleTestAsksTheRigBodyNotTheHeadOfTheBodyList) {
    double angulo = 0.0;
    TTavro6 cena(Padrao(), angulo);
    ParametrosPasso passo;
    // At most 200 ticks, 20 simulated seconds, to fall asleep.
    for (int i = 0; i < 200 && cena.IsRigAwake(); ++i)
        cena.Avanca(passo, 0.1);
    ASSERT_FALSE(cena.IsRigAwake());
    // A body made later heads Box2D's list; while it is awake the rig still sleeps.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Placed far from the rig; it is never stepped, so it stays awake.
    def.position.Set(20.0f, 0.0f);
    b2Body* outro = cena.World().CreateBody(&def);
    ASSERT_EQ(cena.World().GetBodyList(), outro);
    ASSERT_TRUE(outro->IsAwake());
    // The answer follows the rig body, not Box2D's newest body.
    EXPECT_FALSE(cena.IsRigAwake());
    cena.RigBody()->SetAwake(true);
    outro->SetAwake(false);
    // Swapping the two sleep states flips the answer, so only the rig's state counts.
    EXPECT_TRUE(cena.IsRigAwake());
}

// ---------------------------------------------------------------- settling

TEST(TTavro6, ThePartsOwnCases) {
    struct Caso {
        const char* nome;
        RigSnapshot rig;
        double equilibrio;
    };
    const Caso casos[] = {{"default", Padrao(), 2.92},
                          {"hole 1", ComFuro(1), 7.88},
                          {"hole 7", ComFuro(7), -6.89},
                          {"curved", Curvado(), 11.44}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double eq = AnguloEquilibrioGraus(c.rig);
        EXPECT_NEAR(eq, c.equilibrio, 0.005);
        const Resultado r = Assenta(c.rig);
        ASSERT_TRUE(r.dormiu);
        // Box2D lets the swing fall asleep near the pose; the rig rests on it.
        EXPECT_NEAR(r.adormeceu, eq, 0.35);
        EXPECT_NEAR(r.anguloCcw, eq, 0.001);
        EXPECT_NEAR(r.anguloBumper, -c.equilibrio, 0.005);
        // Under 60 ticks, i.e. under 6 s of simulated time.
        EXPECT_LT(r.passos, 60);
        std::cout << "  " << c.nome << ": equilibrium " << eq << ", Box2D asleep at "
                  << r.adormeceu << ", rest " << r.anguloCcw << " (AnguloBumper "
                  << r.anguloBumper << ") after " << r.passos << " steps\n";
    }
}

// Splay patterns within the controls' ranges (box 1: 0..6, others 0..14, even).
std::array<int, 12> Padrao(int padrao, int semente) {
    std::array<int, 12> a{};
    for (int k = 0; k < 12; ++k) {
        // Box 1 goes up to 6 degrees, every other box up to 14.
        const int lim = k == 0 ? 6 : 14;
        int v = 0;
        switch (padrao) {
        case 0:
            v = 0;
            break; // straight
        case 1:
            v = k == 0 ? 2 : 4;
            break; // the Part's curve
        case 2:
            v = lim;
            break; // tightest curl
        case 3:
            v = (k % 2) ? lim : 0;
            break; // alternating
        case 4:
            v = std::min(lim, 2 * k);
            break; // growing (J shape)
        case 5:
            // Even values 0 to lim; e.g. k = 1, lim 14, seed 4 gives ((7 + 4) % 8) x 2 = 6.
            v = ((k * 7 + semente) % (lim / 2 + 1)) * 2;
            break; // scattered
        case 6:
            // Boxes 1 to 4 straight, then 2, 4, 6 and so on, capped at lim.
            v = k < 4 ? 0 : std::min(lim, 2 * (k - 3));
            break; // long throw, curled tail
        }
        a[static_cast<std::size_t>(k)] = v;
    }
    return a;
}
constexpr int kPadroes = 7;

class SettleTable : public ::testing::TestWithParam<int> {};

// Every hole, 0..2 subwoofers, every allowed box count, seven splay patterns:
// Box2D's swing falls asleep within 0.35 degrees of the equilibrium computed
// without Box2D, hanging freely (no contact with floor or ceiling), and the
// rig then rests on that equilibrium.
TEST_P(SettleTable, RestsNearTheStaticEquilibrium) {
    const int furo = GetParam();
    int casos = 0;
    double pior = 0.0;
    for (int subs = 0; subs <= 2; ++subs) {
        // Subwoofers take two box slots each: up to 12, 10 and 8 boxes, 30 combinations in all.
        for (int caixas = 1; caixas <= 12 - 2 * subs; ++caixas) {
            for (int padrao = 0; padrao < kPadroes; ++padrao) {
                RigSnapshot rig;
                rig.furo = furo;
                rig.qtdSubs = subs;
                rig.qtdCaixas = caixas;
                // The seed varies with hole and count, so the scattered pattern differs per case.
                rig.angulos = Padrao(padrao, 3 * furo + caixas);
                SCOPED_TRACE(Descreve(rig));
                const double eq = AnguloEquilibrioGraus(rig);
                const Resultado r = Assenta(rig);
                ASSERT_TRUE(r.dormiu);
                // No contact points at any tick: the rig hangs freely.
                EXPECT_EQ(r.maxContatos, 0u);
                EXPECT_NEAR(r.adormeceu, eq, 0.35);
                EXPECT_NEAR(r.anguloCcw, eq, 0.001);
                pior = std::max(pior, std::abs(r.adormeceu - eq));
                ++casos;
            }
        }
    }
    EXPECT_EQ(casos, 30 * kPadroes);
    // Stored in the test's XML report.
    RecordProperty("worst_error_deg", std::to_string(pior));
}

// Range is half-open: holes 1 to 7.
INSTANTIATE_TEST_SUITE_P(Hole, SettleTable, ::testing::Range(1, 8));

// A rig pushed after it came to rest swings again as Box2D moves it, and
// comes to rest on its equilibrium again, still hanging from the pin.
TEST(TTavro6, APushedRigSwingsAndRestsAgain) {
    double angulo = 0.0;
    TTavro6 cena(Curvado(), angulo);
    ParametrosPasso passo;
    for (int i = 0; i < 200 && cena.IsRigAwake(); ++i)
        cena.Avanca(passo, 0.1);
    ASSERT_TRUE(cena.EmRepouso());
    const double eq = AnguloEquilibrioGraus(Curvado());
    EXPECT_NEAR(-angulo, eq, 0.001);
    // Turned 5 degrees off (the carried velocity would be damped away at once).
    b2Body* corpo = cena.RigBody();
    corpo->SetTransform(corpo->GetPosition(), corpo->GetAngle() + 5.0f * b2_pi / 180.0f);
    // SetTransform alone does not wake a sleeping body, so it is woken here.
    corpo->SetAwake(true);
    cena.Avanca(passo, 0.1);
    EXPECT_FALSE(cena.EmRepouso());
    EXPECT_EQ(angulo, static_cast<double>(cena.RigBody()->GetAngle()) * -57.29577951308232);
    // After one tick the rig is still visibly off its rest pose.
    EXPECT_GT(std::abs(-angulo - eq), 0.01);
    for (int i = 0; i < 200 && cena.IsRigAwake(); ++i)
        cena.Avanca(passo, 0.1);
    ASSERT_TRUE(cena.EmRepouso());
    EXPECT_NEAR(-angulo, eq, 0.001);
    const b2Vec2 a = cena.PinJoint()->GetAnchorA();
    const b2Vec2 b = cena.PinJoint()->GetAnchorB();
    // The two anchors still coincide, so the pin held through the swing.
    EXPECT_LT(b2Distance(a, b), 1e-5f);
}

TEST(TTavro6, AngleFollowsTheHoleMonotonically) {
    double anterior = 1e9;
    for (int furo = 1; furo <= 7; ++furo) {
        const Resultado r = Assenta(ComFuro(furo));
        EXPECT_LT(r.anguloCcw, anterior) << furo; // front holes tilt the array up
        anterior = r.anguloCcw;
    }
}

// Both damping behaviours measured over the whole table. Either rests on the
// equilibrium; the program keeps the one whose swing falls asleep nearer to
// it, so that the last turn onto it is the smaller.
TEST(TTavro6, DampingChoiceIsTheCloserOne) {
    double soma[2] = {0, 0}, pior[2] = {0, 0};
    int passos[2] = {0, 0}, maisPerto21 = 0, n = 0;
    // Index 0 is the 2.4 behaviour, index 1 the reproduced 2.1.
    const DampingMode modos[2] = {DampingMode::Box2D24, DampingMode::Box2D21};
    for (int furo = 1; furo <= 7; ++furo) {
        for (int subs = 0; subs <= 2; ++subs) {
            for (int caixas = 1; caixas <= 12 - 2 * subs; ++caixas) {
                for (int padrao = 0; padrao < kPadroes; ++padrao) {
                    // Brace order follows RigSnapshot's members: hole, subwoofers, boxes, splays.
                    RigSnapshot rig{furo, subs, caixas, Padrao(padrao, 3 * furo + caixas)};
                    const double eq = AnguloEquilibrioGraus(rig);
                    double erro[2];
                    for (int m = 0; m < 2; ++m) {
                        const Resultado r = Assenta(rig, modos[m]);
                        ASSERT_TRUE(r.dormiu);
                        EXPECT_NEAR(r.anguloCcw, eq, 0.001);
                        erro[m] = std::abs(r.adormeceu - eq);
                        soma[m] += erro[m];
                        pior[m] = std::max(pior[m], erro[m]);
                        passos[m] += r.passos;
                    }
                    // Counts the rigs where the 2.1 swing falls asleep nearer the equilibrium.
                    if (erro[1] < erro[0]) ++maisPerto21;
                    ++n;
                }
            }
        }
    }
    std::cout << "  " << n << " rigs. Box2D 2.4 damping: mean error " << soma[0] / n
              << " deg, worst " << pior[0] << ", mean steps " << double(passos[0]) / n
              << ". 2.1 damping reproduced: mean error " << soma[1] / n << " deg, worst " << pior[1]
              << ", mean steps " << double(passos[1]) / n << ". 2.1 closer in " << maisPerto21
              << " of " << n << ".\n";
    // The default must be 2.1, which should have the lower total error and be nearer in over half
    // the rigs.
    EXPECT_EQ(kDampingPadrao, DampingMode::Box2D21);
    EXPECT_LT(soma[1], soma[0]);
    EXPECT_GT(maisPerto21, n / 2);
    EXPECT_LE(pior[0], 0.35);
    EXPECT_LE(pior[1], 0.35);
}

} // namespace
} // namespace tavro
