// Zoom commands of both canvases, the automatic fit's anchors and the
// window's key handler.

#include "view/Zoom.h"

#include "drawing/DrawingComponents.h"

#include "support/FormFixture.h"

#include <cmath>
#include <ostream>
#include <set>

namespace tavro {

namespace {

class ZoomTest : public test::FormFixture {
protected:
    Drawbox& Lateral() { return f().cd.cdDrawbox1; }
    Drawbox& Superior() { return f().cd.cdDrawbox2; }
    Drawbox& Ativo() { return f().zoom.CanvasAtivo(); }
    IPoint Ancora(int n) { return RefPoligono("singlepoint_" + std::to_string(n)); }
    IPoint RefPoligono(const std::string& nome) {
        PolygonObject* p = Poligono(nome);
        EXPECT_NE(p, nullptr) << nome;
        return p ? p->Reference() : IPoint{};
    }
    void Tecla(int key, bool ctrl, bool alt = false) { f().teclado.FormKeyDown(key, ctrl, alt); }
};

class PorPagina : public ZoomTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ZoomTest::SetUp();
        f().bsRibbon1.SetActivePage(GetParam());
    }
};

TEST_P(PorPagina, BelowOneToAHundredZoomingGoesOnInStepsOfAQuarterToTheFarthestView) {
    Ativo().SetZoomFactor(0.012);
    f().zoom.ZoomMenos();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.007, 1e-12);
    // Taking 0.005 off again would leave nothing: the step becomes a factor.
    f().zoom.ZoomMenos();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.0056, 1e-12);
    f().zoom.ZoomMais();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.007, 1e-12);

    Ativo().SetZoomFactor(0.01);
    f().zoom.ZoomMenos();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.008, 1e-12);
    // From 1:100 in, the steps are 0.005 again.
    Ativo().SetZoomFactor(0.01);
    f().zoom.ZoomMais();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.015, 1e-12);

    for (int i = 0; i < 60; ++i) f().zoom.ZoomMenos();
    EXPECT_DOUBLE_EQ(Ativo().ZoomFactor(), kFatorMaisAfastado);
    EXPECT_EQ(Ativo().ReciprocalScale(), 2000);
}

TEST_P(PorPagina, ZoomingActsOnTheCanvasOfThePageInFrontOnly) {
    Drawbox& outro = GetParam() == 0 ? Superior() : Lateral();
    outro.SetZoomFactor(0.02);
    Ativo().SetZoomFactor(0.05);
    f().bsRibbon1.Button(12).Click();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.055, 1e-12);
    f().bsRibbon1.Button(11).Click();
    f().bsRibbon1.Button(11).Click();
    EXPECT_NEAR(Ativo().ZoomFactor(), 0.045, 1e-12);
    EXPECT_EQ(outro.ZoomFactor(), 0.02);
}

