// The estimated-level map of the main form: the choice between the distance
// map and the level map on ribbon button 2's menu, the level grid on the
// map's areas in both views, its bar with the note, and the level along the
// audience with its spread as splays change.

#include "drawing/SceneLookup.h"
#include "levels/LevelMapScale.h"
#include "shell/ModelosDaJanela.h"
#include "venue/MapaSpl.h"
#include "venue/NivelPlateia.h"
#include "venue/VenueFixture.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::VenueFixture;

// ------------------------------------------------------------ the bar

TEST(LevelMapScale, BandsFromTheLoudestDownWithAnEdgeLabelEachAndTheNoteBelow) {
    const EstimatedTextMeasure medida(kFonteEscala.height);
    const EscalaNivel escala = EscalaAte(110.4); // top 111 dB
    const std::string nota = NotaNivelEstimado(false, false);
    ScalePicture img;
    VectorPicture metafile;
    DesenhaEscalaNivel(&escala, nota, medida, 100, 500, img, metafile);

    ASSERT_EQ(img.Height(), 500);
    EXPECT_EQ(metafile.texts, img.labels.texts);
    std::vector<VectorText> bordas, linhasNota;
    for (const VectorText& t : img.labels.texts)
        (t.color == kCorNota ? linhasNota : bordas).push_back(t);
    ASSERT_EQ(bordas.size(), 9u);
    for (std::size_t k = 0; k < bordas.size(); ++k) {
        EXPECT_EQ(bordas[k].text, TextoFaixa(108.0 - 3.0 * k));
        // The label sits on the edge between band k and band k + 1.
        const int h = medida.Height("Test");
        const int borda = bordas[k].y + h / 2;
        EXPECT_EQ(img.Pixel(50, borda - 1), EscalaNivel::CorDaFaixa(static_cast<int>(k)));
        EXPECT_EQ(img.Pixel(50, borda), EscalaNivel::CorDaFaixa(static_cast<int>(k) + 1));
    }
    EXPECT_EQ(bordas.front().text, "108,0dB");

    // The note, whole and in order, under the bar and inside the panel.
    ASSERT_FALSE(linhasNota.empty());
    std::string lida;
    for (const VectorText& t : linhasNota) {
        lida += (lida.empty() ? "" : " ") + t.text;
        EXPECT_LE(t.x + medida.Width(t.text), 100) << t.text;
        EXPECT_EQ(img.Pixel(50, t.y), ScalePicture::kFundo) << t.text;
    }
    EXPECT_EQ(lida, nota);
    EXPECT_LE(linhasNota.back().y + medida.Height("Test"), 500);
    EXPECT_EQ(img.Pixel(50, 0), EscalaNivel::CorDaFaixa(0));
}

TEST(LevelMapScale, AShortPanelLabelsFewerEdgesOneLineApart) {
    const EstimatedTextMeasure medida(kFonteEscala.height);
    const EscalaNivel escala = EscalaAte(100.0);
    ScalePicture img;
    VectorPicture metafile;
    DesenhaEscalaNivel(&escala, NotaNivelEstimado(true, false), medida, 100, 220, img, metafile);
    std::vector<int> ys;
    for (const VectorText& t : img.labels.texts)
        if (t.color != kCorNota) ys.push_back(t.y);
    ASSERT_GE(ys.size(), 1u);
    EXPECT_LT(ys.size(), 9u);
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_GE(ys[i] - ys[i - 1], medida.Height("T"));
}

TEST(LevelMapScale, WithoutAnEstimateTheBandsAreUnlabelled) {
    const EstimatedTextMeasure medida(kFonteEscala.height);
    ScalePicture img;
    VectorPicture metafile;
    DesenhaEscalaNivel(nullptr, "Nota curta.", medida, 100, 300, img, metafile);
    ASSERT_EQ(img.labels.texts.size(), 1u);
    EXPECT_EQ(img.labels.texts.front().text, "Nota curta.");
}

TEST(LevelMapScale, LinesBreakAtSpacesAndALongWordStandsAlone) {
    const EstimatedTextMeasure medida(10); // 6 px a character
    EXPECT_EQ(QuebraLinhas("um dois tres quatro", medida, 60),
              (std::vector<std::string>{"um dois", "tres", "quatro"}));
    EXPECT_EQ(QuebraLinhas("paralelepipedo e", medida, 30),
              (std::vector<std::string>{"paralelepipedo", "e"}));
    EXPECT_TRUE(QuebraLinhas("", medida, 60).empty());
}

