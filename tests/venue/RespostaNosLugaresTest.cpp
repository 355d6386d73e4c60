// The response at the seats beside the prediction map: which seats, a
// clicked point, what the air and the distance do to the far seat's highs,
// the plot drawn from it, and the response following the design.

#include "venue/RespostaNosLugares.h"

#include "acoustics/PistoesDoRig.h"
#include "documents/GraficoResposta.h"
#include "shell/ModelosDaJanela.h"
#include "venue/MapaSpl.h"
#include "venue/NivelPlateia.h"
#include "venue/VenueFixture.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tavro {
namespace {

using test::VenueFixture;

class RespostaForm : public VenueFixture {
protected:
    void SetUp() override { ASSERT_GE(Assenta(), 0); }
    MapaSpl& mapa() { return form->mapa; }
    void MostraPrevisao() {
        mapa().miMapaPrevisao().Click();
        if (!s().EscalaVisivel) f().bsRibbon1.Button(2).Click();
        mapa().EsperaPrevisao();
    }
    static double Banda(const CurvaResposta& c, double hz) {
        for (std::size_t i = 0; i < c.resposta.frequenciasHz.size(); ++i)
            if (c.resposta.frequenciasHz[i] == hz) return c.resposta.niveisDb[i];
        ADD_FAILURE() << hz;
        return 0.0;
    }
};

TEST_F(RespostaForm, FirstMiddleAndLastSeatAndTheClickedPointInTheirOwnColours) {
    EXPECT_FALSE(mapa().MostraResposta());
    mapa().CliqueLateral(15000.0, 1200.0);
    EXPECT_FALSE(mapa().PontoClicado()) << "no map: a click is no point";
    MostraPrevisao();
    EXPECT_TRUE(mapa().MostraResposta());
    mapa().CliqueLateral(15000.0, 1200.0);
    const std::vector<CurvaResposta> curvas = mapa().Respostas();
    ASSERT_EQ(curvas.size(), 4u);
    const std::vector<RPoint> lugares = LugaresDaPlateia(ModeloPlateiaDaJanela(c(), s()));
    ASSERT_GE(lugares.size(), 3u);
    const std::vector<std::pair<std::string, RPoint>> esperados{
        {"1º lugar", {lugares.front().x, lugares.front().y}},
        {"lugar do meio", {lugares[lugares.size() / 2].x, lugares[lugares.size() / 2].y}},
        {"último lugar", {lugares.back().x, lugares.back().y}},
        {"ponto clicado", {15000.0, 1200.0}}};
    std::set<std::tuple<int, int, int>> cores;
    for (std::size_t i = 0; i < curvas.size(); ++i) {
        EXPECT_EQ(curvas[i].nome, esperados[i].first);
        EXPECT_EQ(curvas[i].ponto, esperados[i].second) << curvas[i].nome;
        cores.insert({curvas[i].cor.r, curvas[i].cor.g, curvas[i].cor.b});
        EXPECT_EQ(curvas[i].resposta.frequenciasHz.front(), 63.0);
        EXPECT_EQ(curvas[i].resposta.frequenciasHz.back(), 16000.0);
    }
    EXPECT_EQ(cores.size(), 4u);
    // Turning the map off puts the clicked point away.
    f().bsRibbon1.Button(2).Click();
    EXPECT_FALSE(mapa().PontoClicado());
}

// Air at 20 °C going from 50 % to 10 % humidity: by ISO 9613-1 it takes
// more at 8 kHz (105 -> 176 dB/km) and less at 16 kHz (365 -> 233 dB/km),
// whose relaxation peak lies in drier air. At the last seat the response
// moves by those differences over the distance from the array.
TEST_F(RespostaForm, DrierAirTakesMoreOf8kAndLessOf16kAtTheFarSeat) {
    MostraPrevisao();
    const CurvaResposta antes = mapa().Respostas()[2];
    Digita(mapa().previsao.edtUmidade, "10");
    const CurvaResposta seco = mapa().Respostas()[2];
    ASSERT_EQ(seco.ponto, antes.ponto);
    const std::vector<Pistao> fontes =
        PistoesDoRig(CalculaModeloRig(f().CapturaProjeto(), s().AnguloBumperAplicado));
    ASSERT_FALSE(fontes.empty());
    double cx = 0.0, cy = 0.0;
    for (const Pistao& p : fontes) {
        cx += p.x / static_cast<double>(fontes.size());
        cy += p.y / static_cast<double>(fontes.size());
    }
    const double km = std::hypot(antes.ponto.x - cx, antes.ponto.y - cy) * 1e-6;
    ASSERT_GT(km, 0.005);
    const double queda8k = Banda(antes, 8000.0) - Banda(seco, 8000.0);
    const double queda16k = Banda(antes, 16000.0) - Banda(seco, 16000.0);
    // A third-octave band spans a range of absorptions and the boxes lie at
    // a range of distances: a quarter either way.
    EXPECT_NEAR(queda8k, (175.8 - 105.3) * km, 0.25 * (175.8 - 105.3) * km);
    EXPECT_NEAR(queda16k, (232.7 - 364.5) * km, 0.25 * (364.5 - 232.7) * km);
    // Below 1 kHz the air does next to nothing over a hall's length.
    EXPECT_NEAR(Banda(antes, 250.0), Banda(seco, 250.0), 0.05);
}

TEST_F(RespostaForm, TheResponseFollowsTheDesignAndTheAir) {
    MostraPrevisao();
    const double antes = Banda(mapa().Respostas()[2], 8000.0);
    Digita(mapa().previsao.edtUmidade, "10");
    const double seco = Banda(mapa().Respostas()[2], 8000.0);
    EXPECT_LT(seco, antes - 0.5);
    c().Angulo(c().edtCaixas.Value()).SetValue(10);
    ASSERT_GE(Assenta(), 0);
    EXPECT_NE(Banda(mapa().Respostas()[2], 8000.0), seco);
}

// The plot: a curve a seat in its colour, inside the axes, and the labels.
TEST(GraficoDaResposta, CurvesInTheirColoursInsideTheAxesWithLabels) {
    RespostaEmTercos r;
    for (int i = 0; i < kTercosDeOitava; ++i) {
        r.frequenciasHz[static_cast<std::size_t>(i)] = CentroNominalDoTerco(i);
        r.niveisDb[static_cast<std::size_t>(i)] = 100.0 - i;
    }
    const std::vector<CurvaResposta> curvas{{"a", CorDaCurva(0), {}, r},
                                            {"b", CorDaCurva(1), {}, r}};
    const report::VectorPicture g = GraficoDaResposta(curvas, 300, 240);
    EXPECT_EQ(g.width, 300);
    EXPECT_EQ(g.height, 240);
    std::vector<std::string> textos;
    Rgb cor{};
    int linhasDeCurva = 0;
    double xAnterior = -1.0;
    for (const report::DrawCommand& c : g.commands) {
        if (const auto* t = std::get_if<report::cmd::Text>(&c)) textos.push_back(t->text);
        if (const auto* p = std::get_if<report::cmd::SetPen>(&c)) cor = p->pen.color;
        if (const auto* l = std::get_if<report::cmd::Line>(&c); l && cor == CorDaCurva(0)) {
            ++linhasDeCurva;
            EXPECT_GE(l->from.x, 0.0);
            EXPECT_LE(l->to.x, 300.0);
            EXPECT_GE(l->from.y, 0.0);
            EXPECT_LE(l->to.y, 240.0);
            // Along the log axis, left to right; falling levels go down.
            if (linhasDeCurva <= kTercosDeOitava - 1) {
                EXPECT_GT(l->to.x, l->from.x);
                EXPECT_GE(l->from.x, xAnterior);
                EXPECT_GT(l->to.y, l->from.y);
                xAnterior = l->to.x;
            }
        }
    }
    // 24 segments and the legend's stroke.
    EXPECT_EQ(linhasDeCurva, kTercosDeOitava);
    for (const char* t : {"a", "b", "dB", "Frequência (Hz)", "63", "125", "1k", "16k", "100", "40"})
        EXPECT_NE(std::find(textos.begin(), textos.end(), t), textos.end()) << t;
}

} // namespace
} // namespace tavro
