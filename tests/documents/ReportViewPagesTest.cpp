/*
 * Tests how a view page sizes and places its pictures. Reduz brings a natural size within a
 * maximum width and height; RetanguloFigura centres the result in the picture band, and
 * RetanguloEscala pins the scale at a fixed corner. The fixture builds a drawing picture from
 * lines marked by hand in a store. ReportViewPages::DesenhaPagina lays out the side view (v = 0)
 * or the plan view (v = 1) on a new page. The checks cover drawing order, staying inside the body
 * frame, and the venue and set data each view prints.
 */
#include "documents/ReportViewPages.h"

#include "documents/ReportData.h"
#include "drawing/Creator.h"
#include "shell/Projeto.h"
#include "support/RegistroPadrao.h"
#include "support/CommandQuery.h"

#include <gtest/gtest.h>
#include <memory>

namespace tavro::report {
namespace {

// The band's centre is (505, 400): 922 wide gives left = 505 - 461 = 44, and 384 high gives top =
// 400 - 192 = 208. A 0 x 0 picture collapses to that centre point.
TEST(ReportViewSizing, AViewPictureShrinksInTwoPercentStepsAndIsCentredInItsBand) {
    // natural is the picture's own size, reduzido the size expected from Reduz, and onde the
    // expected page rectangle.
    struct Case {
        Tamanho natural;
        Tamanho reduzido;
        PageRect onde;
    };
    // The band is 930 wide from x = 40, so that the colour scale beside it
    // stays inside the page's frame.
    const Case cases[] = {
        // Thirteen steps; 416,5 rounds to the even 416 on the way.
        {{1200, 500}, {922, 384}, {44, 208, 966, 592}},
        {{900, 400}, {900, 400}, {55, 200, 955, 600}},
        {{930, 460}, {930, 460}, {40, 170, 970, 630}},
        {{980, 460}, {922, 433}, {44, 183, 966, 616}},
        {{300, 900}, {151, 452}, {429, 174, 580, 626}},
        {{0, 0}, {0, 0}, {505, 400, 505, 400}},
    };
    // Sizes already within 930 x 460 come back unchanged; only larger ones shrink, keeping roughly
    // their proportions.
    for (const Case& c : cases) {
        const Tamanho t = Reduz(c.natural, kFiguraLarguraMax, kFiguraAlturaMax);
        EXPECT_EQ(t, c.reduzido) << c.natural.largura << " x " << c.natural.altura;
        EXPECT_EQ(RetanguloFigura(t), c.onde) << c.natural.largura << " x " << c.natural.altura;
    }
}

// The scale is not centred like the view: it always starts at (980, 170). So 72 x 443 ends at
// (1052, 613), and a size already within 100 x 450 stays as it is.
TEST(ReportViewSizing, TheScaleLabelsShrinkToAHundredByFourHundredFifty) {
    const Tamanho t = Reduz({100, 600}, kEscalaLarguraMax, kEscalaAlturaMax);
    EXPECT_EQ(t, (Tamanho{72, 443}));
    EXPECT_EQ(RetanguloEscala(t), (PageRect{980, 170, 1052, 613}));
    EXPECT_EQ(Reduz({100, 450}, kEscalaLarguraMax, kEscalaAlturaMax), (Tamanho{100, 450}));
}

// Pictures taken from a store filled by hand, laid out on a page.
class ViewPageLayout : public ::testing::Test {
protected:
    // The drawing picture is copied while both lines are marked. It is copied before the marks are
    // cleared, so it keeps them.
    void SetUp() override {
        box.SetViewportSize(1000, 500);
        box.SetZoomFactor(0.02);
        // The two marked lines span 40000 along x and 9000 along y. They set the picture's extent,
        // which the first layout test checks against the band.
        linhas->MakeLine({0, 0}, {40000, 0})->Mark();
        linhas->MakeLine({0, 0}, {0, 9000})->Mark();
        fotos.desenho = ScenePicture::CopyMarked(box);
        store.ClearMarks();
        // With the marks cleared, CopyMarked returns no picture rather than an empty one.
        auto area = ScenePicture::CopyMarked(box); // nothing marked
        EXPECT_EQ(area, nullptr);
        // The bar is a two-pixel image. The labels picture is 100 x 600 with no commands, which
        // puts the scale at the (980, 170, 1052, 613) rectangle worked out above.
        fotos.barra = std::make_shared<RasterImage>(RasterImage{2, 1, {kBlack, kWhite}});
        fotos.rotulos = std::make_shared<VectorPicture>(VectorPicture{100, 600, {}});
    }

