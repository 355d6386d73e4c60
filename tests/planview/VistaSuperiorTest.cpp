// The rebuild of the plan view: zone outline, anchors and width labels,
// position-slider ranges, the set symbols with their angles, the labels
// switch, and what the start-up and the page change leave on the canvas.

#include "planview/PlanViewFixture.h"

#include <ostream>

namespace tavro {
namespace {

using test::PlanViewFixture;

// ------------------------------------------------------ outline and labels

struct CasoContorno {
    // Printed by PrintTo and used by the instantiation as the generated test name, so each must be
    // unique and made only of letters, digits and underscores.
    const char* nome;
    // Typed through the edit with a comma as decimal separator, so the edit's own parsing is part
    // of what is checked.
    const char* larguraIni; // as typed
    const char* larguraFin;
    // Set straight on the length slider in millimetres and also taken as the x of the far edge.
    int comprimentoMm;
    // Expected outline in drawn order: start top, far top, far bottom, start bottom. The narrower
    // end is centred on the wider one, e.g. 10 to 20 m puts the start edge from 5000 to 15000.
    IPoint p0, p1, p2, p3;
    // The cases follow one pattern: start label at x -5250, y = top + top/2 + 1250 (10 m gives
    // 16250); far label at x = 2 × length + 1500, y = top/2 - 750.
    IPoint rotuloIni, rotuloFin; // top-left corners of the width labels
    const char* textoIni;
    const char* textoFin;
};

// Prints only the name in failure messages, in place of the raw bytes of the struct.
void PrintTo(const CasoContorno& c, std::ostream* os) {
    *os << c.nome;
}

class ContornoDaZona : public PlanViewFixture,
                       public ::testing::WithParamInterface<CasoContorno> {};

TEST_P(ContornoDaZona, OutlineAnchorsAndWidthLabels) {
    const CasoContorno& k = GetParam();
    // Digita types and then leaves the edit, so the value is committed as a user's exit commits
    // it.
    Digita(c().edtLargIniAmb1, k.larguraIni);
    Digita(c().edtLargFinAmb1, k.larguraFin);
    // The length goes in as millimetres here, bypassing the metre conversion that Zona does.
    c().sldCompAmb(1).SetValue(k.comprimentoMm);
    VaiParaPlanta();

    EXPECT_EQ(Contorno(), (std::vector<IPoint>{k.p0, k.p1, k.p2, k.p3}));
    // The higher of the two top corners is the top of the whole outline, which the start-side
    // anchor sits 1000 above.
    const int m = std::max(k.p0.y, k.p1.y);
    const int l = k.comprimentoMm;
    ASSERT_NE(FindPolygon(plan(), "singlepoint_2"), nullptr);
    ASSERT_NE(FindPolygon(plan(), "singlepoint_3"), nullptr);
    // The start anchor stands 2200 behind the stage edge and 1000 over the top; the far anchor
    // stands 1000 past the far edge and 1000 under the base.
    EXPECT_EQ(FindPolygon(plan(), "singlepoint_2")->Reference(), (IPoint{-2200, m + 1000}));
    EXPECT_EQ(FindPolygon(plan(), "singlepoint_3")->Reference(), (IPoint{l + 1000, -1000}));

    // The two prefixes differ, so each lookup can only find its own label.
    TextObject* ini = Rotulo("Largura inicial: ");
    TextObject* fin = Rotulo("Largura final: ");
    ASSERT_NE(ini, nullptr);
    ASSERT_NE(fin, nullptr);
    // The width is echoed as typed, comma and all: "10" gives "10m" and "12,503" gives "12,503m".
    EXPECT_EQ(ini->Text(), k.textoIni);
    EXPECT_EQ(fin->Text(), k.textoFin);
    EXPECT_EQ(ini->Reference(), k.rotuloIni);
    EXPECT_EQ(fin->Reference(), k.rotuloFin);
    // Each hangs from its anchor, and only these two are labels of the view.
    EXPECT_EQ(ini->Master(), FindPolygon(plan(), "singlepoint_2"));
    EXPECT_EQ(fin->Master(), FindPolygon(plan(), "singlepoint_3"));
    // Class and font are checked on the start label only.
    EXPECT_EQ(ini->ClassName(), "TTextWbrkObj");
    EXPECT_EQ(ini->Style().font.family, "Lucida Console");
    EXPECT_EQ(ini->Style().font.height, 400);
    EXPECT_EQ(ini->Style().font.color, (Rgb{0, 128, 255}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Planta, ContornoDaZona,
    ::testing::Values(
        CasoContorno{"Iguais10x15", "10", "10", 15000,
                     {0, 10000}, {15000, 10000}, {15000, 0}, {0, 0},
                     {-5250, 16250}, {31500, 4250},
                     "Largura inicial: 10m", "Largura final: 10m"},
        CasoContorno{"Abre10Para20", "10", "20", 15000,
                     {0, 15000}, {15000, 20000}, {15000, 0}, {0, 5000},
                     {-5250, 31250}, {31500, 9250},
                     "Largura inicial: 10m", "Largura final: 20m"},
        CasoContorno{"Fecha20Para10", "20", "10", 15000,
                     {0, 20000}, {15000, 15000}, {15000, 5000}, {0, 0},
                     {-5250, 31250}, {31500, 9250},
                     "Largura inicial: 20m", "Largura final: 10m"},
        // 3 mm apart: the 1,5 mm of each side rounds up to the even 2.
        CasoContorno{"DiferencaImparSobe", "12,5", "12,503", 20000,
                     {0, 12502}, {20000, 12503}, {20000, 0}, {0, 2},
                     {-5250, 12503 + 6251 + 1250}, {41500, 6251 - 750},
                     "Largura inicial: 12,5m", "Largura final: 12,503m"},
        // 5 mm apart: 2,5 mm rounds down to the even 2, not up to 3.
        CasoContorno{"DiferencaImparDesce", "10,005", "10", 15000,
                     {0, 10005}, {15000, 10002}, {15000, 2}, {0, 0},
                     {-5250, 10005 + 5002 + 1250}, {31500, 5002 - 750},
                     "Largura inicial: 10,005m", "Largura final: 10m"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST_F(PlanViewFixture, StartUpBuildsThePlanViewWithTheStyledObjects) {
    // FormCreate ends with the plan view built from the default design.
    PolygonObject* simbolo = Simbolo(1);
    ASSERT_NE(simbolo, nullptr);
    // The default design has a single set, so there is no second symbol.
    EXPECT_EQ(Simbolo(2), nullptr);
    EXPECT_EQ(simbolo->Style().pen, (Pen{Rgb{128, 0, 128}, 8, PenStyle::Solid}));
    // 280 mm behind the stage edge, at half of the default 10 m width.
    EXPECT_EQ(Centro(1), (IPoint{-280, 5000}));
    // The loop visits every object once; rulers are only counted, lines are counted and have their
    // style checked.
    int reguas = 0, linhas = 0;
    plan().ForEach([&](const DrawObject& o) {
        reguas += o.Kind() == ObjectKind::Ruler;
        if (o.Kind() != ObjectKind::Line) return;
        ++linhas;
        EXPECT_EQ(o.Style().pen, (Pen{Rgb{100, 100, 100}, 2, PenStyle::Solid}));
        EXPECT_FALSE(o.Style().options.pickable);
    });
    EXPECT_EQ(reguas, 2);
    // Two lines: the pair of coverage lines of the one default set.
    EXPECT_EQ(linhas, 2);
    // Asserted first, so that the style loop below cannot pass by finding no polyline at all.
    ASSERT_EQ(Contorno().size(), 4u);
    plan().ForEach([&](const DrawObject& o) {
        if (o.Kind() == ObjectKind::Polyline) {
            EXPECT_EQ(o.Style().pen, (Pen{Rgb{252, 118, 41}, 100, PenStyle::Solid}));
        }
    });
}

// ----------------------------------------------------------- slider ranges

struct CasoFaixa {
    const char* larguraIni;
    int conjuntos;
    int max1, max2;
};

class FaixaDasPosicoes : public PlanViewFixture, public ::testing::WithParamInterface<CasoFaixa> {};

// Every slider's minimum is 420 and its maximum is its share of the start width minus 420: 10 m
// with two sets gives 5000 - 420 = 4580, and 25,5 m with one set gives 25080.
TEST_P(FaixaDasPosicoes, PositionSlidersLeaveRoomAtTheCornersAndTheMiddle) {
    const CasoFaixa& k = GetParam();
    Digita(c().edtLargIniAmb1, k.larguraIni);
    c().sldQtdTAVRO.SetValue(k.conjuntos);
    VaiParaPlanta();
    EXPECT_EQ(Set(1).sldPosicao->Min(), 420);
    EXPECT_EQ(Set(1).sldPosicao->Max(), k.max1);
    // The second set's group, its divider and its symbol appear only with two sets.
    EXPECT_EQ(Set(2).gbTAVRO->Visible(), k.conjuntos == 2);
    EXPECT_EQ(c().TAVRODivider2.Visible(), k.conjuntos == 2);
    EXPECT_EQ(Simbolo(2) != nullptr, k.conjuntos == 2);
    if (k.conjuntos == 2) {
        EXPECT_EQ(Set(2).sldPosicao->Min(), 420);
        EXPECT_EQ(Set(2).sldPosicao->Max(), k.max2);
    }
}

INSTANTIATE_TEST_SUITE_P(Planta, FaixaDasPosicoes,
                         ::testing::Values(CasoFaixa{"10", 1, 9580, 0},
                                           CasoFaixa{"10", 2, 4580, 4580},
                                           CasoFaixa{"25,5", 1, 25080, 0},
                                           CasoFaixa{"25,5", 2, 12330, 12330}));

// --------------------------------------------------------- set placement

TEST_F(PlanViewFixture, ARebuildKeepsPositionsAndAnglesUnlessTheSetIsMarkedForCentring) {
    VaiParaPlanta();
    Set(1).sldPosicao->SetValue(3000);
    Set(1).sldAngulo->SetValue(20);
    // A snapshot of the symbol and of both line ends, to be compared after the repeat rebuild.
    const std::vector<IPoint> simbolo = Simbolo(1)->Vertices();
    const IPoint l1 = Linha(1)->End(), l2 = Linha(2)->End();

    VaiParaPlanta(); // rebuilt twice: the same view
    EXPECT_EQ(Simbolo(1)->Vertices(), simbolo);
    EXPECT_EQ(Linha(1)->End(), l1);
    EXPECT_EQ(Linha(2)->End(), l2);
    // Still 20 after the second rebuild, and the vertices are unchanged, so the set was not turned
    // a second time.
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 20);

    // A width edit marks the sets; the next rebuild centres them and keeps the aim.
    c().edtLargFinAmb1.SetValue(12);
    VaiParaPlanta();
    // Widths 10 and 12 put the start edge from 1000 to 11000; position 5000 is its middle, which
    // gives the centre y of 6000 below.
    EXPECT_EQ(Set(1).sldPosicao->Value(), 5000);
    // The position is shown in metres with two decimals and a comma.
    EXPECT_EQ(Set(1).edtPosicao->Text(), "5,00");
    EXPECT_EQ(Centro(1), (IPoint{-280, 6000}));
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 20);
}

TEST_F(PlanViewFixture, ASymbolIsTurnedOnceByItsAngleAboutItsCentre) {
    Set(1).sldAngulo->SetValue(30);
    // The previous angle is set far from the slider's, so a turn by the difference (120) would
    // give different vertices from a turn by 30.
    s().AnguloAnteriorTAVRO1 = -90;
    Reconstroi();
    // Turned about its centre, which still stands at the middle of the edge.
    EXPECT_EQ(Centro(1), (IPoint{-280, 5000}));
    // The 280 mm spoke at 30 degrees: 280·cos30 ≈ 242 and 280·sin30 = 140, both rounded to whole
    // millimetres.
    EXPECT_EQ(Simbolo(1)->Vertex(1), (IPoint{-280 + 242, 5000 + 140}));
    EXPECT_EQ(s().AnguloAnteriorTAVRO1, 30);

    Set(1).sldAngulo->SetValue(0);
    // With slider and previous angle both at 0, the symbol must be the untouched template outline,
    // only moved to the centre.
    s().AnguloAnteriorTAVRO1 = 0;
    Reconstroi();
    EXPECT_EQ(Simbolo(1)->Vertices(), SimboloEm({-280, 5000}));
}

TEST_F(PlanViewFixture, TheLabelsFollowTheSwitchThroughARebuild) {
    // Off after start-up: both labels exist but stay hidden.
    ASSERT_FALSE(s().LegendasVisiveis);
    VaiParaPlanta();
    for (const char* r : {"Largura inicial: ", "Largura final: "}) {
        ASSERT_NE(Rotulo(r), nullptr) << r;
        EXPECT_FALSE(Rotulo(r)->Visible()) << r;
    }
    // Button 1 of the ribbon turns the switch on; the labels are read after a rebuild, so they
    // keep the switch through it.
    f().bsRibbon1.Button(1).Click();
    VaiParaPlanta();
    for (const char* r : {"Largura inicial: ", "Largura final: "})
        EXPECT_TRUE(Rotulo(r)->Visible()) << r;
}

TEST_F(PlanViewFixture, TheRebuildFitsThePlanViewWhenItIsInFront) {
    VaiParaPlanta();
    Drawbox& canvas = f().cd.cdDrawbox2;
    // Zoom is set to 0.5 first, so that the refit shows as a zoom below it.
    canvas.SetZoomFactor(0.5);
    Reconstroi();
    // The fit shows the whole outline (and the anchors) inside the viewport.
    const auto [lo, hi] = canvas.VisibleWorld();
    for (const IPoint& p : Contorno()) {
        EXPECT_GE(p.x, lo.x);
        EXPECT_LE(p.x, hi.x);
        EXPECT_GE(p.y, lo.y);
        EXPECT_LE(p.y, hi.y);
    }
    EXPECT_LT(canvas.ZoomFactor(), 0.5);
}

TEST_F(PlanViewFixture, WithOneSetTheSecondLineSlotsReferToNothing) {
    // Two sets first, so that slots 3 and 4 are filled before the count drops back and has to
    // empty them.
    c().sldQtdTAVRO.SetValue(2);
    ASSERT_NE(Linha(4), nullptr);
    c().sldQtdTAVRO.SetValue(1);
    EXPECT_NE(Linha(1), nullptr);
    EXPECT_NE(Linha(2), nullptr);
    EXPECT_EQ(Linha(3), nullptr);
    EXPECT_EQ(Linha(4), nullptr);
    // Updating "both" sets with one set touches nothing that is gone.
    f().conjuntos.AtualizaLinhasTAVRO(0);
    f().conjuntos.AtualizaLinhasTAVRO(2);
}

// ----------------------------------------------------- page and panel

TEST_F(PlanViewFixture, ChangingTheSetCountRebuildsAsAPageChangeDoes) {
    VaiParaPlanta();
    // Counters of the test platform, read before the change so that only its effect is measured.
    const int salvos = platform.cursorSaves;
    const int restaurados = platform.cursorRestores;
    const int processados = platform.processed;
    const ObjectId simbolo = Simbolo(1)->Id();
    c().sldQtdTAVRO.SetValue(2);
    // The pointer is put back where it was and pending input gets through.
    EXPECT_EQ(platform.cursorSaves, salvos + 1);
    EXPECT_EQ(platform.cursorRestores, restaurados + 1);
    EXPECT_GT(platform.processed, processados);
    // The rebuild replaces the symbol rather than moving it: the old id no longer resolves.
    EXPECT_EQ(plan().Find(simbolo), nullptr);
    EXPECT_NE(Simbolo(2), nullptr);
}

TEST_F(PlanViewFixture, RollingThePlanPanelTakesTheMapOffAndRefitsThePlanView) {
    VaiParaPlanta();
    Drawbox& canvas = f().cd.cdDrawbox2;
    int mapas = 0;
    // The hook counts its calls and clears EscalaVisivel, which the assertions below read.
    f().ApagaEscala = [&] {
        ++mapas;
        s().EscalaVisivel = false;
    };
    RollPanel& painel = f().pnVistaSuperior;
    // Rolling up and rolling back down each take the map off and refit, both from zoom 0.5.
    for (bool recolhido : {true, false}) {
        canvas.SetZoomFactor(0.5);
        s().EscalaVisivel = true;
        painel.OnDblClick(painel);
        EXPECT_EQ(painel.RolledUp(), recolhido);
        EXPECT_FALSE(s().EscalaVisivel);
        EXPECT_LT(canvas.ZoomFactor(), 0.5);
    }
    // One removal of the map for each of the two double-clicks.
    EXPECT_EQ(mapas, 2);
}

} // namespace
} // namespace tavro
