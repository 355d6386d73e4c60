// The report with the prediction map chosen: pages 3 and 4 picture it as
// they picture the level map (the side view's fine grid, not its first
// coarse pass), and a fifth page plots the response at the first, middle
// and last seat with the assumptions. Another map keeps four pages.

#include "documents/GraficoResposta.h"
#include "documents/ReportFixture.h"
#include "drawing/SceneLookup.h"
#include "support/CommandQuery.h"
#include "venue/MapaPrevisao.h"
#include "venue/MapaSpl.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavro::test {
namespace {

using report::test::All;
namespace cmd = report::cmd;

class ReportPrevisao : public ReportFixture {
protected:
    void SetUp() override { ASSERT_GE(Assenta(), 0); }

    static const GradientPolygonObject* AreaDaFoto(const report::Page& p) {
        for (const cmd::Scene& s : All<cmd::Scene>(p))
            if (s.asImage)
                return dynamic_cast<const GradientPolygonObject*>(
                    FindPolygon(s.picture->Store(), "gradiente_1"));
        return nullptr;
    }
    static std::vector<std::string> Textos(const report::VectorPicture& v) {
        std::vector<std::string> r;
        for (const report::DrawCommand& c : v.commands)
            if (const auto* t = std::get_if<cmd::Text>(&c)) r.push_back(t->text);
        return r;
    }
};

TEST_F(ReportPrevisao, FivePagesWithTheFineMapAndTheResponseAtThreeSeats) {
    f().mapa.miMapaPrevisao().Click();
    f().mapa.miBanda().Item(static_cast<int>(Banda::Oitava4k)).Click();
    // A point clicked on the window's map is not the design's: not printed.
    f().bsRibbon1.Button(2).Click();
    f().mapa.CliqueLateral(20000.0, 1500.0);
    f().bsRibbon1.Button(2).Click();

    const report::Document doc = f().relatorio.Compoe();
    ASSERT_EQ(doc.pages.size(), 5u);
    // Page 3: the side view's area carries the prediction's fine grid.
    const GradientPolygonObject* lateral = AreaDaFoto(doc.pages[2]);
    ASSERT_NE(lateral, nullptr);
    ASSERT_NE(lateral->Niveis(), nullptr);
    EXPECT_EQ(lateral->Niveis()->passoMm, 100.0);
    EXPECT_FALSE(lateral->Niveis()->niveis.empty());
    // The bar's note says it is the prediction, in its band.
    bool nota = false;
    for (const cmd::Vector& v : All<cmd::Vector>(doc.pages[2]))
        for (const std::string& t : Textos(*v.picture))
            nota = nota || t.find("Previsão:") != std::string::npos;
    EXPECT_TRUE(nota);
    // Page 4: the plan view's levels, as with the level map.
    const GradientPolygonObject* planta = AreaDaFoto(doc.pages[3]);
    ASSERT_NE(planta, nullptr);
    EXPECT_NE(planta->Niveis(), nullptr);

    // Page 5: landscape, the plot of three seats, the assumptions.
    const report::Page& p5 = doc.pages[4];
    EXPECT_EQ(p5.orientation, report::Orientation::Landscape);
    const auto graficos = All<cmd::Vector>(p5);
    ASSERT_EQ(graficos.size(), 1u);
    const std::vector<std::string> textos = Textos(*graficos[0].picture);
    for (const char* t : {"1º lugar", "lugar do meio", "último lugar", "Frequência (Hz)", "dB",
                          "63", "1k", "16k"})
        EXPECT_NE(std::find(textos.begin(), textos.end(), t), textos.end()) << t;
    EXPECT_EQ(std::find(textos.begin(), textos.end(), "ponto clicado"), textos.end());
    const auto caixas = All<cmd::TextBox>(p5);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].text, NotaPrevisao(f().mapa.previsao.Ar(), Banda::Oitava4k));
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

TEST_F(ReportPrevisao, AnotherMapKeepsFourPages) {
    for (MenuItem* tipo : {&f().mapa.miMapaDistancia(), &f().mapa.miMapaNivelEstimado()}) {
        tipo->Click();
        EXPECT_EQ(f().relatorio.Compoe().pages.size(), 4u) << tipo->Caption();
    }
}

} // namespace
} // namespace tavro::test
