// Pages 3 and 4 of the whole report with the window's own map, colour scale
// and plan view: what each view page shows as an image, what as vector
// drawing, and where the scale stands.

#include "documents/ReportFixture.h"
#include "documents/ReportViewPages.h"
#include "drawing/SceneLookup.h"
#include "support/CommandQuery.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

using report::test::All;
namespace cmd = report::cmd;

class ReportMapPages : public ReportFixture {
protected:
    // The pictures of one page: the map image, the drawing over it.
    struct Figuras {
        std::vector<cmd::Scene> imagens;
        std::vector<cmd::Scene> vetores;
    };
    static Figuras Cenas(const report::Page& p) {
        Figuras f;
        for (const cmd::Scene& s : All<cmd::Scene>(p))
            (s.asImage ? f.imagens : f.vetores).push_back(s);
        return f;
    }
    static std::vector<std::string> Areas(const ScenePicture& foto) {
        std::vector<std::string> r;
        foto.Store().ForEach([&](const DrawObject& o) {
            if (o.Kind() == ObjectKind::GradientPolygon)
                r.push_back(static_cast<const PolygonObject&>(o).Name());
        });
        return r;
    }
    static std::vector<std::string> Textos(const report::VectorPicture& v) {
        std::vector<std::string> r;
        for (const report::DrawCommand& c : v.commands)
            if (const auto* t = std::get_if<cmd::Text>(&c)) r.push_back(t->text);
        return r;
    }
};

TEST_F(ReportMapPages, EachViewPageHasItsMapAsAnImageUnderItsDrawingAndTheScaleBeside) {
    Assenta();
    const report::Document doc = f().relatorio.Compoe();
    ASSERT_EQ(doc.pages.size(), 4u);
    for (int v = 0; v <= 1; ++v) {
        const report::Page& p = doc.pages[static_cast<std::size_t>(2 + v)];
        const std::string n = "página " + std::to_string(3 + v);
        const Figuras fig = Cenas(p);
        ASSERT_EQ(fig.imagens.size(), 1u) << n;
        ASSERT_EQ(fig.vetores.size(), 1u) << n;
        EXPECT_EQ(fig.imagens[0].rect, fig.vetores[0].rect) << n;
        const ScenePicture& mapa = *fig.imagens[0].picture;
        ASSERT_EQ(Areas(mapa), std::vector<std::string>{"gradiente_1"}) << n;
        // The area keeps the colours the window shows: red first.
        const auto* area = FindPolygon(mapa.Store(), "gradiente_1");
        const auto* grad = dynamic_cast<const GradientPolygonObject*>(area);
        ASSERT_NE(grad, nullptr) << n;
        ASSERT_FALSE(grad->Gradient().Scale().Empty()) << n;
        EXPECT_EQ(grad->Gradient().Scale().Stops().front().color, (Rgba{255, 0, 0, 255})) << n;
        EXPECT_TRUE(Areas(*fig.vetores[0].picture).empty()) << n << ": the map only as the image";

        // The bar as an image and its labels as text in the same rectangle,
        // at most 100 x 450 from (980, 170).
        const auto barras = All<cmd::Image>(p);
        const auto rotulos = All<cmd::Vector>(p);
        ASSERT_EQ(barras.size(), 1u) << n;
        ASSERT_EQ(rotulos.size(), 1u) << n;
        EXPECT_EQ(barras[0].rect, rotulos[0].rect) << n;
        const report::VectorPicture& figura = *rotulos[0].picture;
        const report::Tamanho t = report::Reduz(
            {figura.width, figura.height}, report::kEscalaLarguraMax, report::kEscalaAlturaMax);
        EXPECT_EQ(rotulos[0].rect, report::RetanguloEscala(t)) << n;
        EXPECT_LE(rotulos[0].rect.Width(), 100) << n;
        EXPECT_LE(rotulos[0].rect.Height(), 450) << n;
        // Ten boxes, one set: the stops at 10, 20, 40 and 80 m.
        const std::vector<std::string> textos = Textos(figura);
        for (const char* parada :
             {"127,8dB / 10m", "124,7dB / 20m", "121,7dB / 40m", "118,7dB / 80m"})
            EXPECT_NE(std::find(textos.begin(), textos.end(), parada), textos.end())
                << n << ": " << parada;
        // The bar is the colours of the scale panel, red at the top.
        const report::RasterImage& barra = *barras[0].image;
        ASSERT_GT(barra.width * barra.height, 0) << n;
        EXPECT_EQ(barra.pixels.front(), (Rgb{255, 0, 1})) << n;
    }
}

TEST_F(ReportMapPages, ThePlanPageOfTwoSetsShowsBothAreasSymbolsAndCoverageLines) {
    f().bsRibbon1.SetActivePage(1);
    c().sldQtdTAVRO.SetValue(2);
    f().bsRibbon1.SetActivePage(0);
    Assenta();
    const report::Document doc = f().relatorio.Compoe();
    const Figuras fig = Cenas(doc.pages[3]);
    ASSERT_EQ(fig.imagens.size(), 1u);
    ASSERT_EQ(fig.vetores.size(), 1u);
    EXPECT_EQ(Areas(*fig.imagens[0].picture),
              (std::vector<std::string>{"gradiente_1", "gradiente_2"}));
    const ObjectStore& desenho = fig.vetores[0].picture->Store();
    EXPECT_NE(FindPolygon(desenho, "tavro_1"), nullptr);
    EXPECT_NE(FindPolygon(desenho, "tavro_2"), nullptr);
    EXPECT_EQ(DoCriador(desenho, *f().cd.cdLinhaTAVRO), 4);
    EXPECT_EQ(DoCriador(desenho, *f().cd.cdLinesLocal2), 1);
    EXPECT_EQ(DoCriador(desenho, *f().cd.cdLinhaRegua), 2);
    // Two sets play: 6 dB more than one at the first stop.
    const auto rotulos = All<cmd::Vector>(doc.pages[3]);
    ASSERT_EQ(rotulos.size(), 1u);
    const std::vector<std::string> textos = Textos(*rotulos[0].picture);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "133,8dB / 10m"), textos.end());
    // The side page's scale counts both sets too.
    const auto lateral = All<cmd::Vector>(doc.pages[2]);
    ASSERT_EQ(lateral.size(), 1u);
    const std::vector<std::string> daLateral = Textos(*lateral[0].picture);
    EXPECT_NE(std::find(daLateral.begin(), daLateral.end(), "133,8dB / 10m"), daLateral.end());
}

} // namespace
} // namespace tavro::test