TEST(LevelMapScale, TheNoteSaysWhatTheEstimateAssumes) {
    for (bool planta : {false, true}) {
        const std::string n = NotaNivelEstimado(planta, false);
        for (const char* parte : {"soma de potências", "128 dB por caixa a 1 m", "±8°",
                                  "sem reflexões", "sem absorção do ar"})
            EXPECT_NE(n.find(parte), std::string::npos) << parte;
        EXPECT_EQ(n.find("±50°") != std::string::npos, planta);
    }
    EXPECT_NE(NotaNivelEstimado(false, true).find("+6 dB"), std::string::npos);
}

TEST(LevelMapScale, ReadoutSaysFirstAndLastSeatAndTheSpread) {
    LeituraPlateia l;
    EXPECT_EQ(TextoNivelPlateia(l), "");
    l.valida = true;
    l.primeiroDb = 100.04;
    l.ultimoDb = 94.26;
    l.minimoDb = 94.26;
    l.maximoDb = 100.06;
    EXPECT_EQ(TextoNivelPlateia(l), "Nível estimado: primeiro lugar 100,0 dB  ·  último lugar "
                                    "94,3 dB  ·  Variação na plateia: 5,8 dB");
    EXPECT_EQ(TextoCurtoNivelPlateia(l), "Nível: 1º lugar 100,0 · último 94,3 · variação 5,8 dB");
    l.calculando = true;
    EXPECT_EQ(TextoNivelPlateia(l), "Nível estimado: calculando…");
    EXPECT_EQ(TextoCurtoNivelPlateia(l), "Nível: calculando…");
}

// ------------------------------------------------------------ the form

class LevelMapForm : public VenueFixture {
protected:
    void SetUp() override { ASSERT_GE(Assenta(), 0); }

    MapaSpl& mapa() { return form->mapa; }
    RibbonButton& Botao2() { return f().bsRibbon1.Button(2); }
    GradientPolygonObject* Area(ObjectStore& store, int k) {
        return static_cast<GradientPolygonObject*>(
            FindPolygon(store, "gradiente_" + std::to_string(k)));
    }
    LeituraPlateia Plateia() { return LeNivelPlateia(c(), s()); }
    /// The first label of the bar in front.
    std::string PrimeiroRotulo(const ScaleImage& img) {
        const auto& t = img.Picture().labels.texts;
        return t.empty() ? "" : t.front().text;
    }
};

TEST_F(LevelMapForm, TheDistanceMapIsTheDefaultAndCarriesNoLevels) {
    EXPECT_EQ(mapa().Tipo(), TipoMapa::Distancia);
    EXPECT_TRUE(mapa().miMapaDistancia().Checked());
    EXPECT_FALSE(mapa().miMapaNivelEstimado().Checked());
    EXPECT_EQ(Botao2().DropDownMenu(), &mapa().mapaPopup);
    Botao2().Click();
    GradientPolygonObject* area = Area(side(), 1);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Niveis(), nullptr);
    EXPECT_EQ(PrimeiroRotulo(mapa().imgEscala1Top), TextoNivel(10, 10, false));
}

TEST_F(LevelMapForm, ChoosingTheLevelMapWhileHiddenOnlyRemembersIt) {
    mapa().miMapaNivelEstimado().Click();
    EXPECT_EQ(mapa().Tipo(), TipoMapa::NivelEstimado);
    EXPECT_TRUE(mapa().miMapaNivelEstimado().Checked());
    EXPECT_FALSE(mapa().miMapaDistancia().Checked());
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_EQ(Area(side(), 1), nullptr);
}

