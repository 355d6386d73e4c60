// "Manter o mapa atualizado" on ribbon button 2's menu: with it on (as a new
// window starts), a design edit under a shown map takes it off and draws it
// again, of the same kind, once the rig has settled; with it off, the map
// stays off. A page change or a rolled panel takes the map off either way.

#include "drawing/SceneLookup.h"
#include "venue/MapaSpl.h"
#include "venue/VenueFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::VenueFixture;

class MapaAtualizado : public VenueFixture {
protected:
    void SetUp() override { ASSERT_GE(Assenta(), 0); }

    MapaSpl& mapa() { return form->mapa; }
    RibbonButton& Botao2() { return f().bsRibbon1.Button(2); }
    GradientPolygonObject* Area(ObjectStore& store, int k = 1) {
        return static_cast<GradientPolygonObject*>(
            FindPolygon(store, "gradiente_" + std::to_string(k)));
    }
    /// The map's timer fires as it would 100 ms after the edit.
    void Espera() {
        if (f().tmrMapa.Enabled()) f().tmrMapa.Fire();
    }
    std::vector<IPoint> Contorno() {
        const GradientPolygonObject* a = Area(side());
        return a ? a->Vertices() : std::vector<IPoint>{};
    }
};

TEST_F(MapaAtualizado, TheEntryIsOnAtFirstAndAClickTurnsIt) {
    EXPECT_EQ(mapa().miManterMapa().Caption(), "Manter o mapa atualizado");
    EXPECT_TRUE(mapa().miManterMapa().Checkable());
    EXPECT_TRUE(mapa().miManterMapa().Checked());
    EXPECT_TRUE(mapa().ManterAtualizado());
    mapa().miManterMapa().Click();
    EXPECT_FALSE(mapa().ManterAtualizado());
    EXPECT_FALSE(mapa().miManterMapa().Checked());
    mapa().miManterMapa().Click();
    EXPECT_TRUE(mapa().ManterAtualizado());
}

// Every kind of map follows a splay edit once the rig hangs still.
TEST_F(MapaAtualizado, ASplayEditDrawsTheSameKindOfMapForTheSettledRig) {
    for (MenuItem* tipo :
         {&mapa().miMapaDistancia(), &mapa().miMapaNivelEstimado(), &mapa().miMapaPrevisao()}) {
        SCOPED_TRACE(tipo->Caption());
        tipo->Click();
        if (!s().EscalaVisivel) Botao2().Click();
        mapa().EsperaPrevisao();
        const std::vector<IPoint> antes = Contorno();
        ASSERT_FALSE(antes.empty());
        const int abertura = c().Angulo(1).Value() == 0 ? 8 : 0;
        c().Angulo(1).SetValue(abertura);
        // Taken off at once: the rig is still to swing into its new hang.
        EXPECT_FALSE(s().EscalaVisivel);
        EXPECT_EQ(Area(side()), nullptr);
        EXPECT_TRUE(f().MapaPendente());
        ASSERT_GE(Assenta(), 0);
        Espera();
        EXPECT_TRUE(s().EscalaVisivel);
        EXPECT_FALSE(f().MapaPendente());
        mapa().EsperaPrevisao();
        ASSERT_NE(Area(side()), nullptr);
        EXPECT_NE(Contorno(), antes) << "the fan of the new splay";
        const bool niveis = tipo != &mapa().miMapaDistancia();
        ASSERT_EQ(Area(side())->Niveis() != nullptr, niveis);
        if (niveis) EXPECT_FALSE(Area(side())->Niveis()->niveis.empty());
        EXPECT_EQ(Botao2().ImageIndex(), 10);
    }
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

// An edit that moves no rig (the venue's length) draws the map again on the
// window's next turn; the map reaches the new far wall.
TEST_F(MapaAtualizado, AVenueEditDrawsTheMapToTheNewWall) {
    Botao2().Click();
    Digita(c().edtCompAmb(1), "40");
    EXPECT_FALSE(s().EscalaVisivel);
    Espera();
    ASSERT_TRUE(s().EscalaVisivel);
    const std::vector<IPoint> v = Contorno();
    ASSERT_FALSE(v.empty());
    const int xMax =
        std::max_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.x < b.x; })->x;
    EXPECT_EQ(xMax, c().sldCompAmb(1).Value());
}

// Off, an edit takes the map off and nothing draws it again.
TEST_F(MapaAtualizado, OffTheEditedMapStaysOff) {
    mapa().miManterMapa().Click();
    for (auto edita : std::vector<std::function<void()>>{
             [&] { c().Angulo(2).SetValue(4); }, [&] { Digita(c().edtCompAmb(1), "35"); }}) {
        Botao2().Click();
        ASSERT_TRUE(s().EscalaVisivel);
        edita();
        EXPECT_FALSE(s().EscalaVisivel);
        EXPECT_FALSE(f().MapaPendente());
        ASSERT_GE(Assenta(), 0);
        Espera();
        EXPECT_FALSE(s().EscalaVisivel);
        EXPECT_EQ(Area(side()), nullptr);
        EXPECT_EQ(Botao2().ImageIndex(), 2);
    }
}

// A page change, or the panel rolled, is no design edit: the map goes for good.
TEST_F(MapaAtualizado, APageChangeOrARolledPanelTakesTheMapOffForGood) {
    for (auto muda : std::vector<std::function<void()>>{
             [&] {
                 f().bsRibbon1.SetActivePage(1);
                 f().bsRibbon1.SetActivePage(0);
             },
             [&] { f().pnVistaLateral.OnDblClick(f().pnVistaLateral); }}) {
        Botao2().Click();
        ASSERT_TRUE(s().EscalaVisivel);
        muda();
        ASSERT_GE(Assenta(), 0);
        Espera();
        EXPECT_FALSE(s().EscalaVisivel);
        EXPECT_FALSE(f().MapaPendente());
    }
}

// The plan view keeps its maps: a second set shown and aimed has both its
// areas on the map that comes back.
TEST_F(MapaAtualizado, ThePlanViewKeepsItsMapThroughASetEdit) {
    f().bsRibbon1.SetActivePage(1);
    ASSERT_GE(Assenta(), 0);
    mapa().miMapaNivelEstimado().Click();
    Botao2().Click();
    ObjectStore& plan = f().cd.cdDataModule2;
    ASSERT_NE(Area(plan, 1), nullptr);
    ASSERT_EQ(Area(plan, 2), nullptr);
    c().sldQtdTAVRO.SetValue(2);
    ASSERT_GE(Assenta(), 0);
    Espera();
    EXPECT_TRUE(s().EscalaVisivel);
    ASSERT_NE(Area(plan, 1), nullptr);
    ASSERT_NE(Area(plan, 2), nullptr);
    EXPECT_NE(Area(plan, 2)->Niveis(), nullptr);
    EXPECT_EQ(f().pnEscala2.Width(), MapaSpl::kLarguraPainel);
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

} // namespace
} // namespace tavro
