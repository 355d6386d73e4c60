// "Manter o mapa atualizado" on ribbon button 2's menu: with it on (as a new
// window starts), a design edit under a shown map leaves it on the canvas
// (faded while the rig swings) and draws it again in place, of the same
// kind, once the rig has settled; with it off, the edit takes the map off
// for good. A page change or a rolled panel takes the map off either way. A
// map drawn while the rig swings is drawn again when it comes to rest.

#include "drawing/SceneLookup.h"
#include "support/LacoDeEventos.h"
#include "support/RetratoDoMapa.h"
#include "venue/MapaSpl.h"
#include "venue/VenueFixture.h"

#include <algorithm>
#include <functional>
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
    /// Whether the side view shows a map at this moment: the flag, the scale
    /// beside the canvas and an area that paints something (distance colours,
    /// or levels), the map drawn last or the one it replaces.
    bool MapaNaTela() {
        if (!s().EscalaVisivel || f().pnEscala1.Width() != MapaSpl::kLarguraPainel) return false;
        bool pinta = false;
        side().ForEach([&pinta](DrawObject& o) {
            const auto* g = dynamic_cast<const GradientPolygonObject*>(&o);
            if (g && g->Visible() && (!g->Niveis() || !g->Niveis()->niveis.empty())) pinta = true;
        });
        return pinta;
    }
    /// What the shown side-view map is.
    test::RetratoDoMapa Retrato() {
        const GradientPolygonObject* a = Area(side());
        return a ? test::RetrataArea(*a) : test::RetratoDoMapa{};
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
        // The old map stays while the rig swings into its new hang, faded
        // once the window finds it must wait for the rig.
        EXPECT_TRUE(s().EscalaVisivel);
        ASSERT_NE(Area(side()), nullptr);
        EXPECT_EQ(Contorno(), antes);
        EXPECT_TRUE(f().MapaPendente());
        ASSERT_TRUE(s().SimulacaoAtiva);
        EXPECT_FALSE(Area(side())->Esmaecida());
        Espera();
        EXPECT_TRUE(Area(side())->Esmaecida());
        EXPECT_EQ(Contorno(), antes);
        ASSERT_GE(Assenta(), 0);
        Espera();
        EXPECT_TRUE(s().EscalaVisivel);
        EXPECT_FALSE(f().MapaPendente());
        mapa().EsperaPrevisao();
        ASSERT_NE(Area(side()), nullptr);
        EXPECT_NE(Contorno(), antes) << "the fan of the new splay";
        EXPECT_FALSE(Area(side())->Esmaecida());
        EXPECT_EQ(FindPolygon(side(), "gradiente_anterior"), nullptr);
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
    const std::vector<IPoint> antes = Contorno();
    Digita(c().edtCompAmb(1), "40");
    EXPECT_TRUE(s().EscalaVisivel);
    EXPECT_EQ(Contorno(), antes) << "the old map until the window's next turn";
    Espera();
    ASSERT_TRUE(s().EscalaVisivel);
    EXPECT_FALSE(f().MapaPendente());
    const std::vector<IPoint> v = Contorno();
    ASSERT_FALSE(v.empty());
    const int xMax =
        std::max_element(v.begin(), v.end(), [](IPoint a, IPoint b) { return a.x < b.x; })->x;
    EXPECT_EQ(xMax, c().sldCompAmb(1).Value());
}

