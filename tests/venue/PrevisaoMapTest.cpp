// The prediction map of the main form: "Previsão" and its band on ribbon
// button 2's menu, the grid computed away from the window's thread and
// taken onto the side view's area, the bar's note with the air of the
// venue's fields, the level under the pointer, and the air's fields kept
// out of the project's record.

#include "acoustics/AbsorcaoDoAr.h"
#include "acoustics/PistoesDoRig.h"
#include "documents/ProjectFile.h"
#include "drawing/SceneLookup.h"
#include "levels/LevelMapScale.h"
#include "venue/MapaPrevisao.h"
#include "venue/MapaSpl.h"
#include "venue/NivelEstimado.h"
#include "venue/VenueFixture.h"

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::VenueFixture;

// Drives the main form's prediction map through a VenueFixture: each test works the menu items and
// ribbon button 2, waits for the background passes, then reads the level grid attached to the side
// view's "gradiente_1" polygon. Expected values come from a Previsao built straight from the
// captured project's rig model, so the map is checked against the model rather than against
// itself. MostraPrevisao is the usual way in: it chooses the map, then the band, shows the scale
// only when hidden, and blocks until the fine pass is taken. PontoA and Nota read back what is
// shown, so they need a finished pass first.
class PrevisaoMapForm : public VenueFixture {
protected:
    // Every test starts from a settled form, and a negative result from Assenta stops it before
    // any menu is touched.
    void SetUp() override { ASSERT_GE(Assenta(), 0); }

    MapaSpl& mapa() { return form->mapa; }
    RibbonButton& Botao2() { return f().bsRibbon1.Button(2); }
    GradientPolygonObject* Area() {
        return static_cast<GradientPolygonObject*>(FindPolygon(side(), "gradiente_1"));
    }
    /// Shows the prediction map in band `b` and waits for its fine pass.
    const GradeNivel& MostraPrevisao(Banda b) {
        mapa().miMapaPrevisao().Click();
        mapa().miBanda().Item(static_cast<int>(b)).Click();
        // Button 2 toggles the map (a further click takes it off, as the pointer test shows), so
        // it is clicked only while the scale is hidden.
        if (!s().EscalaVisivel) Botao2().Click();
        mapa().EsperaPrevisao();
        // Non-fatal checks are used here because gtest's ASSERT macros only compile in functions
        // that return void.
        EXPECT_NE(Area(), nullptr);
        EXPECT_NE(Area()->Niveis(), nullptr);
        return *Area()->Niveis();
    }
    /// The prediction of the rig on screen, as the model of the design gives it.
    Previsao DoRig(const CondicoesDoAr& ar = {}) {
        // Captures the project, models the rig with the bumper angle that is applied on screen,
        // and turns it into pistons under `ar`, which is the default air unless a test passes one.
        return Previsao(
            PistoesDoRig(CalculaModeloRig(f().CapturaProjeto(), s().AnguloBumperAplicado)), ar);
    }
    /// A cell centre of the shown map inside its area, about `distanciaMm`
    /// from the middle of the array's front (the nearest such, or the
    /// farthest when none is that far).
    RPoint PontoA(double distanciaMm) {
        // Scans every cell centre, keeps those inside the area's outline where the map reports a
        // level, and returns the one whose distance from vertex 0 is nearest to distanciaMm;
        // asking for 1e9 makes each error about 1e9 minus the distance, so the farthest cell wins.
        // If no cell qualifies, {0, 0} is returned.
        const GradeNivel& g = *Area()->Niveis();
        const IPoint s0 = Area()->Vertex(0);
        RPoint melhor{};
        double erro = 1e300;
        for (int j = 0; j < g.linhas; ++j)
            for (int i = 0; i < g.colunas; ++i) {
                const double x = g.CentroX(i), y = g.CentroY(j);
                if (!DentroDoContorno(Area()->Vertices(), x, y) || !mapa().NivelPrevistoEm(x, y))
                    continue;
                const double e = std::abs(std::hypot(x - s0.x, y - s0.y) - distanciaMm);
                if (e < erro) {
                    erro = e;
                    melhor = {x, y};
                }
            }
        return melhor;
    }
    std::string Nota() {
        std::string lida;
        // Note labels are picked by their colour and joined with single spaces, so a phrase laid
        // out across several labels still matches a single find.
        for (const VectorText& t : mapa().imgEscala1Top.Picture().labels.texts)
            if (t.color == kCorNota) lida += (lida.empty() ? "" : " ") + t.text;
        return lida;
    }
};