    // The data lines are built from projeto at each call, so changes to projeto must come before
    // Draw.
    const Page& Draw(int v, int conjuntos) {
        doc = Document{};
        ReportCanvas canvas(doc);
        canvas.NewPage(Orientation::Portrait);
        ReportViewPages::DesenhaPagina(canvas, v, fotos, MontaLinhasDados(projeto), conjuntos);
        // The portrait page opened here plus the page DesenhaPagina adds; the view page is the
        // last one.
        EXPECT_EQ(doc.pages.size(), 2u);
        return doc.pages.back();
    }

    // The store that both the drawbox and the line creator write into, so marks set through the
    // creator are what CopyMarked sees.
    ObjectStore store;
    Drawbox box{&store};
    std::shared_ptr<LineCreator> linhas = std::make_shared<LineCreator>("l", 1, &store);
    FotosVista fotos;
    // The default design, as a new window starts with it.
    TProjeto projeto = tavro::test::RegistroPadrao();
    Document doc;
};

// Only the drawing picture is set and no map, so the page has one Scene, drawn as vector.
TEST_F(ViewPageLayout, PicturesAndScaleComeFirstAndTheHeaderOverThem) {
    const Page& p = Draw(0, 1);
    EXPECT_EQ(p.orientation, Orientation::Landscape);
    const auto cenas = test::All<cmd::Scene>(p);
    ASSERT_EQ(cenas.size(), 1u);
    EXPECT_FALSE(cenas[0].asImage);
    // 40000 x 9000 world units at 0,02 are about 3024 x 680 pixels, brought
    // within 930 x 460.
    const Tamanho natural{fotos.desenho->Width(), fotos.desenho->Height()};
    EXPECT_GT(natural.largura, 3000);
    // The drawing's rectangle is its natural size reduced to the 930 x 460 band and centred there.
    EXPECT_EQ(cenas[0].rect, RetanguloFigura(Reduz(natural, 930, 460)));
    EXPECT_LE(cenas[0].rect.Width(), 930);

    const auto imagens = test::All<cmd::Image>(p);
    const auto vetores = test::All<cmd::Vector>(p);
    ASSERT_EQ(imagens.size(), 1u);
    ASSERT_EQ(vetores.size(), 1u);
    EXPECT_EQ(imagens[0].rect, (PageRect{980, 170, 1052, 613}));
    EXPECT_EQ(vetores[0].rect, imagens[0].rect);

    // An always-true predicate yields the first command of each type. The order shows the picture
    // and the scale labels are drawn before the header picture, so the header lies over them.
    const int figura = test::IndexOf<cmd::Scene>(p, [](const auto&) { return true; });
    const int cabecalho = test::IndexOf<cmd::Picture>(p, [](const auto&) { return true; });
    const int rotulos = test::IndexOf<cmd::Vector>(p, [](const auto&) { return true; });
    EXPECT_LT(figura, cabecalho);
    EXPECT_LT(rotulos, cabecalho);
    // Of the three rounded frames, the second is the body frame, which holds both the band and the
    // scale.
    const auto molduras = test::All<cmd::RoundRect>(p);
    ASSERT_EQ(molduras.size(), 3u);
    EXPECT_EQ(molduras[1].rect, (PageRect{30, 160, 1090, 630}));
}

bool Dentro(const PageRect& r, const PageRect& moldura) {
    return r.left >= moldura.left && r.right <= moldura.right && r.top >= moldura.top &&
           r.bottom <= moldura.bottom;
}

std::string Texto(const PageRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Each labels size is tried on both views. The frame and side-by-side checks must hold whether the
// scale picture shrinks or not.
TEST_F(ViewPageLayout, TheColourBarAndThePictureStayInsideTheFrameSideBySide) {
    // Label pictures of the distance map's scale (bar and level labels) and
    // of the level map's (the note under the bar makes it taller), with the
    // widest picture of the view.
    const Tamanho rotulos[] = {{100, 600}, {100, 450}, {100, 750}, {60, 300}};
    for (const Tamanho& r : rotulos) {
        for (int v : {0, 1}) {
            SCOPED_TRACE(std::to_string(r.largura) + " x " + std::to_string(r.altura) +
                         (v ? ", plan page" : ", side page"));
            fotos.rotulos = std::make_shared<VectorPicture>(VectorPicture{r.largura, r.altura, {}});
            const Page& p = Draw(v, 1);
            const auto molduras = test::All<cmd::RoundRect>(p);
            ASSERT_EQ(molduras.size(), 3u);
            const PageRect corpo = molduras[1].rect;
            const auto barras = test::All<cmd::Image>(p);
            const auto notas = test::All<cmd::Vector>(p);
            const auto cenas = test::All<cmd::Scene>(p);
            ASSERT_EQ(barras.size(), 1u);
            ASSERT_EQ(notas.size(), 1u);
            ASSERT_EQ(cenas.size(), 1u);
            EXPECT_TRUE(Dentro(barras[0].rect, corpo)) << Texto(barras[0].rect);
            EXPECT_TRUE(Dentro(notas[0].rect, corpo)) << Texto(notas[0].rect);
            EXPECT_TRUE(Dentro(cenas[0].rect, corpo)) << Texto(cenas[0].rect);
            // The picture leaves the bar its width.
            EXPECT_LT(cenas[0].rect.right, barras[0].rect.left) << Texto(cenas[0].rect);
        }
    }
}

// A second picture stands in as the map, so the page carries two Scenes.
TEST_F(ViewPageLayout, TheMapImageLiesUnderTheDrawingInTheSameRectangle) {
    linhas->MakeLine({100, 100}, {200, 200})->Mark();
    auto mapa = ScenePicture::CopyMarked(box);
    ASSERT_NE(mapa, nullptr);
    // The map takes the drawing's frame, so both reduce to the same rectangle. The map comes
    // first, as an image, and the drawing follows as vector.
    mapa->UseFrameOf(*fotos.desenho);
    fotos.mapa = mapa;
    const auto cenas = test::All<cmd::Scene>(Draw(0, 1));
    ASSERT_EQ(cenas.size(), 2u);
    EXPECT_TRUE(cenas[0].asImage);
    EXPECT_FALSE(cenas[1].asImage);
    EXPECT_EQ(cenas[0].rect, cenas[1].rect);
}

// With two sets the side page prints nine formatted lines of venue data.
TEST_F(ViewPageLayout, TheSidePageShowsTheVenueData) {
    const Page& p = Draw(0, 2);
    EXPECT_EQ(test::FormattedAt(p, 100, 660), "Comprimento total: <b>15m </b>");
    EXPECT_EQ(test::FormattedAt(p, 460, 720), "Largura final: <b>10m </b>");
    EXPECT_EQ(test::FormattedAt(p, 800, 720), "Altura do bumper: <b>5m </b>");
    EXPECT_EQ(test::All<cmd::FormattedText>(p).size(), 9u);
    EXPECT_EQ(test::OneText(p, "DADOS DO AMBIENTE").x, 480);
}

// One set prints seven formatted lines, and nothing stands where the second set's heading would
// go. Two sets print ten.
TEST_F(ViewPageLayout, ThePlanPageShowsTheSecondSetOnlyWhenThereAreTwo) {
    const Page& um = Draw(1, 1);
    EXPECT_EQ(test::FormattedAt(um, 460, 660), "<b>Tavro 1 (MONO) </b>");
    // The distance between the sets is printed with one set too.
    EXPECT_EQ(test::FormattedAt(um, 100, 720), "Distância entre lines: <b>9,38m </b>");
    EXPECT_EQ(test::FormattedAt(um, 100, 680), "Quantidade de SBQ50: <b>1</b>");
    EXPECT_FALSE(test::FormattedAt(um, 800, 660));
    EXPECT_EQ(test::All<cmd::FormattedText>(um).size(), 7u);

    // Both the design's set count and the conjuntos argument are raised, so the data lines and the
    // page agree on two sets.
    projeto.QtdTAVRO = 2;
    const Page& dois = Draw(1, 2);
    EXPECT_EQ(test::FormattedAt(dois, 800, 660), "<b>Tavro 2 (LEFT) </b>");
    EXPECT_EQ(test::FormattedAt(dois, 800, 720), "Posicao: <b>0m </b>");
    EXPECT_EQ(test::All<cmd::FormattedText>(dois).size(), 10u);
}

// Without a labels picture, even the bar image is left out: the scale is drawn only as a pair.
TEST_F(ViewPageLayout, WithoutLabelPictureNoScaleIsDrawn) {
    fotos.rotulos.reset();
    const Page& p = Draw(0, 1);
    EXPECT_TRUE(test::All<cmd::Image>(p).empty());
    EXPECT_TRUE(test::All<cmd::Vector>(p).empty());
}

} // namespace
} // namespace tavro::report