// Kept up to date, the map never leaves the canvas while the design is
// edited: the trim dragged (and let go) and splays clicked, the loop turning
// between the edits while the rig swings and the prediction computes. Each
// state the window passes through shows a map, the old one until the new one
// is ready, and the view keeps its scale: no map comes or goes to refit it.
TEST_F(MapaAtualizado, EditsInARowAlwaysShowAMapAtTheSameScale) {
    test::LacoDeEventos laco(janela);
    for (MenuItem* tipo :
         {&mapa().miMapaDistancia(), &mapa().miMapaNivelEstimado(), &mapa().miMapaPrevisao()}) {
        SCOPED_TRACE(tipo->Caption());
        laco.Executa([&] {
            tipo->Click();
            if (!s().EscalaVisivel) Botao2().Click();
        });
        mapa().EsperaPrevisao();
        laco.Voltas(2);
        ASSERT_TRUE(MapaNaTela());
        const std::vector<IPoint> antes = Contorno();
        double zoom = f().cd.cdDrawbox1.ZoomFactor();
        int estados = 0;
        auto observa = [&](const std::string& quando) {
            ++estados;
            EXPECT_TRUE(MapaNaTela()) << quando;
            EXPECT_EQ(f().cd.cdDrawbox1.ZoomFactor(), zoom) << quando;
        };
        // Every turn of the loop for `ms` of its clock.
        auto deixaCorrer = [&](int ms, const std::string& quando) {
            const std::int64_t fim = laco.AgoraMs() + ms;
            while (laco.AgoraMs() < fim) {
                laco.Voltas(1);
                observa(quando);
            }
        };
        Slider& altura = c().sldAlturaRig;
        for (int passo = 0; passo < 5; ++passo) {
            laco.Executa([&] { altura.SetValue(altura.Value() - 200); });
            observa("a altura arrastada");
            deixaCorrer(150, "entre dois passos do arrasto");
        }
        // Letting go commits the height, and the commit fits the view (with
        // its small changing margin) as it always does; the map stays, and
        // the scale the fit chose with it.
        laco.Executa([&] { altura.UserRelease(); });
        zoom = f().cd.cdDrawbox1.ZoomFactor();
        observa("a altura solta");
        deixaCorrer(300, "depois de soltar a altura");
        for (int k : {2, 3, 2}) {
            TrackEdit& abertura = c().Angulo(k);
            laco.Executa([&] { abertura.UserSetValue(abertura.Value() == 0 ? 4 : 0); });
            observa("um clique na abertura " + std::to_string(k));
            deixaCorrer(200, "o rig balança");
        }
        while (s().SimulacaoAtiva || f().MapaPendente()) {
            laco.Voltas(1);
            observa("até o rig parar");
            ASSERT_LT(estados, 100000);
        }
        mapa().EsperaPrevisao();
        laco.Voltas(2);
        observa("o rig parado");
        EXPECT_NE(Contorno(), antes) << "the map of the edited design";
        EXPECT_GT(estados, 50);
    }
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

// A map asked for while the rig still swings shows, once the rig hangs
// still, the design at rest: whatever its kind and whether or not it is
// kept up to date, it is then the very map a click draws anew.
TEST_F(MapaAtualizado, AMapAskedForWhileTheRigSwingsIsDrawnAgainForTheRigAtRest) {
    struct Edicao {
        const char* nome;
        std::function<void()> faz;
    };
    const Edicao edicoes[] = {
        {"Caixas", [this] { c().edtCaixas.UserSetValue(c().edtCaixas.Value() == 10 ? 7 : 10); }},
        {"abertura", [this] { c().Angulo(3).UserSetValue(c().Angulo(3).Value() == 0 ? 10 : 0); }},
    };
    for (MenuItem* tipo :
         {&mapa().miMapaDistancia(), &mapa().miMapaNivelEstimado(), &mapa().miMapaPrevisao()})
        for (const bool manter : {true, false})
            for (const Edicao& edicao : edicoes) {
                SCOPED_TRACE(tipo->Caption() + (manter ? ", mantido" : ", não mantido") + ", " +
                             edicao.nome);
                if (s().EscalaVisivel) Botao2().Click();
                if (mapa().ManterAtualizado() != manter) mapa().miManterMapa().Click();
                tipo->Click();
                const double anguloAntes = s().AnguloBumperAplicado;
                edicao.faz();
                ASSERT_TRUE(s().SimulacaoAtiva);
                Botao2().Click();
                ASSERT_TRUE(s().EscalaVisivel);
                ASSERT_GE(Assenta(), 0);
                Espera();
                mapa().EsperaPrevisao();
                ASSERT_NE(s().AnguloBumperAplicado, anguloAntes) << "the rig turned as it settled";
                const test::RetratoDoMapa assentado = Retrato();
                ASSERT_FALSE(assentado.contorno.empty());
                // Drawn anew by the user on the design at rest.
                Botao2().Click();
                Botao2().Click();
                mapa().EsperaPrevisao();
                EXPECT_TRUE(Retrato() == assentado);
                EXPECT_EQ(Contorno(), assentado.contorno);
            }
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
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
    // A set turned: its area stays until the window's next turn, then
    // follows the set's new aim.
    const std::vector<IPoint> antes = Area(plan, 2)->Vertices();
    c().Set(2).sldAngulo->SetValue(15);
    ASSERT_NE(Area(plan, 2), nullptr);
    EXPECT_EQ(Area(plan, 2)->Vertices(), antes);
    Espera();
    ASSERT_NE(Area(plan, 2), nullptr);
    EXPECT_NE(Area(plan, 2)->Vertices(), antes);
    EXPECT_FALSE(f().MapaPendente());
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

} // namespace
} // namespace tavro
