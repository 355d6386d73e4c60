// The set handlers of the plan view: positions along the stage edge, aims,
// the edits and buttons that drive the sliders, the number of sets, and the
// guards while the program loads or the map is shown.

#include "geometry/UTrig.h"
#include "planview/PlanViewFixture.h"

#include <ostream>

namespace tavro {
namespace {

using test::PlanViewFixture;

// --------------------------------------------------------------- positions

struct CasoPosicao {
    const char* nome;
    const char* larguraIni;
    const char* larguraFin;
    int conjuntos;
    const char* posicao1; // typed into the position edits; empty: centred
    const char* posicao2;
    int y1, y2; // where the centres of the symbols end
};

void PrintTo(const CasoPosicao& c, std::ostream* os) {
    *os << c.nome;
}

class Posicao : public PlanViewFixture, public ::testing::WithParamInterface<CasoPosicao> {};

TEST_P(Posicao, TheSymbolsStandWhereTheirPositionsSayAlongTheStageEdge) {
    const CasoPosicao& k = GetParam();
    Digita(c().edtLargIniAmb1, k.larguraIni);
    Digita(c().edtLargFinAmb1, k.larguraFin);
    c().sldQtdTAVRO.SetValue(k.conjuntos);
    VaiParaPlanta();
    if (*k.posicao1) Digita(*Set(1).edtPosicao, k.posicao1);
    if (*k.posicao2) Digita(*Set(2).edtPosicao, k.posicao2);
    EXPECT_EQ(Centro(1), (IPoint{-280, k.y1}));
    if (k.conjuntos == 2) {
        EXPECT_EQ(Centro(2), (IPoint{-280, k.y2}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Planta, Posicao,
    ::testing::Values(CasoPosicao{"UmCentrado", "10", "10", 1, "", "", 5000, 0},
                      CasoPosicao{"DoisCentrados", "10", "10", 2, "", "", 2500, 7500},
                      // The start edge begins 5 m up the wider far end.
                      CasoPosicao{"DoisNaZonaQueAbre", "10", "20", 2, "1", "1", 6000, 14000},
                      CasoPosicao{"DoisNaZonaQueFecha", "20", "10", 2, "1", "1", 1000, 19000},
                      CasoPosicao{"UmNoAlto", "10", "10", 1, "9,5", "", 9500, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PlanViewFixture, OneCentredSetStandsMidEdgeWithLinesFiftyDegreesEitherWay) {
    VaiParaPlanta();
    EXPECT_EQ(Set(1).sldPosicao->Value(), 5000);
    EXPECT_EQ(Set(1).edtPosicao->Text(), "5,00");
    EXPECT_EQ(Simbolo(1)->Vertices(), SimboloEm({-280, 5000}));
    // From the centre, mirrored about the aim, each ending on a side wall of
    // the 10 x 15 m zone where the 50 degree line meets it.
    for (int i : {1, 2}) {
        ASSERT_NE(Linha(i), nullptr);
        EXPECT_EQ(Linha(i)->Start(), (IPoint{-280, 5000}));
    }
    const double x = -280 + 5000 / std::tan(50 * 3.14159265358979 / 180);
    EXPECT_NEAR(Linha(1)->EndX(), x, 1);
    EXPECT_EQ(Linha(1)->EndY(), 10000);
    EXPECT_NEAR(Linha(2)->EndX(), x, 1);
    EXPECT_EQ(Linha(2)->EndY(), 0);
    EXPECT_NEAR(Direcao(Linha(1)->Start(), Linha(1)->End()), 50, 0.01);
    EXPECT_NEAR(Direcao(Linha(2)->Start(), Linha(2)->End()), -50, 0.01);
}

TEST_F(PlanViewFixture, APositionEditCommitsWholeDecimetresWithinTheSlidersRange) {
    VaiParaPlanta();
    NumericEdit& e = *Set(1).edtPosicao;
    Slider& sld = *Set(1).sldPosicao;

    Digita(e, "2,53");
    EXPECT_EQ(e.Text(), "2,50");
    EXPECT_EQ(sld.Value(), 2500);
    EXPECT_EQ(Centro(1), (IPoint{-280, 2500}));

    Digita(e, "0,3");
    EXPECT_EQ(sld.Value(), 420);
    EXPECT_EQ(e.Text(), "0,42");
    EXPECT_EQ(Centro(1), (IPoint{-280, 420}));
    // Again, with the slider already at its minimum: the edit still shows
    // where the set stands, not what was typed.
    Digita(e, "0,1");
    EXPECT_EQ(sld.Value(), 420);
    EXPECT_EQ(e.Text(), "0,42");
    EXPECT_DOUBLE_EQ(e.Value(), 0.42);

    // At the top: 9,58 rounds to 9,6, beyond the maximum of 9580.
    Digita(e, "12");
    EXPECT_EQ(sld.Value(), 9580);
    EXPECT_EQ(e.Text(), "9,58");
    Digita(e, "9,58");
    EXPECT_EQ(sld.Value(), 9580);
    EXPECT_EQ(e.Text(), "9,58");
}

TEST_F(PlanViewFixture, CentreButtonsAndTheirLabelsCentreEachSetInItsShare) {
    c().sldQtdTAVRO.SetValue(2);
    Set(1).sldPosicao->SetValue(700);
    Set(2).sldPosicao->SetValue(900);
    Set(1).btnCentralizar->Click();
    EXPECT_EQ(Set(1).sldPosicao->Value(), 2500);
    Set(2).lblCentralizar->Click();
    EXPECT_EQ(Set(2).sldPosicao->Value(), 2500);
    EXPECT_EQ(Centro(2), (IPoint{-280, 7500}));

    Set(1).sldPosicao->SetValue(700);
    Set(1).lblCentralizar->Click();
    EXPECT_EQ(Set(1).sldPosicao->Value(), 2500);
    Set(2).sldPosicao->SetValue(700);
    Set(2).btnCentralizar->Click();
    EXPECT_EQ(Set(2).sldPosicao->Value(), 2500);

    // One set uses the whole start edge.
    c().sldQtdTAVRO.SetValue(1);
    Set(1).sldPosicao->SetValue(700);
    Set(1).btnCentralizar->Click();
    EXPECT_EQ(Set(1).sldPosicao->Value(), 5000);
}

// ------------------------------------------------------------------- angles

TEST_F(PlanViewFixture, Angle30TurnsTheSymbolAboutItsCentreAndZeroTurnsItBack) {
    VaiParaPlanta();
    const std::vector<IPoint> reto = Simbolo(1)->Vertices();
    Set(1).sldAngulo->SetValue(30);
    EXPECT_EQ(Set(1).edtAngulo->Text(), "30");
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 30);
    EXPECT_EQ(Centro(1), (IPoint{-280, 5000}));
    EXPECT_EQ(Simbolo(1)->Vertex(1), (IPoint{-38, 5140}));
    EXPECT_NEAR(Direcao(Linha(1)->Start(), Linha(1)->End()), 80, 0.2);
    EXPECT_NEAR(Direcao(Linha(2)->Start(), Linha(2)->End()), -20, 0.2);

    // From 30 straight to -10: the old turn is taken back first.
    Set(1).sldAngulo->SetValue(-10);
    EXPECT_NEAR(Direcao(Simbolo(1)->Vertex(0), Simbolo(1)->Vertex(1)), -10, 0.2);

    Set(1).btnResetAngulo->Click();
    EXPECT_EQ(Set(1).sldAngulo->Value(), 0);
    EXPECT_EQ(Set(1).edtAngulo->Text(), "0");
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 0);
    // Back where it was, give or take the whole-millimetre rounding of the turns.
    const std::vector<IPoint>& agora = Simbolo(1)->Vertices();
    ASSERT_EQ(agora.size(), reto.size());
    EXPECT_EQ(agora[0], reto[0]);
    for (std::size_t i = 1; i < reto.size(); ++i) {
        EXPECT_LE(std::abs(agora[i].x - reto[i].x), 1) << i;
        EXPECT_LE(std::abs(agora[i].y - reto[i].y), 1) << i;
    }
    EXPECT_NEAR(Direcao(Linha(1)->Start(), Linha(1)->End()), 50, 0.2);
}

TEST_F(PlanViewFixture, TheSecondSetTurnsOnItsOwnAndItsLabelResetsIt) {
    c().sldQtdTAVRO.SetValue(2);
    const std::vector<IPoint> set1 = Simbolo(1)->Vertices();
    const IPoint fim1 = Linha(1)->End();
    Set(2).sldAngulo->SetValue(-25);
    EXPECT_EQ(s().AnguloAnteriorTAVRO2, -25);
    EXPECT_NEAR(Direcao(Linha(3)->Start(), Linha(3)->End()), 25, 0.2);
    EXPECT_NEAR(Direcao(Linha(4)->Start(), Linha(4)->End()), -75, 0.2);
    EXPECT_EQ(Simbolo(1)->Vertices(), set1);
    EXPECT_EQ(Linha(1)->End(), fim1);
    Set(2).lblResetAngulo->Click();
    EXPECT_EQ(Set(2).sldAngulo->Value(), 0);
    EXPECT_NEAR(Direcao(Linha(3)->Start(), Linha(3)->End()), 50, 0.2);
}

TEST_F(PlanViewFixture, AnAngleEditTruncatesAndAlwaysEndsShowingTheSlider) {
    VaiParaPlanta();
    NumericEdit& e = *Set(1).edtAngulo;
    Digita(e, "30,7");
    EXPECT_EQ(Set(1).sldAngulo->Value(), 30);
    EXPECT_EQ(e.Text(), "30");
    // The slider is already at 30: its handler stays silent, the edit still
    // drops the fraction it would otherwise show rounded up.
    Digita(e, "30,9");
    EXPECT_EQ(Set(1).sldAngulo->Value(), 30);
    EXPECT_EQ(e.Text(), "30");
    EXPECT_EQ(e.Value(), 30);
    Digita(e, "-60");
    EXPECT_EQ(Set(1).sldAngulo->Value(), -45);
    EXPECT_EQ(e.Text(), "-45");
}

// --------------------------------------------------------- number of sets

TEST_F(PlanViewFixture, FromTwoSetsToOneHidesGroupTwoAndRecentresSetOne) {
    VaiParaPlanta();
    c().sldQtdTAVRO.SetValue(2);
    EXPECT_TRUE(Set(2).gbTAVRO->Visible());
    EXPECT_TRUE(c().TAVRODivider2.Visible());
    EXPECT_EQ(Set(1).gbTAVRO->Caption(), "TAVRO 1 (RIGHT)");
    ASSERT_NE(Simbolo(2), nullptr);
    Set(1).sldPosicao->SetValue(1000);
    Set(1).sldAngulo->SetValue(15);

    c().sldQtdTAVRO.SetValue(1);
    EXPECT_FALSE(Set(2).gbTAVRO->Visible());
    EXPECT_FALSE(c().TAVRODivider2.Visible());
    EXPECT_EQ(Set(1).gbTAVRO->Caption(), "TAVRO 1 (MONO)");
    EXPECT_EQ(Simbolo(2), nullptr);
    EXPECT_EQ(Set(1).sldPosicao->Max(), 9580);
    EXPECT_EQ(Set(1).sldPosicao->Value(), 5000);
    EXPECT_EQ(Centro(1), (IPoint{-280, 5000}));
    // The aim is kept.
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 15);
    EXPECT_NEAR(Direcao(Simbolo(1)->Vertex(0), Simbolo(1)->Vertex(1)), 15, 0.2);
}

// ------------------------------------------------------------------ guards

TEST_F(PlanViewFixture, NothingMovesWhileTheProgramLoadsTheControls) {
    VaiParaPlanta();
    auto retrato = [&] {
        std::vector<IPoint> v = Simbolo(1)->Vertices();
        for (int i : {1, 2}) {
            v.push_back(Linha(i)->Start());
            v.push_back(Linha(i)->End());
        }
        return v;
    };
    const auto antes = retrato();
    int mapas = 0;
    f().ApagaEscala = [&] { ++mapas; };
    s().EscalaVisivel = true;

    s().Carregando = true;
    Set(1).sldAngulo->SetValue(20);
    Set(1).sldPosicao->SetValue(1200);
    Set(2).sldPosicao->SetValue(1200);
    c().sldQtdTAVRO.SetValue(2);
    // A wider zone would end the lines elsewhere, were they redrawn now.
    c().edtLargFinAmb1.SetValue(30);
    f().conjuntos.AtualizaLinhasTAVRO(0);
    s().Carregando = false;

    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(Simbolo(2), nullptr);
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 0);
    EXPECT_EQ(mapas, 0);
    // The edits were not touched either: they still show the drawn values.
    EXPECT_EQ(Set(1).edtAngulo->Text(), "0");
    EXPECT_EQ(Set(1).edtPosicao->Text(), "5,00");
}

// A map that is not kept up to date; one that is stays through the edit and
// is drawn again (tests/venue/MapaAtualizadoTest.cpp).
TEST_F(PlanViewFixture, EverySetEditTakesAShownMapOffFirst) {
    f().mapa.SetManterAtualizado(false);
    VaiParaPlanta();
    c().sldQtdTAVRO.SetValue(2);
    int mapas = 0;
    f().ApagaEscala = [&] {
        ++mapas;
        s().EscalaVisivel = false;
    };
    const std::function<void()> edicoes[] = {
        [&] { Set(1).sldAngulo->SetValue(10); },   [&] { Set(2).sldAngulo->SetValue(10); },
        [&] { Set(1).sldPosicao->SetValue(800); }, [&] { Set(2).sldPosicao->SetValue(800); },
        [&] { c().sldQtdTAVRO.SetValue(1); },
    };
    for (const auto& edita : edicoes) {
        s().EscalaVisivel = true;
        const int antes = mapas;
        edita();
        EXPECT_EQ(mapas, antes + 1);
    }
}

TEST_F(PlanViewFixture, APageChangeTakesTheMapOffTheOldPageBeforeTheRebuild) {
    VaiParaPlanta();
    const ObjectId simboloAntigo = Simbolo(1)->Id();
    int paginaNoApagar = -1;
    bool simboloAindaLa = false;
    f().ApagaEscala = [&] {
        paginaNoApagar = f().bsRibbon1.ActivePage();
        simboloAindaLa = plan().Find(simboloAntigo) != nullptr;
        s().EscalaVisivel = false;
    };
    s().EscalaVisivel = true;
    f().bsRibbon1.SetActivePage(0);
    EXPECT_EQ(paginaNoApagar, 1);
    EXPECT_TRUE(simboloAindaLa);
    // Then the plan view was built anew.
    ASSERT_NE(Simbolo(1), nullptr);
    EXPECT_NE(Simbolo(1)->Id(), simboloAntigo);
    EXPECT_FALSE(s().EscalaVisivel);
}

// ------------------------------------------------------- loaded positions

TEST_F(PlanViewFixture, AProjectInAWiderZoneKeepsItsSetPositionsAndAngles) {
    // The plan view was last built for the default 10 m zone.
    VaiParaPlanta();
    f().bsRibbon1.SetActivePage(0);
    TProjeto p = f().ProjetoPadrao;
    p.LargIniAmb1 = 30.0;
    p.LargFinAmb1 = 30.0;
    p.QtdTAVRO = 2;
    p.AnguloTAVRO1 = 20;
    p.PosicaoTAVRO1 = 12.0;
    p.AnguloTAVRO2 = -10;
    p.PosicaoTAVRO2 = 11.5;
    f().Aplica(p, MotivoAplicacao::Abertura);

    f().bsRibbon1.SetActivePage(1);
    EXPECT_EQ(Set(1).sldPosicao->Value(), 12000);
    EXPECT_EQ(Set(1).edtPosicao->Text(), "12,00");
    EXPECT_EQ(Centro(1), (IPoint{-280, 12000}));
    EXPECT_EQ(Set(2).sldPosicao->Value(), 11500);
    EXPECT_EQ(Centro(2), (IPoint{-280, 30000 - 11500}));
    EXPECT_NEAR(Direcao(Simbolo(1)->Vertex(0), Simbolo(1)->Vertex(1)), 20, 0.2);
    EXPECT_NEAR(Direcao(Simbolo(2)->Vertex(0), Simbolo(2)->Vertex(1)), -10, 0.2);
}

} // namespace
} // namespace tavro