TEST_F(PrevisaoMapForm, TheMenuOffersThePredictionAndItsBands) {
    EXPECT_EQ(mapa().miMapaPrevisao().Caption(), "Previsão");
    const MenuItem& bandas = mapa().miBanda();
    const std::vector<std::string> esperadas{
        "63", "125", "250", "500", "1k", "2k", "4k", "8k", "16k", "Banda larga", "Banda larga (A)"};
    ASSERT_EQ(bandas.Items().size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(bandas.Items()[i]->Caption(), esperadas[i]);

    // Item 7 is the eighth caption, "8k", so the chosen band is Oitava8k and afterwards only that
    // item is checked.
    mapa().miBanda().Item(7).Click();
    EXPECT_EQ(mapa().previsao.BandaEscolhida(), Banda::Oitava8k);
    for (std::size_t i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(bandas.Items()[i]->Checked(), i == 7) << esperadas[i];
    // Choosing the prediction type only moves the check mark among the three map items; nothing is
    // computed or shown until button 2 is clicked.
    mapa().miMapaPrevisao().Click();
    EXPECT_EQ(mapa().Tipo(), TipoMapa::Previsao);
    EXPECT_TRUE(mapa().miMapaPrevisao().Checked());
    EXPECT_FALSE(mapa().miMapaNivelEstimado().Checked());
    EXPECT_FALSE(mapa().miMapaDistancia().Checked());
    EXPECT_FALSE(s().EscalaVisivel) << "choosing only remembers";
}

TEST_F(PrevisaoMapForm, TheAreaWaitsForThePassesAndThenShowsTheFineGrid) {
    std::atomic<int> avisos{0};
    // Each pass calls the callback; the counter is atomic because the passes are computed away
    // from the test's thread.
    mapa().previsao.SetAviso([&avisos] { ++avisos; });
    mapa().miMapaPrevisao().Click();
    Botao2().Click();
    ASSERT_NE(Area(), nullptr);
    // Nothing is taken until the window's thread takes it: the area shows
    // no level rather than the distance colours.
    ASSERT_NE(Area()->Niveis(), nullptr);
    EXPECT_TRUE(Area()->Niveis()->niveis.empty());
    // Espera only waits for the computation; RecebePrevisao is what hands a finished pass to the
    // area, and it returns false once the latest pass has been taken.
    mapa().previsao.Espera();
    EXPECT_EQ(avisos.load(), 2) << "the coarse pass, then the fine one";
    ASSERT_TRUE(mapa().RecebePrevisao());
    EXPECT_TRUE(mapa().previsao.Final());
    EXPECT_FALSE(mapa().RecebePrevisao()) << "a pass is taken once";
    const GradeNivel& g = *Area()->Niveis();
    EXPECT_EQ(g.passoMm, 100.0);
    // The scale's top is a multiple of 3 dB, in line with the 3 dB bands of EscalaAte.
    EXPECT_EQ(std::fmod(g.escala.topoDb, 3.0), 0.0);
    EXPECT_EQ(f().pnEscala1.Width(), MapaSpl::kLarguraPainel);
    // Clearing the callback keeps it from reaching the stack-local counter after the test has
    // returned.
    mapa().previsao.SetAviso(nullptr);
}

TEST_F(PrevisaoMapForm, CellsInsideTheFanHoldTheRigsPredictionInTheBand) {
    for (const Banda b : {Banda::Oitava125, Banda::Oitava8k, Banda::BandaLargaA}) {
        const GradeNivel& g = MostraPrevisao(b);
        const Previsao p = DoRig();
        int lidas = 0;
        // Every 7th row and 11th column are sampled in three bands; requiring more than 20 samples
        // inside the fan keeps the check from passing on an empty sample.
        for (int j = 0; j < g.linhas; j += 7) {
            for (int i = 0; i < g.colunas; i += 11) {
                const double x = g.CentroX(i), y = g.CentroY(j);
                if (!DentroDoContorno(Area()->Vertices(), x, y)) continue;
                ASSERT_FALSE(std::isnan(g.Nivel(i, j))) << i << ", " << j;
                EXPECT_NEAR(g.Nivel(i, j), p.Nivel(b, x, y), 0.1) << RotuloDaBanda(b);
                ++lidas;
            }
        }
        EXPECT_GT(lidas, 20) << RotuloDaBanda(b);
        // The streamed front() runs only when the check fails, that is, only when errors is not
        // empty.
        EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    }
}

// Drier air takes more of 8 kHz (at 20 °C, 10 % against 50 %): typing it
// into the field lowers the far seats by more than the near ones, and the
// map is then the rig's prediction in that air.
TEST_F(PrevisaoMapForm, TypingADrierAirTakesMoreOffTheFarSeats) {
    // The field is typed into and the form settled again before the map is first shown, so both
    // readings below are taken under the same settings except humidity.
    Digita(c().edtCompAmb(1), "45");
    ASSERT_GE(Assenta(), 0);
    MostraPrevisao(Banda::Oitava8k);
    // The near and far cells must be over 30 m apart so that the extra absorption over the longer
    // path can exceed the 1 dB margin checked below.
    const RPoint perto = PontoA(5000.0), longe = PontoA(1e9);
    ASSERT_GT(std::hypot(longe.x - perto.x, longe.y - perto.y), 30000.0);
    const double pertoAntes = *mapa().NivelPrevistoEm(perto.x, perto.y);
    const double longeAntes = *mapa().NivelPrevistoEm(longe.x, longe.y);
    Digita(mapa().previsao.edtUmidade, "10");
    mapa().EsperaPrevisao();
    const double quedaPerto = pertoAntes - *mapa().NivelPrevistoEm(perto.x, perto.y);
    const double quedaLonge = longeAntes - *mapa().NivelPrevistoEm(longe.x, longe.y);
    CondicoesDoAr seco;
    seco.umidadePercent = 10.0;
    // Confirms the premise in the absorption model itself, independently of the map: drier air
    // absorbs more at 8 kHz.
    ASSERT_GT(AbsorcaoDoAr(8000.0, seco), AbsorcaoDoAr(8000.0, CondicoesDoAr{}));
    EXPECT_GT(quedaPerto, 0.0);
    EXPECT_GT(quedaLonge, quedaPerto + 1.0);
    const Previsao p = DoRig(seco);
    EXPECT_NEAR(*mapa().NivelPrevistoEm(longe.x, longe.y),
                p.Nivel(Banda::Oitava8k, longe.x, longe.y), 0.1);
    EXPECT_NE(Nota().find("absorção do ar a 20 °C e 10 %"), std::string::npos) << Nota();
}

TEST_F(PrevisaoMapForm, TheNoteSaysTheAssumptionsWithTheFieldsAir) {
    MostraPrevisao(Banda::Oitava1k);
    EXPECT_NE(Nota().find("Previsão: caixas como pistões em fase, 128 dB a 1 m, absorção do ar a "
                          "20 °C e 50 %, sem reflexões"),
              std::string::npos)
        << Nota();
    // The field takes a comma as its decimal separator and the note echoes the text the same way.
    Digita(mapa().previsao.edtTemperatura, "25,5");
    Digita(mapa().previsao.edtUmidade, "70");
    mapa().EsperaPrevisao();
    EXPECT_NE(Nota().find("absorção do ar a 25,5 °C e 70 %"), std::string::npos) << Nota();
    // The form's scale metafile must hold the same labels as the picture, so the note is not only
    // on screen.
    EXPECT_EQ(f().MetafileEscala.texts, mapa().imgEscala1Top.Picture().labels.texts);
}

TEST_F(PrevisaoMapForm, AChangeOfBandWhileComputingRestartsInTheNewBand) {
    mapa().miMapaPrevisao().Click();
    Botao2().Click();
    // Straight away, before any pass is taken.
    mapa().miBanda().Item(static_cast<int>(Banda::Oitava16k)).Click();
    mapa().EsperaPrevisao();
    const GradeNivel& g = *Area()->Niveis();
    const Previsao p = DoRig();
    const RPoint q = PontoA(15000.0);
    const double x = q.x, y = q.y;
    ASSERT_TRUE(mapa().NivelPrevistoEm(x, y));
    EXPECT_NEAR(*mapa().NivelPrevistoEm(x, y), p.Nivel(Banda::Oitava16k, x, y), 0.3);
    EXPECT_GT(std::abs(*mapa().NivelPrevistoEm(x, y) - p.Nivel(Banda::Oitava1k, x, y)), 1.0);
    EXPECT_EQ(g.passoMm, 100.0);
}

TEST_F(PrevisaoMapForm, TheLevelUnderThePointerIsReadOnlyOverAShownPrediction) {
    MostraPrevisao(Banda::Oitava2k);
    // Vertex 0 is read while the prediction is shown; 5000 mm to its left is behind the array.
    const IPoint s0 = Area()->Vertex(0);
    const RPoint q = PontoA(12000.0);
    const double x = q.x, y = q.y;
    mapa().miMapaDistancia().Click();
    Botao2().Click();
    EXPECT_FALSE(mapa().NivelPrevistoEm(x, y)) << "no map";
    mapa().miMapaNivelEstimado().Click();
    Botao2().Click();
    EXPECT_FALSE(mapa().NivelPrevistoEm(x, y)) << "the estimated map";
    MostraPrevisao(Banda::Oitava2k);
    EXPECT_TRUE(mapa().NivelPrevistoEm(x, y));
    EXPECT_FALSE(mapa().NivelPrevistoEm(s0.x - 5000.0, y)) << "behind the array";
    // The reading rounds to one decimal with a comma, so 97.26 becomes "97,3".
    EXPECT_EQ(TextoNivelPrevisto(Banda::Oitava2k, 97.26), "Previsão 2k: 97,3 dB");
    Botao2().Click();
    EXPECT_FALSE(mapa().NivelPrevistoEm(x, y)) << "map taken off";
}

TEST_F(PrevisaoMapForm, TheAirIsNoPartOfTheProjectsRecord) {
    // Both records start value-initialised, so equality reflects only what GravaCampos fills in
    // from the captured project.
    RegistroProjeto antes{}, depois{};
    GravaCampos(f().CapturaProjeto(), antes);
    Digita(mapa().previsao.edtTemperatura, "35");
    Digita(mapa().previsao.edtUmidade, "15");
    GravaCampos(f().CapturaProjeto(), depois);
    EXPECT_EQ(antes, depois);
    EXPECT_EQ(mapa().previsao.Ar().temperaturaC, 35.0);
    EXPECT_EQ(mapa().previsao.Ar().umidadePercent, 15.0);
}

TEST_F(PrevisaoMapForm, ThePlanViewShowsTheEstimatedLevelForThePrediction) {
    mapa().miMapaPrevisao().Click();
    // Page 1 shows the plan view, whose area lives in cdDataModule2; there the grid is already
    // filled and nothing is running right after the click, with no wait on any pass.
    f().bsRibbon1.SetActivePage(1);
    Botao2().Click();
    auto* area =
        static_cast<GradientPolygonObject*>(FindPolygon(f().cd.cdDataModule2, "gradiente_1"));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->Niveis(), nullptr);
    EXPECT_FALSE(area->Niveis()->niveis.empty());
    EXPECT_FALSE(mapa().previsao.EmCurso());
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

} // namespace
} // namespace tavro
