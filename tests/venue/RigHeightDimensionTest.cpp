// The rig-height dimension of the side view reads the clearance between the
// floor datum and the array: under the lowest box when hung, to the top of
// the highest box when stacked.

#include "venue/VenueFixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace tavro {
namespace {

using test::VenueFixture;

class RigHeightDimension : public VenueFixture {
protected:
    DimensionLineObject& Cota() { return *f().obj.LinhaCotaRig; }
    IPoint Topo() { return Cota().FirstPoint()->Reference(); }
    IPoint Base() { return Cota().SecondPoint()->Reference(); }

    int MenorY(int caixa) {
        const auto& v = Caixa(caixa)->Vertices();
        return std::min_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.y < b.y; })
            ->y;
    }
};

TEST_F(RigHeightDimension, DefaultFlownRigBeforeThePhysicsTurnsIt) {
    // Box 10 hangs with its hinge at y = 2450; its outline reaches 200 below.
    ASSERT_TRUE(s().SimulacaoAtiva);
    EXPECT_EQ(Topo(), (IPoint{-800, 2250}));
    EXPECT_EQ(Base(), (IPoint{-800, 0}));
    EXPECT_EQ(Cota().Text(), " 2,25m");
}

TEST_F(RigHeightDimension, FollowsTheLowestBoxOnceTheRigHasSettled) {
    ASSERT_GT(Assenta(), 0);
    const int baixo = MenorY(10);
    ASSERT_NE(baixo, 2250); // the rig has turned
    EXPECT_EQ(Topo(), (IPoint{-800, baixo}));
    EXPECT_EQ(Base(), (IPoint{-800, 0}));
}

TEST_F(RigHeightDimension, FollowsTheLastBoxWhenTheCountChanges) {
    c().edtCaixas.SetValue(4);
    ASSERT_GT(Assenta(), 0);
    EXPECT_EQ(Topo(), (IPoint{-800, MenorY(4)}));
}

TEST_F(RigHeightDimension, StaysPutWhileTheDesignIsLoadedOrTheRigBuilt) {
    // The design's trim half a metre lower: the dimension takes it up only
    // once nothing is being loaded or built.
    s().AlturaRigMm -= 500;
    for (bool* flag : {&s().Carregando, &s().CriandoRig}) {
        *flag = true;
        f().venue.AtualizaCotas();
        *flag = false;
        EXPECT_EQ(Topo(), (IPoint{-800, 2250}));
    }
    f().venue.AtualizaCotas();
    EXPECT_EQ(Topo(), (IPoint{-800, 1750}));
    EXPECT_EQ(Cota().Text(), " 1,75m");
}

// Standing on the floor, the stack grows from y = 0: one subwoofer of 540,
// then boxes 213 apart, box k's hinge 93 above its slot and its outline
// reaching 200 above the hinge.
struct CasoEmpilhado {
    const char* nome;
    int subs;
    int caixas;
    int topo;
    const char* texto;
};

void PrintTo(const CasoEmpilhado& k, std::ostream* os) {
    *os << k.nome;
}

class StackedRigHeightDimension : public RigHeightDimension,
                                  public ::testing::WithParamInterface<CasoEmpilhado> {};

TEST_P(StackedRigHeightDimension, ReadsTheTopOfTheHighestBox) {
    const CasoEmpilhado& k = GetParam();
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    if (k.subs != c().edtSubs.Value()) c().edtSubs.SetValue(k.subs);
    if (k.caixas != c().edtCaixas.Value()) c().edtCaixas.SetValue(k.caixas);
    ASSERT_EQ(c().edtCaixas.Value(), k.caixas);
    ASSERT_FALSE(s().SimulacaoAtiva);

    EXPECT_EQ(Topo(), (IPoint{-2000, k.topo}));
    EXPECT_EQ(Base(), (IPoint{-2000, 0}));
    EXPECT_EQ(Cota().Text(), k.texto);
}

// A splay edit turns the drawn boxes first and then restarts the physics,
// which for a stack puts the dimension at once: by then the design must
// already hold the new splay, or the dimension would show the stack as it
// stood before the edit.
TEST_F(RigHeightDimension, OnAStackEverySplayEditMovesItToTheTopOfTheBoxesAsDrawn) {
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    ASSERT_FALSE(s().SimulacaoAtiva);
    auto maiorY = [this](int caixa) {
        const auto& v = Caixa(caixa)->Vertices();
        return std::max_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.y < b.y; })
            ->y;
    };
    int antes = Topo().y;
    for (const auto& [caixa, abertura] : {std::pair{3, 8}, {7, 14}, {3, 0}, {10, 6}, {7, 2}}) {
        c().Angulo(caixa).SetValue(abertura);
        ASSERT_EQ(s().AnguloCaixa[caixa], abertura);
        const int topo = maiorY(10);
        ASSERT_NE(topo, antes) << "caixa " << caixa << " a " << abertura;
        EXPECT_EQ(Topo(), (IPoint{-2000, topo})) << "caixa " << caixa << " a " << abertura;
        antes = topo;
    }
}

INSTANTIATE_TEST_SUITE_P(Venue, StackedRigHeightDimension,
                         ::testing::Values(CasoEmpilhado{"Default", 1, 10, 2750, " 2,75m"},
                                           CasoEmpilhado{"FourBoxes", 1, 4, 1472, " 1,47m"},
                                           // Two subwoofers leave room for eight boxes.
                                           CasoEmpilhado{"TwoSubs", 2, 8, 2864, " 2,86m"}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace tavro