TEST_F(LevelMapForm, ChoosingWhileShownSwitchesTheShownMap) {
    Botao2().Click();
    mapa().miMapaNivelEstimado().Click();
    EXPECT_TRUE(s().EscalaVisivel);
    EXPECT_EQ(f().pnEscala1.Width(), 100);
    ASSERT_NE(Area(side(), 1), nullptr);
    EXPECT_NE(Area(side(), 1)->Niveis(), nullptr);
    EXPECT_EQ(mapa().imgEscala1Top.Picture().labels.texts.back().color, kCorNota);
    EXPECT_EQ(f().MetafileEscala.texts, mapa().imgEscala1Top.Picture().labels.texts);

    mapa().miMapaDistancia().Click();
    EXPECT_TRUE(s().EscalaVisivel);
    ASSERT_NE(Area(side(), 1), nullptr);
    EXPECT_EQ(Area(side(), 1)->Niveis(), nullptr);
    EXPECT_EQ(PrimeiroRotulo(mapa().imgEscala1Top), TextoNivel(10, 10, false));
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

TEST_F(LevelMapForm, TheChoiceSurvivesRemovingAndRedrawingTheMap) {
    // The map an edit takes off stays off.
    mapa().miManterMapa().Click();
    ASSERT_FALSE(mapa().ManterAtualizado());
    mapa().miMapaNivelEstimado().Click();
    auto mostraNiveis = [this] {
        if (!s().EscalaVisivel) Botao2().Click();
        const GradientPolygonObject* area = Area(side(), 1);
        return area && area->Niveis();
    };
    EXPECT_TRUE(mostraNiveis());
    Botao2().Click(); // off
    EXPECT_TRUE(mostraNiveis()) << "pressed again";
    // An edit takes the map away; the next one is a level map again.
    c().Angulo(4).SetValue(2);
    ASSERT_GE(Assenta(), 0);
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_TRUE(mostraNiveis()) << "after a splay edit";
    // So does a trip to the plan view and back.
    f().bsRibbon1.SetActivePage(1);
    f().bsRibbon1.SetActivePage(0);
    EXPECT_TRUE(mostraNiveis()) << "after a page change";
    EXPECT_EQ(mapa().Tipo(), TipoMapa::NivelEstimado);
}

TEST_F(LevelMapForm, TheGridCoversTheFanAndReadsTheEstimate) {
    mapa().miMapaNivelEstimado().Click();
    Botao2().Click();
    const GradientPolygonObject* area = Area(side(), 1);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->Niveis(), nullptr);
    const GradeNivel& g = *area->Niveis();
    const IRect b = *area->Bounds();
    EXPECT_EQ(g.passoMm, 100.0);
    EXPECT_DOUBLE_EQ(g.x0, b.minX);
    EXPECT_DOUBLE_EQ(g.y0, b.minY);
    EXPECT_GE(g.x0 + g.Largura(), b.maxX);
    EXPECT_GE(g.y0 + g.Altura(), b.maxY);
    EXPECT_LT(g.x0 + g.Largura() - 100, b.maxX);

    // A cell holds the estimate at its centre, or nothing when it lies too
    // far outside the fan to be painted; every cell inside holds its level.
    const std::vector<FonteCaixa> fontes = FontesDoRig(ModeloRigDaJanela(c(), s()));
    ASSERT_EQ(fontes.size(), 10u);
    int avaliadas = 0, vazias = 0;
    for (int j = 0; j < g.linhas; j += 3) {
        for (int i = 0; i < g.colunas; i += 5) {
            const double x = g.CentroX(i), y = g.CentroY(j);
            if (std::isnan(g.Nivel(i, j))) {
                ++vazias;
                EXPECT_FALSE(DentroDoContorno(area->Vertices(), x, y)) << i << ", " << j;
                continue;
            }
            ++avaliadas;
            ASSERT_FLOAT_EQ(g.Nivel(i, j), static_cast<float>(NivelLateral(fontes, x, y)));
        }
    }
    EXPECT_GT(avaliadas, 100);
    EXPECT_GT(vazias, 10); // the fan leaves the box's upper left corner empty
    // The loudest cell of the fan 3 m or more from every apex tops the first
    // band; nearer cells may be louder and share it.
    double maximo = -1e9;
    for (int j = 0; j < g.linhas; ++j) {
        for (int i = 0; i < g.colunas; ++i) {
            const double x = g.CentroX(i), y = g.CentroY(j);
            bool longe = DentroDoContorno(area->Vertices(), x, y);
            for (const FonteCaixa& fc : fontes)
                longe = longe && std::hypot(x - fc.x, y - fc.y) >= 3000;
            if (longe) maximo = std::max(maximo, double(g.Nivel(i, j)));
        }
    }
    EXPECT_LE(maximo, g.escala.topoDb);
    EXPECT_GT(maximo, g.escala.topoDb - 3.0);
    EXPECT_EQ(std::fmod(g.escala.topoDb, 3.0), 0.0);
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

TEST_F(LevelMapForm, TwoSetsAddSixDbToTheMapAndToEverySeat) {
    const LeituraPlateia um = Plateia();
    mapa().miMapaNivelEstimado().Click();
    Botao2().Click();
    // 5 m in front of the middle of the array.
    const IPoint fonte = Area(side(), 1)->Vertex(0);
    const double x = fonte.x + 5000.0, y = fonte.y;
    const double antes = Area(side(), 1)->Niveis()->NivelEm(x, y);
    Botao2().Click();
    c().sldQtdTAVRO.SetValue(2);
    Botao2().Click();
    ASSERT_NE(Area(side(), 1), nullptr);
    EXPECT_NEAR(Area(side(), 1)->Niveis()->NivelEm(x, y) - antes, 6.0, 1e-4);
    const LeituraPlateia dois = Plateia();
    EXPECT_NEAR(dois.primeiroDb - um.primeiroDb, 6.0, 1e-9);
    EXPECT_NEAR(dois.ultimoDb - um.ultimoDb, 6.0, 1e-9);
    EXPECT_NEAR(dois.VariacaoDb(), um.VariacaoDb(), 1e-9);
}

TEST_F(LevelMapForm, WhileTheRigSwingsTheReadoutWaits) {
    c().Angulo(10).SetValue(6);
    ASSERT_TRUE(s().SimulacaoAtiva);
    EXPECT_EQ(TextoNivelPlateia(Plateia()), "Nível estimado: calculando…");
    ASSERT_GE(Assenta(), 0);
    EXPECT_NE(TextoNivelPlateia(Plateia()).find("Variação na plateia: "), std::string::npos);
}

// Seats every 100 mm along the active zones' listener lines, from the start
// of zone 1 to the end of the last active zone.
TEST_F(LevelMapForm, TheAudienceIsTheListenerLinesOfTheActiveZones) {
    std::vector<RPoint> lugares = LugaresDaPlateia(ModeloPlateiaDaJanela(c(), s()));
    ASSERT_EQ(lugares.size(), 151u); // 15 m of zone 1
    EXPECT_EQ(lugares.front().x, 0.0);
    EXPECT_EQ(lugares.front().y, 1200.0);
    EXPECT_EQ(lugares.back().x, 15000.0);
    Ativa(2);
    lugares = LugaresDaPlateia(ModeloPlateiaDaJanela(c(), s()));
    const LineObject& balcao = Ouvinte(2);
    EXPECT_EQ(lugares.back().x, balcao.End().x);
    EXPECT_EQ(lugares.back().y, balcao.End().y);
    EXPECT_GT(lugares.size(), 151u);
    const LeituraPlateia p = Plateia();
    EXPECT_DOUBLE_EQ(p.ultimoDb, NivelLateral(FontesDoRig(ModeloRigDaJanela(c(), s())),
                                              balcao.End().x, balcao.End().y));
}

// What opening the lower boxes does to the spread along the audience depends
// on where the array aims. Its beams over the heads (hole 1 hangs it 8
// degrees up), opening the lowest boxes brings the front rows up and the
// spread down. Beams already on the audience, opening further puts a
// louder spot on the nearer rows than the far rows ever get, and the spread
// grows; so it does for the default design (hole 3, 3 degrees up) once box
// 10 opens by more than 2 degrees.
struct CasoVariacao {
    std::string nome;
    int furo;
    std::vector<int> aberturas; ///< splays of boxes 1..10 after the change (all 0 before)
    int sentido;                ///< -1: the spread falls, +1: it grows
};

void PrintTo(const CasoVariacao& c, std::ostream* os) {
    *os << c.nome;
}

class AudienceSpread : public LevelMapForm, public ::testing::WithParamInterface<CasoVariacao> {};

TEST_P(AudienceSpread, MovesTheWayTheAimSays) {
    const CasoVariacao& caso = GetParam();
    c().edtFuro.SetValue(caso.furo);
    ASSERT_GE(Assenta(), 0);
    const LeituraPlateia antes = Plateia();
    ASSERT_TRUE(antes.valida);
    for (int k = 1; k <= 10; ++k)
        c().Angulo(k).SetValue(caso.aberturas[k - 1]);
    ASSERT_GE(Assenta(), 0);
    const LeituraPlateia depois = Plateia();
    ASSERT_TRUE(depois.valida);
    const double mudanca = depois.VariacaoDb() - antes.VariacaoDb();
    // Clear of the estimate's own noise: a change of a few tenths of a dB.
    EXPECT_GT(mudanca * caso.sentido, 0.3)
        << "spread " << antes.VariacaoDb() << " -> " << depois.VariacaoDb();
}

INSTANTIATE_TEST_SUITE_P(
    LevelMap, AudienceSpread,
    ::testing::Values(
        CasoVariacao{"AimedOverTheHeadsBox10By2", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, -1},
        CasoVariacao{"AimedOverTheHeadsBoxes9And10By2", 1, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2}, -1},
        CasoVariacao{"AimedDownBoxes9And10By2", 7, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2}, -1},
        CasoVariacao{"DefaultDesignBox10By6", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 6}, +1},
        CasoVariacao{"DefaultDesignLowerHalfCurved", 3, {0, 0, 0, 0, 2, 2, 4, 4, 6, 6}, +1},
        CasoVariacao{"AimedDownLowerHalfCurved", 7, {0, 0, 0, 0, 2, 2, 4, 6, 8, 10}, +1}),
    [](const auto& i) { return i.param.nome; });

