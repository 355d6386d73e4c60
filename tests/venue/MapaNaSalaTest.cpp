// The side-view map stays in the room and in front of the array: the fan's
// outline cut at the room's bounds and at the array's front, maps of arrays
// whose outer boxes face backwards, and a map asked for while the ribbon
// changes page.

#include "drawing/OutlineReference.h"
#include "drawing/SceneLookup.h"
#include "shell/ModelosDaJanela.h"
#include "support/HeadlessForm.h"
#include "venue/MapaSpl.h"
#include "venue/Venue.h"
#include "venue/VenueFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::HeadlessForm;
using test::VenueFixture;

// ------------------------------------------------------------ the outline cut

struct CasoRecorte {
    std::string nome;
    std::vector<IPoint> area;
    std::vector<IPoint> esperada;
};

void PrintTo(const CasoRecorte& c, std::ostream* os) {
    *os << c.nome;
}

// A room 10 m long and 6 m high; the array's front begins at x = -100.
constexpr int kXFrente = -100;
constexpr int kL = 10000;
constexpr int kH = 6000;

class RecorteNaSala : public ::testing::TestWithParam<CasoRecorte> {};

// Inside, borders included, repeated points and all.
const std::vector<IPoint> kDentro{{0, 3000},  {0, 3000}, {-100, 3100}, {10000, 6000},
                                  {10000, 0}, {4000, 0}, {-100, 2900}, {0, 3000}};