TEST_P(PorPagina, ZoomToAreaArmsTheRubberBandToolOfTheCanvasInFront) {
    f().bsRibbon1.Button(10).Click();
    EXPECT_EQ(platform.zoomTools, std::vector<int>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Paginas, PorPagina, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Superior" : "Lateral"; });

TEST_P(PorPagina, NeitherViewZoomsInPast01) {
    Ativo().SetZoomFactor(0.098);
    f().zoom.ZoomMais();
    EXPECT_DOUBLE_EQ(Ativo().ZoomFactor(), 0.1);
    f().zoom.ZoomMais();
    EXPECT_DOUBLE_EQ(Ativo().ZoomFactor(), 0.1);
    EXPECT_EQ(Ativo().ReciprocalScale(), 10);
    // Nor past the farthest view by any other way of zooming.
    Ativo().SetZoomFactor(1e-6);
    EXPECT_DOUBLE_EQ(Ativo().ZoomFactor(), kFatorMaisAfastado);
    Ativo().ZoomToRect({0, 0, 1, 1});
    EXPECT_DOUBLE_EQ(Ativo().ZoomFactor(), 0.1);
}

TEST_F(ZoomTest, TheLargestVenueFittedCanStillBeZoomedOutToTwiceItsView) {
    // 65 m long, the rig at 15 m, zones 2 and 3 raised as high as they go.
    c().edtAlturaRig.SetValue(15.0);
    c().edtAlturaRig.UserExit();
    c().sldCompAmb(1).SetValue(65000);
    c().sldCompAmb(1).UserRelease();
    c().gbAmbAtivo(2).SetChecked(true);
    c().gbAmbAtivo(3).SetChecked(true);
    for (int k : {2, 3}) {
        c().edtAltFinAmb(k).SetValue(15.0);
        c().edtAltFinAmb(k).UserExit();
    }
    for (int pagina : {0, 1}) {
        SCOPED_TRACE(pagina ? "plan" : "side");
        f().bsRibbon1.SetActivePage(pagina);
        Tecla(tecla::k0, true);
        const double ajustado = Ativo().ZoomFactor();
        ASSERT_GT(ajustado, kFatorMaisAfastado);
        Tecla(tecla::kMenos, true);
        EXPECT_LT(Ativo().ZoomFactor(), ajustado);
        for (int i = 0; i < 60; ++i) f().bsRibbon1.Button(11).Click();
        EXPECT_LE(Ativo().ZoomFactor(), ajustado / 2);
    }
}

// ------------------------------------------------------------ the fit

TEST_F(ZoomTest, TheFitFramesTheRigHeightAndTheVenueWithAMarginThatMovesALittle) {
    ASSERT_EQ(s().AlturaRigMm, 5000);
    std::set<int> xs;
    for (int i = 0; i < 60; ++i) {
        f().zoom.ZoomAuto();
        EXPECT_EQ(Ancora(2), (IPoint{-2000, 7000}));
        const IPoint d = Ancora(3);
        EXPECT_EQ(d.y, -1000);
        xs.insert(d.x);
    }
    // 15 m venue + 1 m + 0, 100, ... 400 mm; sixty draws meet more than one offset.
    for (int x : xs)
        EXPECT_TRUE(x >= 16000 && x <= 16400 && x % 100 == 0) << x;
    EXPECT_GT(xs.size(), 1u);
}

TEST_F(ZoomTest, ARaisedZoneAboveTheRigsMarginRaisesTheTopAnchor) {
    // The venue through its slider: 20 m.
    c().sldCompAmb(1).SetValue(20000);
    c().sldCompAmb(1).UserRelease();
    c().gbAmbAtivo(2).SetChecked(true);
    c().gbAmbAtivo(3).SetChecked(true);
    // Zone 3 ends 6 m up and its listeners 1,2 m above that, higher than the
    // 2 m the fit leaves above the 5 m rig.
    ASSERT_EQ(f().obj.LinhaOuvinte[3]->End().y, 7200);

    f().zoom.ZoomAuto();
    // Read after the fit: the fit changes the view, not the objects.
    EXPECT_EQ(Ancora(2), (IPoint{-2000, 8200}));
    // The zones lie within the venue: the far anchor stays the venue's.
    const IPoint direita = Ancora(3);
    EXPECT_EQ(direita.y, -1000);
    EXPECT_TRUE(direita.x >= 21000 && direita.x <= 21400) << direita.x;
    // Both anchors in view; a fit held by the height meets them to within
    // the rounding of the scale.
    const auto [lo, hi] = Lateral().VisibleWorld();
    EXPECT_LE(lo.x, -2000 + 1e-6);
    EXPECT_GE(hi.x, direita.x - 1e-6);
    EXPECT_LE(lo.y, -1000 + 1e-6);
    EXPECT_GE(hi.y, 8200 - 1e-6);
}

TEST_F(ZoomTest, ZoneTwoAloneRaisesTheFitButAnInactiveZoneThreeDoesNot) {
    // Zone 3 is off: its listeners 7,2 m up count for nothing, and zone 2's
    // at 4,2 m stay under the rig's margin.
    c().gbAmbAtivo(2).SetChecked(true);
    f().zoom.ZoomAuto();
    EXPECT_EQ(Ancora(2), (IPoint{-2000, 7000}));
    // Zone 2 ending 8 m up lifts the top anchor above its listeners.
    NumericEdit& fim2 = c().edtAltFinAmb(2);
    fim2.UserSetText("8");
    fim2.UserExit();
    ASSERT_EQ(f().obj.LinhaOuvinte[2]->End().y, 9200);
    f().zoom.ZoomAuto();
    EXPECT_EQ(Ancora(2), (IPoint{-2000, 10200}));
}

TEST_F(ZoomTest, FittingThePlanViewLeavesTheSideViewAnchorsAtTheOrigin) {
    // The page change itself refits the side view (the plan view is rebuilt
    // while the side view is still in front); the fit of the plan view after
    // it must leave the side view alone.
    f().bsRibbon1.SetActivePage(1);
    Lateral().SetZoomFactor(0.05);
    f().zoom.ZoomAuto();
    EXPECT_EQ(Ancora(2), (IPoint{0, 0}));
    EXPECT_EQ(Ancora(3), (IPoint{0, 0}));
    EXPECT_EQ(Lateral().ZoomFactor(), 0.05);
}

// ------------------------------------------------------------- keys

struct CasoTecla {
    const char* nome;
    int key;
    bool ctrl;
    bool alt;
    double passo; ///< expected change of the side view's factor; NAN: the fit ran
    int focos;    ///< focus moves asked of the platform
};

void PrintTo(const CasoTecla& c, std::ostream* os) {
    *os << c.nome;
}

class Teclas : public ZoomTest, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(Teclas, EachKeyRunsItsCommandAndNothingElse) {
    const CasoTecla& p = GetParam();
    ASSERT_GT(Assenta(), 0);
    Lateral().SetZoomFactor(0.05);
    // Parked away from where a fit puts it, to tell whether the fit ran.
    Poligono("singlepoint_2")->MoveTo({123, 456});
    const Rgb fundo = Lateral().Background();
    const GridSettings grade = Lateral().Grid();
    const bool eixoVisivel = f().obj.LinhaEixo->Visible();

    Tecla(p.key, p.ctrl, p.alt);

    if (std::isnan(p.passo)) {
        EXPECT_NE(Lateral().ZoomFactor(), 0.05);
        EXPECT_EQ(Ancora(2), (IPoint{-2000, 7000}));
    } else {
        EXPECT_NEAR(Lateral().ZoomFactor(), 0.05 + p.passo, 1e-12);
        EXPECT_EQ(Ancora(2), (IPoint{123, 456}));
    }
    EXPECT_EQ(platform.focusMoves, p.focos);
    // No service shortcut ran.
    EXPECT_EQ(Lateral().Background(), fundo);
    EXPECT_EQ(Lateral().Grid(), grade);
    EXPECT_EQ(f().obj.LinhaEixo->Visible(), eixoVisivel);
}

INSTANTIATE_TEST_SUITE_P(
    Atalhos, Teclas,
    ::testing::Values(CasoTecla{"CtrlZero", tecla::k0, true, false, NAN, 0},
                      CasoTecla{"CtrlZeroNumerico", tecla::kNumpad0, true, false, NAN, 0},
                      CasoTecla{"CtrlMenos", tecla::kMenos, true, false, -0.005, 0},
                      CasoTecla{"CtrlMenosNumerico", tecla::kNumpadMenos, true, false, -0.005, 0},
                      CasoTecla{"CtrlMais", tecla::kMais, true, false, 0.005, 0},
                      CasoTecla{"CtrlMaisNumerico", tecla::kNumpadMais, true, false, 0.005, 0},
                      // Ctrl+Alt also passes the Ctrl-only tests.
                      CasoTecla{"CtrlAltMais", tecla::kMais, true, true, 0.005, 0},
                      CasoTecla{"CtrlAltMenos", tecla::kMenos, true, true, -0.005, 0},
                      // Without Ctrl the zoom keys are plain keys.
                      CasoTecla{"MaisSozinho", tecla::kMais, false, false, 0.0, 0},
                      CasoTecla{"AltZero", tecla::k0, false, true, 0.0, 0},
                      CasoTecla{"CtrlLetra", 'A', true, false, 0.0, 0},
                      CasoTecla{"CtrlAltR_semCtrl", tecla::kR, false, true, 0.0, 0},
                      // Enter moves to the next control, with or without modifiers.
                      CasoTecla{"Enter", tecla::kEnter, false, false, 0.0, 1},
                      CasoTecla{"CtrlEnter", tecla::kEnter, true, false, 0.0, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ZoomTest, TheFitButtonRunsTheFit) {
    Lateral().SetZoomFactor(0.05);
    Poligono("singlepoint_2")->MoveTo({123, 456});
    f().bsRibbon1.Button(13).Click();
    EXPECT_NE(Lateral().ZoomFactor(), 0.05);
    EXPECT_EQ(Ancora(2), (IPoint{-2000, 7000}));
}

} // namespace
} // namespace tavro
