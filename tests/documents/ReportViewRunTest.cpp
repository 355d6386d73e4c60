/*
 * Checks that taking the report pictures of the side view (view 0) and the plan view (view 1)
 * gives drawing and map captures with rulers and picture-only styling. It also checks that the
 * screen's stores, styles and panels are put back afterwards, even when drawing fails midway.
 * Every test goes through the fixture's Tira helper, which builds a new ReportViewPages over the
 * window and the shared hooks. Tests that need the map drawn set hooks.DesenhaEscala before
 * calling Tira.
 */
#include "documents/ReportFixture.h"
#include "drawing/SceneLookup.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace tavro::test {
namespace {

using report::FotosVista;
using report::ReportViewPages;

// Screen colour of the plan view's outline, the same RGB the side view polygons use; the picture
// turns the outline black and must bring this colour back.
constexpr Rgb kLaranja{252, 118, 41};

class ReportViewRun : public ReportFixture {
protected:
    FotosVista Tira(int v) {
        // The callback lets the picture pump platform messages while it works; a new
        // ReportViewPages on each call keeps no state between pictures, while hooks persists.
        ReportViewPages vistas(Janela(), hooks, [this] { platform.ProcessMessages(); });
        return vistas.TiraFotos(v, f().CapturaProjeto());
    }
    // Owned by the fixture so a hook installed in a test body reaches the next Tira call.
    ReportHooks hooks;
};

TEST_F(ReportViewRun, TheSidePictureMeasuresTheVenueAndNoRulerStaysBehind) {
    // A 15.4 m venue: at 1000 units per metre the horizontal ruler must end at 15400 and carry 15
    // labels along it.
    c().edtCompAmb(1).SetValue(15.4);
    const int antes = side().Count();
    const int altura = FindPolygon(side(), "singlepoint_2")->ReferenceY();
    const FotosVista fotos = Tira(0);

    // After the picture the screen is back on the side view page with its panel rolled up, the
    // store holds as many objects as before, and no ruler line, ruler text or mark is left behind.
    EXPECT_EQ(f().bsRibbon1.ActivePage(), 0);
    EXPECT_TRUE(f().pnVistaLateral.RolledUp());
    EXPECT_EQ(side().Count(), antes);
    EXPECT_EQ(DoCriador(side(), *f().cd.cdLinhaRegua), 0);
    EXPECT_EQ(DoCriador(side(), *f().cd.cdTextRegua), 0);
    EXPECT_EQ(side().MarkedCount(), 0);

    ASSERT_NE(fotos.desenho, nullptr);
    const ObjectStore& b = fotos.desenho->Store();
    const auto reguas = DoCriadorComo<LineObject>(b, *f().cd.cdLinhaRegua);
    ASSERT_EQ(reguas.size(), 2u);
    EXPECT_EQ(reguas[0]->End(), (IPoint{15400, 0}));
    // The vertical ruler rises to the height of the singlepoint_2 anchor, read before the picture
    // was taken.
    EXPECT_EQ(reguas[1]->End(), (IPoint{0, altura}));
    int aoLongo = 0;
    std::set<std::string> subindo;
    for (const TextObject* t : DoCriadorComo<TextObject>(b, *f().cd.cdTextRegua)) {
        // Labels along the horizontal ruler sit at y 20 and at x equal to their number times 1000,
        // e.g. "7" at 7000.
        if (t->ReferenceY() == 20) {
            ++aoLongo;
            EXPECT_EQ(t->ReferenceX(), 1000 * std::stoi(t->Text()));
        } else {
            // Attached to the vertical ruler, 100 right of its left edge.
            EXPECT_EQ(t->Reference(), (IPoint{92, 1000 * std::stoi(t->Text()) - 180}));
            subindo.insert(t->Text());
        }
    }
    EXPECT_EQ(aoLongo, 15);
    // One vertical label per whole metre of height, rounded to nearest: an anchor at 4367 gives
    // (4367 + 500) / 1000 = 4 labels.
    EXPECT_EQ(static_cast<int>(subindo.size()), (altura + 500) / 1000);
    // What the side view shows is in the drawing: the boxes among it, the
    // hidden labels not.
    EXPECT_NE(FindPolygon(b, "caixa_10"), nullptr);
    EXPECT_EQ(b.Find(f().obj.RotuloCaixa[1].Id()), nullptr);
}

TEST_F(ReportViewRun, TheMapPictureHoldsTheMapAreaAndTheAnchorsInTheDrawingsFrame) {
    // Rolling the panel up takes a shown map off; the picture draws it again
    // on the larger canvas.
    hooks.DesenhaEscala = [&] {
        // The hook plays the map drawing: it adds a gradient polygon named gradiente_1 through the
        // side view's gradient creator and marks the map as shown.
        const IPoint area[] = {{0, 5000}, {15000, 0}, {15000, 9000}};
        f().cd.cdGradPolygons1->MakePolygon(area)->SetName("gradiente_1");
        s().EscalaVisivel = true;
    };
    const FotosVista fotos = Tira(0);

    ASSERT_NE(fotos.mapa, nullptr);
    ASSERT_NE(fotos.desenho, nullptr);
    std::vector<std::string> nomes;
    fotos.mapa->Store().ForEach(
        [&](const DrawObject& o) { nomes.push_back(static_cast<const PolygonObject&>(o).Name()); });
    // The map capture holds only the two anchors and the gradient, in this order, while the
    // drawing capture leaves the gradient out.
    EXPECT_EQ(nomes, (std::vector<std::string>{"singlepoint_2", "singlepoint_3", "gradiente_1"}));
    EXPECT_EQ(FindPolygon(fotos.desenho->Store(), "gradiente_1"), nullptr)
        << "the map is drawn once, as the image";
    // Map and drawing share frame, width and height, so the map image lines up under the drawing.
    EXPECT_EQ(fotos.mapa->Frame(), fotos.desenho->Frame());
    EXPECT_EQ(fotos.mapa->Width(), fotos.desenho->Width());
    EXPECT_EQ(fotos.mapa->Height(), fotos.desenho->Height());
}

TEST_F(ReportViewRun, TheMapIsDrawnOnlyWhenItIsNotShown) {
    // Both states run in one test so the hook's call count is compared directly: 0 calls when the
    // map is shown, 1 when it is not.
    for (const bool mostrado : {false, true}) {
        s().EscalaVisivel = mostrado;
        int chamadas = 0;
        hooks.DesenhaEscala = [&] {
            ++chamadas;
            // The view to picture is in front and has its large canvas.
            EXPECT_EQ(f().bsRibbon1.ActivePage(), 1);
            EXPECT_TRUE(f().pnVistaSuperior.RolledUp());
        };
        // View 1 is the plan view; the hook asserts it was brought forward with its panel rolled
        // up before drawing.
        Tira(1);
        EXPECT_EQ(chamadas, mostrado ? 0 : 1) << mostrado;
    }
}

TEST_F(ReportViewRun, ThePlanPictureClosesTheZoneWithADottedStripAndABlackOutline) {
    struct Case {
        double wi, wf;
        std::vector<IPoint> faixa;
    };
    // Each case gives initial and final widths in metres and the dotted strip's vertices: 2000
    // wide left of x 0 and as tall as the initial width, lifted by 2000 in the 10 to 14 case, half
    // the 4 m excess, and not lifted when the width narrows from 12 to 8.
    const Case cases[] = {
        {10.0, 10.0, {{0, 10000}, {-2000, 10000}, {-2000, 0}, {0, 0}}},
        {10.0, 14.0, {{0, 12000}, {-2000, 12000}, {-2000, 2000}, {0, 2000}}},
        {12.0, 8.0, {{0, 12000}, {-2000, 12000}, {-2000, 0}, {0, 0}}},
    };
    for (const Case& cs : cases) {
        c().edtLargIniAmb1.SetValue(cs.wi);
        c().edtLargFinAmb1.SetValue(cs.wf);
        const int antes = plan().Count();
        const FotosVista fotos = Tira(1);
        ASSERT_NE(fotos.desenho, nullptr);
        const ObjectStore& b = fotos.desenho->Store();
        const auto faixa = DoCriadorComo<PolylineObject>(b, *f().cd.cdLinesLocal2);
        ASSERT_EQ(faixa.size(), 1u) << cs.wi << " " << cs.wf;
        EXPECT_EQ(faixa[0]->Vertices(), cs.faixa) << cs.wi << " " << cs.wf;
        // Inside the picture the strip is dotted and the zone's outline black.
        EXPECT_EQ(faixa[0]->Style().pen.style, PenStyle::Dot);
        const auto linhas = DoCriadorComo<PolylineObject>(b, *f().cd.cdLinesLocal);
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(linhas[0]->Style().pen.color, kBlack);
        // On screen the plan view's outline is orange again and the strip is gone.
        const auto naTela = DoCriadorComo<PolylineObject>(plan(), *f().cd.cdLinesLocal);
        ASSERT_EQ(naTela.size(), 1u);
        EXPECT_EQ(naTela[0]->Style().pen.color, kLaranja);
        // The creator's generator is restored too, so outlines made later are orange again.
        EXPECT_EQ(f().cd.cdLinesLocal->Generator().pen.color, kLaranja);
        EXPECT_EQ(plan().Count(), antes);
        EXPECT_EQ(DoCriador(plan(), *f().cd.cdLinesLocal2), 0);
    }
}

TEST_F(ReportViewRun, AnInterruptedPictureLeavesNoTemporaryObjectAndTheOutlineOrange) {
    const int antes = plan().Count();
    bool falhou = false;
    // The canvas fails once, as the strip appears: after the rulers were
    // made and the outline turned black.
    const int token = f().cd.cdDrawbox2.AddRepaintListener([&] {
        // Throws once, and only when the plan store already holds the strip; the falhou guard
        // keeps the repaints that cleanup triggers from throwing a second time.
        if (falhou || DoCriador(plan(), *f().cd.cdLinesLocal2) == 0) return;
        falhou = true;
        throw std::runtime_error("falha no meio da figura");
    });
    EXPECT_THROW(Tira(1), std::runtime_error);
    // Removed before the assertions so an early ASSERT return cannot leave the throwing listener
    // on the canvas.
    f().cd.cdDrawbox2.RemoveRepaintListener(token);
    ASSERT_TRUE(falhou);
    // Despite the exception the plan store is back to its object count, with nothing marked, no
    // ruler text and the outline orange again.
    EXPECT_EQ(plan().Count(), antes);
    EXPECT_EQ(plan().MarkedCount(), 0);
    EXPECT_EQ(DoCriador(plan(), *f().cd.cdTextRegua), 0);
    const auto contorno = DoCriadorComo<PolylineObject>(plan(), *f().cd.cdLinesLocal);
    ASSERT_EQ(contorno.size(), 1u);
    EXPECT_EQ(contorno[0]->Style().pen.color, kLaranja);
}

} // namespace
} // namespace tavro::test