TEST_P(RecorteNaSala, KeepsWhatLiesInsideAndTheSourceFirst) {
    const CasoRecorte& c = GetParam();
    EXPECT_EQ(RecortaAreaNaSala(c.area, kXFrente, kL, kH), c.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    SplMap, RecorteNaSala,
    ::testing::Values(
        // Already inside: the same list, point for point.
        CasoRecorte{"Inside", kDentro, kDentro},
        // The lower ray reaches the floor 4 m behind the array: the area ends
        // where it crosses the array's front and the floor there.
        CasoRecorte{
            "BehindTheArrayOnTheFloor",
            {{0, 2000}, {0, 2100}, {10000, 3000}, {10000, 0}, {-4000, 0}, {0, 1900}},
            {{0, 2000}, {0, 2100}, {10000, 3000}, {10000, 0}, {-100, 0}, {-100, 1852}, {0, 1900}}},
        // The upper ray leaves through the top far behind the stage.
        CasoRecorte{"BehindTheStageAtTheTop",
                    {{0, 3000}, {0, 3100}, {-98000, 6000}, {10000, 6000}, {10000, 0}, {0, 2900}},
                    {{0, 3000},
                     {0, 3100},
                     {-100, 3103},
                     {-100, 6000},
                     {10000, 6000},
                     {10000, 0},
                     {0, 2900}}},
        // Past the far wall and above the top: cut at both.
        CasoRecorte{"PastTheWallAndTheTop",
                    {{0, 3000}, {12000, 9000}, {12000, 3000}},
                    {{0, 3000}, {6000, 6000}, {10000, 6000}, {10000, 3000}}},
        // Below the floor ahead of the array: cut at the floor.
        CasoRecorte{"BelowTheFloor",
                    {{0, 1000}, {8000, 1000}, {8000, -1000}},
                    {{0, 1000}, {8000, 1000}, {8000, 0}, {4000, 0}}},
        // A crossing put ahead of the source: the source leads again.
        CasoRecorte{"SourceFirst",
                    {{0, 3000}, {5000, 3000}, {-2000, 1000}},
                    {{0, 3000}, {5000, 3000}, {-100, 1543}, {-100, 2900}}},
        // Nothing of it in the room.
        CasoRecorte{"Outside", {{11000, 3000}, {12000, 3000}, {12000, 4000}}, {}}),
    [](const ::testing::TestParamInfo<CasoRecorte>& info) { return info.param.nome; });

// ------------------------------------------------------------ maps drawn by the form

/// The rearmost point of the front of boxes 1..N as drawn.
double FrenteDoArranjo(MainForm& f) {
    double x = std::numeric_limits<double>::infinity();
    for (int k = 1; k <= f.ctl.edtCaixas.Value(); ++k) {
        const PolygonObject& caixa = *f.obj.Caixa.at(k);
        x = std::min({x, double(caixa.Vertex(3).x), double(caixa.Vertex(6).x),
                      FrontReferencePoint(caixa).x});
    }
    return x;
}

struct CasoMapa {
    std::string nome;
    int fixacao;
    int subs;
    int caixas;
    std::array<double, 12> aberturas;
    double alturaM; ///< the trim typed after the design is on screen; 0 keeps the record's
};

void PrintTo(const CasoMapa& c, std::ostream* os) {
    *os << c.nome;
}

class MapaDoFormulario : public VenueFixture, public ::testing::WithParamInterface<CasoMapa> {};

// Both kinds of map: every point of the area in the room and at or in front
// of the array's front, the source first, the level grid over no more than
// the area.
TEST_P(MapaDoFormulario, StaysInTheRoomAndInFrontOfTheArray) {
    const CasoMapa& caso = GetParam();
    TProjeto p = f().CapturaProjeto();
    PreenchePadrao(p, caso.fixacao, s());
    p.QtdSubs = caso.subs;
    p.QtdCaixas = caso.caixas;
    p.AngulosCaixas = caso.aberturas;
    f().AplicaDesenho(p);
    ASSERT_GE(Assenta(), 0);
    if (caso.alturaM > 0) {
        Digita(c().edtAlturaRig, std::to_string(caso.alturaM));
        ASSERT_GE(Assenta(), 0);
    }
    const int L = c().sldCompAmb(1).Value();
    const int H = AlturaDoQuadroMm(c().sldAlturaRig.Max(), ModeloRigDaJanela(c(), f().estado));
    const double frente = FrenteDoArranjo(f());

    for (TipoMapa tipo : {TipoMapa::Distancia, TipoMapa::NivelEstimado}) {
        SCOPED_TRACE(tipo == TipoMapa::Distancia ? "distance" : "level");
        f().mapa.EscolheTipo(tipo);
        f().bsRibbon1.Button(2).Click();
        ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
        const GradientPolygonObject* area = f().mapa.Gradiente1.Get();
        ASSERT_NE(area, nullptr);
        const std::vector<IPoint>& v = area->Vertices();
        for (IPoint q : v) {
            EXPECT_GE(q.x, std::floor(frente)) << q.x << ", " << q.y;
            EXPECT_LE(q.x, L) << q.x << ", " << q.y;
            EXPECT_GE(q.y, 0) << q.x << ", " << q.y;
            EXPECT_LE(q.y, H) << q.x << ", " << q.y;
        }
        // The source: the middle of the array's front (the joint of the two
        // middle boxes for an even count).
        const int n = c().edtCaixas.Value();
        if (n % 2 == 0) EXPECT_EQ(v.front(), f().obj.Caixa[n / 2]->Vertex(6));
        if (tipo == TipoMapa::NivelEstimado) {
            ASSERT_TRUE(area->Niveis());
            const GradeNivel& g = *area->Niveis();
            EXPECT_GE(g.x0, std::floor(frente));
            EXPECT_GE(g.y0, 0.0);
            EXPECT_LE(g.x0 + g.Largura(), L + g.passoMm);
            EXPECT_LE(g.y0 + g.Altura(), H + g.passoMm);
        }
        f().bsRibbon1.Button(2).Click();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SplMap, MapaDoFormulario,
    ::testing::Values(
        // The stack's upper boxes lean back over it: the upper ray meets the
        // top of the room far behind the stage.
        CasoMapa{"StackCurledBackwards", kFixacaoStacked, 0, 12,
                 std::array<double, 12>{6, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}, 0},
        // A hung array curled until its lower boxes face back under it.
        CasoMapa{"HungCurledBackwards", kFixacaoFlown, 0, 12,
                 std::array<double, 12>{6, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14}, 0},
        // The trim at its lowest, the array at 100 mm over the floor.
        CasoMapa{"HungAtTheLowestTrim", kFixacaoFlown, 2, 8,
                 std::array<double, 12>{0, 2, 4, 6, 8, 10, 12, 14}, 2.5},
        // An ordinary design, whose map was always inside.
        CasoMapa{"Default", kFixacaoFlown, 1, 10, std::array<double, 12>{}, 0}),
    [](const ::testing::TestParamInfo<CasoMapa>& info) { return info.param.nome; });

// ------------------------------------------------------------ page changes

// A click on the map's button that waits in the queue while the ribbon
// changes page (delivered by a physics tick the page change lets run) must
// not leave a map on the page that goes; the side view then holds what a new
// window with the same design and its map holds.
class MapaNaPagina : public VenueFixture {};

TEST_F(MapaNaPagina, AClickDuringAPageChangeLeavesNoAreaBehind) {
    ASSERT_GE(Assenta(), 0);
    c().edtFuro.UserSetValue(5); // the rig swings again: ticks are due
    ASSERT_TRUE(f().physics.TimerFisica().Enabled());

    int profundidade = 0;
    bool clicou = false;
    platform.laco = [&] {
        struct Nivel {
            int& n;
            ~Nivel() { --n; }
        } nivel{++profundidade};
        if (profundidade == 1) {
            // The page change lets the queue run: a physics tick, which lets
            // it run in turn and so delivers the click.
            f().physics.TimerFisica().Tick();
        } else if (!clicou) {
            clicou = true;
            f().bsRibbon1.Button(2).Click();
        }
    };
    f().bsRibbon1.SetActivePage(1);
    ASSERT_TRUE(clicou);
    platform.laco = [this] { janela.Laco(); };

    // On the plan page nothing says a map is shown, and none is.
    auto areas = [](const ObjectStore& store) {
        int n = 0;
        store.ForEach(
            [&n](DrawObject& o) { n += dynamic_cast<GradientPolygonObject*>(&o) != nullptr; });
        return n;
    };
    EXPECT_EQ(s().EscalaVisivel, areas(f().cd.cdDataModule2) > 0);
    EXPECT_EQ(f().bsRibbon1.Button(2).ImageIndex(), s().EscalaVisivel ? 10 : 2);
    EXPECT_EQ(areas(side()), 0);

    ASSERT_GE(Assenta(), 0);
    f().bsRibbon1.SetActivePage(0);
    f().bsRibbon1.Button(2).Click();
    ASSERT_TRUE(s().EscalaVisivel);
    EXPECT_EQ(areas(side()), 1);

    HeadlessForm nova;
    nova.form->AplicaDesenho(f().CapturaProjeto());
    ASSERT_GE(nova.Assenta(), 0);
    nova.form->bsRibbon1.Button(2).Click();
    EXPECT_EQ(side().Count(), nova.form->cd.cdDataModule1.Count());
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
}

} // namespace
} // namespace tavro