// Box 10 of the default design opened by 6 degrees: the map and the spread
// move, and the front rows it now reaches get louder.
TEST_F(LevelMapForm, OpeningBox10MovesTheMapAndTheSpread) {
    // The edit takes the map off; the user draws it again.
    mapa().SetManterAtualizado(false);
    mapa().miMapaNivelEstimado().Click();
    const LeituraPlateia antes = Plateia();
    Botao2().Click();
    const std::shared_ptr<const GradeNivel> mapaAntes = Area(side(), 1)->Niveis();
    c().Angulo(10).SetValue(6);
    ASSERT_GE(Assenta(), 0);
    Botao2().Click();
    const std::shared_ptr<const GradeNivel> mapaDepois = Area(side(), 1)->Niveis();
    ASSERT_NE(mapaDepois, nullptr);
    EXPECT_NE(mapaDepois->id, mapaAntes->id);
    // Where both fans reach, the level has moved by whole bands somewhere.
    const GradientPolygonObject* area = Area(side(), 1);
    double maiorMudanca = 0.0;
    for (double x = 1000; x < 15000; x += 500) {
        for (double y = 200; y < 7000; y += 200) {
            if (!DentroDoContorno(area->Vertices(), x, y)) continue;
            const double a = mapaAntes->NivelEm(x, y), d = mapaDepois->NivelEm(x, y);
            if (std::isnan(a)) continue; // outside the fan before
            ASSERT_FALSE(std::isnan(d)) << x << ", " << y;
            maiorMudanca = std::max(maiorMudanca, std::fabs(d - a));
        }
    }
    EXPECT_GT(maiorMudanca, 3.0);
    const LeituraPlateia depois = Plateia();
    EXPECT_GT(std::fabs(depois.VariacaoDb() - antes.VariacaoDb()), 0.3);
}

