// The level estimate as a function of the boxes' apexes and axes: a box's
// level with distance and angle, boxes adding as powers, the plan view's
// horizontal coverage, the grid a map is coloured by (the same on any number
// of threads) and the 3 dB bands.

#include "venue/NivelEstimado.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace tavro {
namespace {

constexpr double kGrau = std::numbers::pi / 180.0;

// A box whose apex is at (x, y) and whose axis points `graus` above +x.
FonteCaixa Caixa(double x, double y, double graus) {
    return {x, y, std::cos(graus * kGrau), std::sin(graus * kGrau)};
}

// The point `metros` from the apex of `f`, `fora` degrees off its axis.
std::pair<double, double> Ponto(const FonteCaixa& f, double metros, double fora) {
    const double a = std::atan2(f.eixoY, f.eixoX) + fora * kGrau;
    return {f.x + 1000.0 * metros * std::cos(a), f.y + 1000.0 * metros * std::sin(a)};
}

struct CasoCaixa {
    std::string nome;
    double metros;
    double fora; ///< degrees off the axis
    double esperado;
};

void PrintTo(const CasoCaixa& c, std::ostream* os) {
    *os << c.nome;
}

class OneBox : public ::testing::TestWithParam<CasoCaixa> {};

TEST_P(OneBox, FollowsDistanceAndAngle) {
    const CasoCaixa& c = GetParam();
    // A box tilted down, away from the origin, so that neither the apex nor
    // the axis direction can be taken for granted.
    for (const FonteCaixa& f : {Caixa(0, 0, 0), Caixa(-300, 5200, -12.5)}) {
        const auto [x, y] = Ponto(f, c.metros, c.fora);
        const FonteCaixa fontes[] = {f};
        EXPECT_NEAR(NivelLateral(fontes, x, y), c.esperado, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NivelEstimado, OneBox,
    ::testing::Values(CasoCaixa{"OnAxisAt1m", 1, 0, 128.0},
                      CasoCaixa{"OnAxisAt2m", 2, 0, 128.0 - 20 * std::log10(2.0)},
                      CasoCaixa{"OnAxisAt10m", 10, 0, 108.0},
                      // The coverage edge is 6 dB under the axis, either side.
                      CasoCaixa{"UpperCoverageEdgeAt10m", 10, 8, 102.0},
                      CasoCaixa{"LowerCoverageEdgeAt10m", 10, -8, 102.0},
                      CasoCaixa{"HalfTheCoverageAngle", 10, 4, 108.0 - 1.5},
                      // Far off the axis, and behind the apex, only the floor.
                      CasoCaixa{"FarOffAxis", 10, 30, 108.0 - 30.0},
                      CasoCaixa{"BehindTheApex", 4, 180, 128.0 - 20 * std::log10(4.0) - 30.0},
                      // Nearer than 100 mm the level is held at 100 mm.
                      CasoCaixa{"AtTheApex", 0.05, 0, 148.0}),
    [](const auto& i) { return i.param.nome; });

// Across the whole lobe and past it, a box falls off its axis exactly as
// the directivity says.
TEST(NivelEstimado, EveryAngleFollowsTheDirectivity) {
    const FonteCaixa f[] = {Caixa(200, 3000, -7.0)};
    for (double graus = -25.0; graus <= 25.0; graus += 0.05) {
        const auto [x, y] = Ponto(f[0], 10, graus);
        ASSERT_NEAR(NivelLateral(f, x, y), 108.0 + Directividade(graus, 8), 1e-6) << graus;
    }
}

TEST(NivelEstimado, OneBoxReads122At2mAnd128At1m) {
    const FonteCaixa f[] = {Caixa(0, 0, 0)};
    EXPECT_NEAR(NivelLateral(f, 1000, 0), 128.0, 0.05);
    EXPECT_NEAR(NivelLateral(f, 2000, 0), 122.0, 0.05);
}

TEST(NivelEstimado, DirectivityIsSixDbAtTheHalfAngleAndNeverBelowThirty) {
    EXPECT_DOUBLE_EQ(Directividade(0, 8), 0.0);
    EXPECT_DOUBLE_EQ(Directividade(8, 8), -6.0);
    EXPECT_DOUBLE_EQ(Directividade(-8, 8), -6.0);
    EXPECT_DOUBLE_EQ(Directividade(50, 50), -6.0);
    EXPECT_DOUBLE_EQ(Directividade(17, 8), -6.0 * (17.0 / 8) * (17.0 / 8));
    EXPECT_DOUBLE_EQ(Directividade(18, 8), -30.0);
    EXPECT_DOUBLE_EQ(Directividade(170, 8), -30.0);
}

TEST(NivelEstimado, NoBoxesNoLevel) {
    EXPECT_EQ(NivelLateral({}, 1000, 0), -std::numeric_limits<double>::infinity());
}

// A column of boxes 300 mm apart, each aimed at one far seat: they add as
// powers, 10 log10(n) over the top box alone there.
TEST(NivelEstimado, BoxesAimedAtOneSeatAddAsPowers) {
    const double alvoX = 30000, alvoY = 1200;
    for (int n : {2, 3, 4, 8, 12}) {
        std::vector<FonteCaixa> fontes;
        for (int k = 0; k < n; ++k) {
            const double x = -750, y = 6000 - 300.0 * k;
            fontes.push_back(Caixa(x, y, std::atan2(alvoY - y, alvoX - x) / kGrau));
        }
        const double sozinha = NivelLateral(std::span(fontes).first(1), alvoX, alvoY);
        EXPECT_NEAR(NivelLateral(fontes, alvoX, alvoY) - sozinha, 10 * std::log10(n), 0.5)
            << n << " boxes";
    }
}

TEST(NivelEstimado, TwoIdenticalBoxesAddThreeDb) {
    const FonteCaixa f[] = {Caixa(0, 0, 0), Caixa(0, 0, 0)};
    EXPECT_NEAR(NivelLateral(f, 5000, 0), 128.0 - 20 * std::log10(5.0) + 10 * std::log10(2.0),
                1e-9);
}

// ------------------------------------------------------------- plan view

TEST(NivelEstimado, PlanViewFallsSixDbAtTheSetsCoverageLines) {
    // One box level at listener height, a set at the stage edge aimed 20
    // degrees to the left: at 12 m on its aim and on either coverage line
    // the side view hears the same point, so only the horizontal
    // directivity differs.
    const FonteCaixa rig[] = {Caixa(-800, 1200, 0)};
    const LinhaDeEscuta escuta{0, 1200, 30000, 1200};
    const FonteConjunto conjunto[] = {{-280, 5000, std::cos(20 * kGrau), std::sin(20 * kGrau)}};
    auto em = [&](double graus) {
        const double a = (20 + graus) * kGrau;
        return NivelPlanta(rig, conjunto, escuta, -280 + 12000 * std::cos(a),
                           5000 + 12000 * std::sin(a));
    };
    const double eixo = em(0);
    EXPECT_NEAR(eixo, NivelLateral(rig, -280 + 12000, 1200), 1e-9);
    EXPECT_NEAR(em(50) - eixo, -6.0, 1e-9);
    EXPECT_NEAR(em(-50) - eixo, -6.0, 1e-9);
    EXPECT_NEAR(em(25) - eixo, -1.5, 1e-9);
    EXPECT_NEAR(em(120) - eixo, -30.0, 1e-9);
}

TEST(NivelEstimado, PlanViewAddsTheSetsAsPowers) {
    const FonteCaixa rig[] = {Caixa(-800, 1200, 0)};
    const LinhaDeEscuta escuta{0, 1200, 30000, 1200};
    // Two sets on the same spot aimed the same way: +3 dB.
    const FonteConjunto um[] = {{-280, 5000, 1, 0}};
    const FonteConjunto dois[] = {{-280, 5000, 1, 0}, {-280, 5000, 1, 0}};
    EXPECT_NEAR(NivelPlanta(rig, dois, escuta, 9000, 6000) -
                    NivelPlanta(rig, um, escuta, 9000, 6000),
                10 * std::log10(2.0), 1e-9);
}

TEST(NivelEstimado, ListenerHeightFollowsTheLineAndHoldsBeyondItsEnds) {
    const LinhaDeEscuta e{2000, 1200, 12000, 3200};
    EXPECT_DOUBLE_EQ(e.AlturaEm(7000), 2200);
    EXPECT_DOUBLE_EQ(e.AlturaEm(-500), 1200);
    EXPECT_DOUBLE_EQ(e.AlturaEm(40000), 3200);
}

// ------------------------------------------------------------------ grid

TEST(NivelEstimado, GridCoversTheRectangleWithCellsCentredOnTheirSamples) {
    const GradeNivel g = AvaliaGrade(
        {-350, 0, 1000, 420}, 100, [](double x, double y) { return x + 0.001 * y; }, 1);
    EXPECT_EQ(g.colunas, 14); // 1350 mm -> 13.5 cells, rounded up
    EXPECT_EQ(g.linhas, 5);
    ASSERT_EQ(g.niveis.size(), 70u);
    EXPECT_FLOAT_EQ(g.Nivel(0, 0), -300.0f + 0.05f);
    EXPECT_FLOAT_EQ(g.Nivel(13, 4), 1000.0f + 0.45f);
    // Between centres the grid interpolates; beyond the outer ones it holds.
    EXPECT_NEAR(g.NivelEm(-275, 50), -275.0 + 0.05, 1e-3);
    EXPECT_NEAR(g.NivelEm(-1000, 50), -300.0 + 0.05, 1e-3);
}

TEST(NivelEstimado, GridIsTheSameOnAnyNumberOfThreads) {
    std::vector<FonteCaixa> fontes;
    for (int k = 0; k < 12; ++k)
        fontes.push_back(Caixa(-750, 6000 - 300.0 * k, -1.5 * k));
    auto nivel = [&fontes](double x, double y) { return NivelLateral(fontes, x, y); };
    const Retangulo r{-400, 0, 25000, 9000};
    const GradeNivel serial = AvaliaGrade(r, 100, nivel, 1);
    for (int threads : {2, 3, 7, 0, 500}) {
        const GradeNivel paralela = AvaliaGrade(r, 100, nivel, threads);
        ASSERT_EQ(paralela.niveis.size(), serial.niveis.size());
        EXPECT_EQ(paralela.niveis, serial.niveis) << threads << " threads";
        EXPECT_NE(paralela.id, serial.id);
    }
}

// Only the cells a painter of the area can use are worked out: every point
// inside interpolates from evaluated cells, which hold what the full grid
// holds, and cells far outside hold nothing.
TEST(NivelEstimado, AnOutlinesGridEvaluatesWhatItsInsideUses) {
    // A fan that narrows to a point, with a notch: shallow, steep and
    // horizontal edges, and vertices between cell centres.
    const std::vector<IPoint> fan{{0, 5030}, {8000, 9960}, {20000, 11990}, {20000, 0},
                                  {9000, 0}, {6020, 2470}, {4040, 1010},   {0, 4440}};
    auto nivel = [](double x, double y) { return 100.0 + 0.001 * x - 0.0005 * y; };
    const GradeNivel g = AvaliaGradeDoContorno(fan, 100, nivel, 3);
    const GradeNivel cheia = AvaliaGrade({0, 0, 20000, 11990}, 100, nivel, 1);
    ASSERT_EQ(g.colunas, cheia.colunas);
    ASSERT_EQ(g.linhas, cheia.linhas);
    int vazias = 0;
    for (std::size_t k = 0; k < g.niveis.size(); ++k) {
        if (std::isnan(g.niveis[k]))
            ++vazias;
        else
            EXPECT_EQ(g.niveis[k], cheia.niveis[k]) << k;
    }
    EXPECT_GT(vazias, static_cast<int>(g.niveis.size()) / 5);
    for (double x = 3; x < 20000; x += 97.3) {
        for (double y = 7; y < 12000; y += 61.1) {
            if (DentroDoContorno(fan, x, y)) {
                ASSERT_FALSE(std::isnan(g.NivelEm(x, y))) << x << ", " << y;
            }
        }
    }
    // The corner far above the narrow end is left out.
    EXPECT_TRUE(std::isnan(g.Nivel(3, g.linhas - 3)));
}

TEST(NivelEstimado, AFailureOnAnyThreadReachesTheCaller) {
    auto falha = [](double, double y) -> double {
        if (y > 800) throw std::runtime_error("falhou");
        return 0.0;
    };
    EXPECT_THROW(AvaliaGrade({0, 0, 1000, 1000}, 100, falha, 4), std::runtime_error);
}

TEST(NivelEstimado, InsideTheOutlineByTheEvenOddRule) {
    const std::vector<IPoint> fan{{0, 5000}, {20000, 12000}, {20000, 0}, {3000, 0}};
    EXPECT_TRUE(DentroDoContorno(fan, 10000, 5000));
    EXPECT_FALSE(DentroDoContorno(fan, 10000, 11000));
    EXPECT_FALSE(DentroDoContorno(fan, 500, 500));
    EXPECT_FALSE(DentroDoContorno(fan, 21000, 5000));
    // The stretches of a row hold exactly the points the test finds inside.
    const std::vector<IPoint> dente{{0, 0}, {10000, 0}, {10000, 8000}, {5000, 2000}, {0, 8000}};
    for (double y : {1000.0, 4000.0, 7950.0}) {
        const auto trechos = TrechosDentro(dente, y);
        for (double x = -490; x <= 10500; x += 250) {
            bool emTrecho = false;
            for (const auto& [de, ate] : trechos)
                emTrecho = emTrecho || (x > de && x < ate);
            EXPECT_EQ(emTrecho, DentroDoContorno(dente, x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(TrechosDentro(dente, 4000).size(), 2u);
}

// ----------------------------------------------------------------- bands

TEST(NivelEstimado, BandsAreThreeDbFromTheTopDown) {
    const EscalaNivel e = EscalaAte(106.2);
    EXPECT_DOUBLE_EQ(e.topoDb, 108.0);
    struct {
        double nivel;
        int faixa;
    } casos[] = {{140.0, 0}, {108.0, 0}, {106.2, 0}, {105.0, 0}, {104.99, 1},      {102.0, 1},
                 {101.9, 2}, {81.0, 8},  {80.9, 9},  {20.0, 9},  {std::nan(""), 9}};
    for (const auto& c : casos)
        EXPECT_EQ(e.Faixa(c.nivel), c.faixa) << c.nivel;
    // A maximum on a band edge tops its own band.
    EXPECT_DOUBLE_EQ(EscalaAte(105.0).topoDb, 105.0);
    EXPECT_DOUBLE_EQ(e.LimiteInferior(0), 105.0);
    EXPECT_DOUBLE_EQ(e.LimiteInferior(9), 78.0);
    // Neighbouring bands never share a colour.
    for (int k = 1; k < EscalaNivel::kFaixas; ++k)
        EXPECT_NE(EscalaNivel::CorDaFaixa(k), EscalaNivel::CorDaFaixa(k - 1)) << k;
}

} // namespace
} // namespace tavro