// ------------------------------------------------------------ plan view

TEST_F(LevelMapForm, PlanViewAreasShowTheSumOfBothSetsInOneScale) {
    mapa().miMapaNivelEstimado().Click();
    c().sldQtdTAVRO.SetValue(2);
    f().bsRibbon1.SetActivePage(1);
    Botao2().Click();
    ObjectStore& plan = f().cd.cdDataModule2;
    GradientPolygonObject* a1 = Area(plan, 1);
    GradientPolygonObject* a2 = Area(plan, 2);
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a2, nullptr);
    ASSERT_NE(a1->Niveis(), nullptr);
    ASSERT_NE(a2->Niveis(), nullptr);
    EXPECT_EQ(a1->Niveis()->escala, a2->Niveis()->escala);
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();

    // A cell of set 1's area holds both sets' sum at listener height.
    std::vector<FonteConjunto> conjuntos;
    for (int k = 1; k <= 2; ++k) {
        const PolygonObject* s = FindPolygon(plan, "tavro_" + std::to_string(k));
        ASSERT_NE(s, nullptr);
        const IPoint c0 = s->Vertex(0), c1 = s->Vertex(1);
        const double n = std::hypot(c1.x - c0.x, c1.y - c0.y);
        conjuntos.push_back({double(c0.x), double(c0.y), (c1.x - c0.x) / n, (c1.y - c0.y) / n});
    }
    const GradeNivel& g = *a1->Niveis();
    const int i = g.colunas / 2, j = g.linhas / 2;
    EXPECT_FLOAT_EQ(g.Nivel(i, j),
                    static_cast<float>(NivelPlanta(
                        FontesDoRig(ModeloRigDaJanela(c(), s())), conjuntos,
                        EscutaZona1(ModeloPlateiaDaJanela(c(), s())), g.CentroX(i), g.CentroY(j))));
    // The bar's note speaks of the horizontal coverage too.
    const auto& textos = mapa().imgEscala2Top.Picture().labels.texts;
    std::string nota;
    for (const VectorText& t : textos)
        if (t.color == kCorNota) nota += (nota.empty() ? "" : " ") + t.text;
    EXPECT_EQ(nota, NotaNivelEstimado(true, true));
}

} // namespace
} // namespace tavro
