// The sound-pressure map of the main form: the outline of the side-view fan,
// the map drawn and removed by ribbon button 2 in either view, its failure
// shown once, and which edits take a shown map away.

#include "venue/MapaSpl.h"

#include "drawing/OutlineReference.h"
#include "drawing/RigTemplates.h"
#include "drawing/SceneLookup.h"
#include "base/Rounding.h"
#include "venue/VenueFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {
namespace {

using test::VenueFixture;

// ------------------------------------------------------------ point list

// Box k of a made-up array: distinct corners so the order shows.
FrenteCaixa Frente(int k) {
    return {{1000 + k, 5000 - 100 * k},
            {2000 + k, 5000 - 100 * k - 50},
            {1500.4 + k, 5000.0 - 100 * k - 25}};
}

std::vector<FrenteCaixa> Arranjo(int n) {
    std::vector<FrenteCaixa> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(Frente(k));
    return v;
}

IPoint Meio(int k) {
    const FrenteCaixa f = Frente(k);
    return {RoundHalfEven(f.meio.x), RoundHalfEven(f.meio.y)};
}

constexpr int L = 15000;
constexpr int H = 16000;

struct CasoPontos {
    std::string nome;
    int n;
    bool empilhado;
    RPoint fimA;
    RPoint fimB;
    std::vector<IPoint> esperados;
};

void PrintTo(const CasoPontos& c, std::ostream* os) {
    *os << c.nome;
}

class SideAreaOutline : public ::testing::TestWithParam<CasoPontos> {};

TEST_P(SideAreaOutline, RunsSourceFaceRayCornersRayFace) {
    const CasoPontos& c = GetParam();
    const std::vector<FrenteCaixa> caixas = Arranjo(c.n);
    EXPECT_EQ(PontosAreaLateral(caixas, c.empilhado, c.fimA, c.fimB, L, H), c.esperados);
}

IPoint V3(int k) {
    return Frente(k).v3;
}
IPoint V6(int k) {
    return Frente(k).v6;
}

INSTANTIATE_TEST_SUITE_P(
    SplMap, SideAreaOutline,
    ::testing::Values(
        // Even, flown: the joint of boxes 2 and 3, up the face, down the
        // rays, back up the face to the joint. The wall ends get the floor corner.
        CasoPontos{
            "EvenFlown",
            4,
            false,
            {15000, 9000.4},
            {15000, 1000},
            {V6(2), V3(2), V3(1), {15000, 9000}, {15000, 0}, {15000, 1000}, V6(4), V6(3), V6(2)}},
        CasoPontos{"OddFlown",
                   3,
                   false,
                   {15000, 9000},
                   {12000.6, 0},
                   {Meio(2), V3(2), V3(1), {15000, 9000}, {15000, 0}, {12001, 0}, V6(3), V6(2)}},
        CasoPontos{
            "EvenStacked",
            4,
            true,
            {15000, 9000},
            {15000, 1000},
            {V6(2), V6(2), V6(3), V6(4), {15000, 9000}, {15000, 0}, {15000, 1000}, V3(1), V3(2)}},
        CasoPontos{"OneBoxStacked",
                   1,
                   true,
                   {15000, 9000},
                   {15000, 1000},
                   {Meio(1), V6(1), {15000, 9000}, {15000, 0}, {15000, 1000}, V3(1)}},
        CasoPontos{"OneBoxFlown",
                   1,
                   false,
                   {15000, 9000},
                   {15000, 1000},
                   {Meio(1), V3(1), {15000, 9000}, {15000, 0}, {15000, 1000}, V6(1)}},
        // Upper ray through the top, lower ray on the wall above the floor.
        CasoPontos{
            "TopAndWall",
            2,
            false,
            {9000, 16000},
            {15000, 2000},
            {V6(1), V3(1), {9000, 16000}, {15000, 16000}, {15000, 0}, {15000, 2000}, V6(2), V6(1)}},
        // Upper ray through the top, lower ray on the floor: the top corner,
        // the wall at the ray's height, the floor corner.
        CasoPontos{"TopAndFloor",
                   2,
                   false,
                   {9000, 16000},
                   {11000, 0},
                   {V6(1),
                    V3(1),
                    {9000, 16000},
                    {15000, 16000},
                    {15000, 16000},
                    {15000, 0},
                    {11000, 0},
                    V6(2),
                    V6(1)}},
        // Upper ray on the floor: no corner at all.
        CasoPontos{"UpperRayOnTheFloor",
                   2,
                   false,
                   {13000, 0},
                   {8000, 0},
                   {V6(1), V3(1), {13000, 0}, {8000, 0}, V6(2), V6(1)}}),
    [](const ::testing::TestParamInfo<CasoPontos>& info) { return info.param.nome; });

// ------------------------------------------------------------ the form

class SplMapForm : public VenueFixture {
protected:
    void SetUp() override { ASSERT_GE(Assenta(), 0); }

    MapaSpl& mapa() { return form->mapa; }
    RibbonButton& Botao2() { return f().bsRibbon1.Button(2); }
    GradientPolygonObject* Area(ObjectStore& store, const std::string& nome) {
        return static_cast<GradientPolygonObject*>(FindPolygon(store, nome));
    }
    static bool NaMoldura(IPoint p) { return p.x == L || p.y == 0 || p.y == H; }
};

TEST_F(SplMapForm, ButtonDrawsTheFanFromTheArraysFrontWithItsScale) {
    // D in pixels is taken at the scale the side view has before the refit.
    const double escala = f().cd.cdDrawbox1.Scale();
    Botao2().Click();

    EXPECT_TRUE(s().EscalaVisivel);
    EXPECT_EQ(Botao2().ImageIndex(), 10);
    EXPECT_EQ(f().pnEscala1.Width(), 100);
    EXPECT_EQ(f().pnEscala2.Width(), 0);
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    EXPECT_EQ(platform.cursorSaves, platform.cursorRestores);

    GradientPolygonObject* area = Area(side(), "gradiente_1");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(mapa().Gradiente1.Get(), area);
    EXPECT_EQ(Area(f().cd.cdDataModule2, "gradiente_1"), nullptr);
    // Ten boxes, hung: from the joint of boxes 5 and 6 up the face of boxes
    // 5 to 1, out along the rays to the frame, back up the face of 10 to 5.
    const auto& v = area->Vertices();
    ASSERT_EQ(v.size(), 15u);
    EXPECT_EQ(v[0], Caixa(5)->Vertex(6));
    for (int k = 5; k >= 1; --k)
        EXPECT_EQ(v[6 - k], Caixa(k)->Vertex(3)) << "box " << k;
    EXPECT_TRUE(NaMoldura(v[6])) << v[6].x << ", " << v[6].y;
    for (int k = 10; k >= 5; --k)
        EXPECT_EQ(v[19 - k], Caixa(k)->Vertex(6)) << "box " << k;
    EXPECT_EQ(v.back(), v.front());

    // The axis is left collapsed; D is its length before that.
    const LineObject& eixo = *form->obj.LinhaEixo;
    EXPECT_EQ(eixo.Start(), eixo.End());
    EXPECT_GT(mapa().DistanciaGradiente(), 10000.0);
    EXPECT_DOUBLE_EQ(mapa().DistanciaGradientePixels(),
                     RoundHalfEven(mapa().DistanciaGradiente()) * escala);
    EXPECT_EQ(area->GradDistPixels(), mapa().DistanciaGradientePixels());
    EXPECT_EQ(area->GradDistance(), mapa().DistanciaGradiente());
    EXPECT_EQ(area->Caixas(), 10);

    // Red to 10 m and on to green; the bar's first label reads the 10 m level.
    const std::vector<TSolvarGradientColor>& stops = area->Gradient().Colors();
    ASSERT_GE(stops.size(), 5u);
    EXPECT_EQ(stops[1].Color(), kCorVermelho);
    EXPECT_EQ(stops[4].Color(), kCorVerde);
    const ScalePicture& quadro = mapa().imgEscala1Top.Picture();
    EXPECT_EQ(quadro.Height(), f().cd.cdDrawbox1.ViewportHeight());
    ASSERT_FALSE(quadro.labels.texts.empty());
    EXPECT_EQ(quadro.labels.texts.front().text, "127,8dB / 10m");
    EXPECT_EQ(f().MetafileEscala.texts, quadro.labels.texts);
}

// A short venue ends the map before 8N metres: the scale labels the stops the
// area has, and no error box comes up for a valid design.
TEST_F(SplMapForm, AShortVenueLabelsTheStopsItHasWithoutAnError) {
    Digita(c().edtCompAmb(1), "5");
    Botao2().Click();
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    GradientPolygonObject* area = Area(side(), "gradiente_1");
    ASSERT_NE(area, nullptr);
    const std::size_t paradas = area->Gradient().Colors().size();
    ASSERT_LT(paradas, 5u); // the map ends before 80 m
    int rotulosDeParada = 0;
    for (const VectorText& t : mapa().imgEscala1Top.Picture().labels.texts)
        rotulosDeParada += t.color == Rgb{0, 0, 128};
    EXPECT_EQ(rotulosDeParada, static_cast<int>(paradas) - 1);
}

TEST_F(SplMapForm, PressingAgainRemovesMapAndBar) {
    Botao2().Click();
    Botao2().Click();
    EXPECT_FALSE(s().EscalaVisivel);
    EXPECT_EQ(Botao2().ImageIndex(), 2);
    EXPECT_EQ(f().pnEscala1.Width(), 0);
    EXPECT_EQ(f().pnEscala2.Width(), 0);
    EXPECT_EQ(Area(side(), "gradiente_1"), nullptr);
    // A third press draws it anew.
    Botao2().Click();
    EXPECT_NE(Area(side(), "gradiente_1"), nullptr);
}

TEST_F(SplMapForm, StackedArrayStartsFromItsMiddleAndRunsUpTheFace) {
    c().rgFixacao.SetItemIndex(kFixacaoStacked);
    c().edtCaixas.SetValue(5);
    Assenta();
    Botao2().Click();
    GradientPolygonObject* area = Area(side(), "gradiente_1");
    ASSERT_NE(area, nullptr);
    const auto& v = area->Vertices();
    const RPoint meio = FrontReferencePoint(*Caixa(3));
    EXPECT_EQ(v[0], (IPoint{RoundHalfEven(meio.x), RoundHalfEven(meio.y)}));
    for (int k = 3; k <= 5; ++k)
        EXPECT_EQ(v[k - 2], Caixa(k)->Vertex(6)) << "box " << k;
    EXPECT_EQ(v[v.size() - 3], Caixa(1)->Vertex(3));
    EXPECT_EQ(v.back(), Caixa(3)->Vertex(3));
    EXPECT_TRUE(platform.errors.empty());
}

// ------------------------------------------------------------ plan view

class SplMapPlan : public SplMapForm {
protected:
    void SetUp() override {
        SplMapForm::SetUp();
        f().bsRibbon1.SetActivePage(1);
        // The tests draw their own sets; the plan view's build is taken away.
        f().cd.cdDataModule2.Clear();
    }
    /// A set symbol facing +x with its front at `frente`, and its two lines.
    void Conjunto(int k, IPoint frente, IPoint fim1, IPoint fim2) {
        std::array<IPoint, 13> pts{};
        for (std::size_t i = 0; i < pts.size(); ++i)
            pts[i] = {RoundHalfEven(ContornoTAVRO[i].x) + frente.x - 280,
                      RoundHalfEven(ContornoTAVRO[i].y) + frente.y};
        f().cd.cdPolygons2->MakePolygon(pts)->SetName("tavro_" + std::to_string(k));
        LineCreator& linhas = *f().cd.cdLinhaTAVRO;
        form->planObj.LinhasTAVRO[2 * k - 1] = linhas.MakeLine(frente, fim1);
        form->planObj.LinhasTAVRO[2 * k] = linhas.MakeLine(frente, fim2);
        // Where the plan view would hold it: the centre behind the front, unturned.
        s().CentroConjunto.at(static_cast<std::size_t>(k)) = {frente.x - 280, frente.y};
        s().GiroConjunto.at(static_cast<std::size_t>(k)) = 0;
    }
};

TEST_F(SplMapPlan, TwoSetsGetOneAreaEachAndPressingAgainRemovesBoth) {
    // Zone 1 is 15 m long and 10 m wide: its far edge runs (15000, 10000)-(15000, 0).
    c().sldQtdTAVRO.SetValue(2);
    f().cd.cdDataModule2.Clear(); // the count rebuilt the plan view; the test draws its own sets
    Conjunto(1, {500, 3000}, {15000, 8000}, {9000, 0});
    Conjunto(2, {500, 7000}, {15000, 9500}, {15000, 2000});

    Botao2().Click();
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    EXPECT_EQ(f().pnEscala2.Width(), 100);
    EXPECT_EQ(f().pnEscala1.Width(), 0);
    ObjectStore& plan = f().cd.cdDataModule2;
    GradientPolygonObject* a1 = Area(plan, "gradiente_1");
    GradientPolygonObject* a2 = Area(plan, "gradiente_2");
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(mapa().Gradiente1.Get(), a1);
    EXPECT_EQ(mapa().Gradiente2.Get(), a2);
    EXPECT_EQ(Area(side(), "gradiente_1"), nullptr);
    // Set 1's second line ends on the side, short of the far edge: the far
    // corner (15000, 0) closes the area.
    EXPECT_EQ(a1->Vertices(),
              (std::vector<IPoint>{
                  {500, 3000}, {500, 3000}, {15000, 8000}, {15000, 0}, {9000, 0}, {500, 3000}}));
    EXPECT_EQ(
        a2->Vertices(),
        (std::vector<IPoint>{{500, 7000}, {500, 7000}, {15000, 9500}, {15000, 2000}, {500, 7000}}));
    EXPECT_EQ(a1->Caixas(), 10);
    EXPECT_GT(a1->GradDistance(), 0.0);
    EXPECT_FALSE(mapa().imgEscala2Top.Picture().labels.texts.empty());

    Botao2().Click();
    EXPECT_EQ(Area(plan, "gradiente_1"), nullptr);
    EXPECT_EQ(Area(plan, "gradiente_2"), nullptr);
    EXPECT_EQ(f().pnEscala2.Width(), 0);
    EXPECT_EQ(Botao2().ImageIndex(), 2);
}

TEST_F(SplMapPlan, OneSetGetsOneAreaEvenWithASecondSymbolDrawn) {
    Conjunto(1, {500, 3000}, {15000, 8000}, {15000, 1000});
    Conjunto(2, {500, 7000}, {15000, 9500}, {15000, 2000});
    Botao2().Click();
    EXPECT_NE(Area(f().cd.cdDataModule2, "gradiente_1"), nullptr);
    EXPECT_EQ(Area(f().cd.cdDataModule2, "gradiente_2"), nullptr);
}

TEST_F(SplMapPlan, WithoutSymbolsTheScaleFailsOnceAndTheMapStateStays) {
    Botao2().Click();
    EXPECT_EQ(platform.errors, (std::vector<std::string>{"Erro: Não há gradiente desenhado"}));
    EXPECT_TRUE(s().EscalaVisivel);
    EXPECT_EQ(Botao2().ImageIndex(), 10);
    EXPECT_EQ(f().pnEscala2.Width(), 100);
    EXPECT_EQ(platform.cursorSaves, platform.cursorRestores);
    EXPECT_EQ(form->obj.LinhaEixo->Start(), form->obj.LinhaEixo->End());
}

// The plan view's own sets, as the window builds them, get their areas.
TEST_F(SplMapForm, TheBuiltPlanViewsSetsGetAnAreaEachStartingAtTheirFronts) {
    c().sldQtdTAVRO.SetValue(2);
    f().bsRibbon1.SetActivePage(1);
    Botao2().Click();
    EXPECT_TRUE(platform.errors.empty());
    ObjectStore& plan = f().cd.cdDataModule2;
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const PolygonObject* simbolo = FindPolygon(plan, "tavro_" + std::to_string(k));
        GradientPolygonObject* area = Area(plan, "gradiente_" + std::to_string(k));
        ASSERT_NE(simbolo, nullptr);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->Vertex(0), simbolo->Vertex(1));
        const LineObject* l1 = form->planObj.LinhasTAVRO[2 * k - 1].Get();
        ASSERT_NE(l1, nullptr);
        EXPECT_EQ(area->Vertex(2), l1->End());
    }
}

// ------------------------------------------------------------ which edits remove it

struct CasoEdicao {
    std::string nome;
    std::function<void(SplMapForm&)> edita;
    bool apaga;
};

void PrintTo(const CasoEdicao& c, std::ostream* os) {
    *os << c.nome;
}

class MapAfterAnEdit : public SplMapForm, public ::testing::WithParamInterface<CasoEdicao> {
public:
    DesignControls& C() { return c(); }
    MainForm& F() { return f(); }
    using VenueFixture::Arrasta;
    using VenueFixture::Digita;
};

TEST_P(MapAfterAnEdit, RemovesItOrLeavesIt) {
    // An edit that takes the map off leaves it off.
    f().mapa.SetManterAtualizado(false);
    // Zone 2 on first, so its own edits have something to change.
    Ativa(2);
    Botao2().Click();
    ASSERT_TRUE(s().EscalaVisivel);

    GetParam().edita(static_cast<SplMapForm&>(*this));

    const bool apagado = GetParam().apaga;
    EXPECT_EQ(s().EscalaVisivel, !apagado);
    EXPECT_EQ(Area(side(), "gradiente_1") == nullptr, apagado);
    EXPECT_EQ(f().pnEscala1.Width(), apagado ? 0 : 100);
    EXPECT_EQ(Botao2().ImageIndex(), apagado ? 2 : 10);
}

MapAfterAnEdit& M(SplMapForm& t) {
    return static_cast<MapAfterAnEdit&>(t);
}

INSTANTIATE_TEST_SUITE_P(
    SplMap, MapAfterAnEdit,
    ::testing::Values(
        CasoEdicao{"Splay", [](SplMapForm& t) { M(t).C().Angulo(3).SetValue(4); }, true},
        CasoEdicao{"Hole", [](SplMapForm& t) { M(t).C().edtFuro.SetValue(5); }, true},
        CasoEdicao{"BoxCount", [](SplMapForm& t) { M(t).C().edtCaixas.SetValue(8); }, true},
        CasoEdicao{"Subwoofers", [](SplMapForm& t) { M(t).C().edtSubs.SetValue(0); }, true},
        CasoEdicao{"Mounting",
                   [](SplMapForm& t) { M(t).C().rgFixacao.SetItemIndex(kFixacaoStacked); }, true},
        CasoEdicao{"RigHeight", [](SplMapForm& t) { M(t).C().sldAlturaRig.SetValue(6000); }, true},
        CasoEdicao{"Reset", [](SplMapForm& t) { M(t).F().bsRibbon1.Button(0).Click(); }, true},
        CasoEdicao{"ZoneOneLength",
                   [](SplMapForm& t) { M(t).Digita(M(t).C().edtCompAmb(1), "20"); }, true},
        CasoEdicao{"ZoneOneStart", [](SplMapForm& t) { M(t).Digita(M(t).C().edtDistAmb(1), "2"); },
                   true},
        CasoEdicao{"ZoneTwoOff", [](SplMapForm& t) { M(t).C().gbAmbAtivo(2).SetChecked(false); },
                   true},
        CasoEdicao{"ListenerHeight",
                   [](SplMapForm& t) { M(t).Digita(M(t).C().edtAlturaOuvinte, "1,5"); }, true},
        CasoEdicao{"PageChange", [](SplMapForm& t) { M(t).F().bsRibbon1.SetActivePage(1); }, true},
        CasoEdicao{"PanelRoll", [](SplMapForm& t) { M(t).F().pnVistaLateral.SetRolledUp(true); },
                   true},
        CasoEdicao{"LineKindButton", [](SplMapForm& t) { M(t).F().bsRibbon1.Button(6).Click(); },
                   true},
        CasoEdicao{"ZoneOneHeights",
                   [](SplMapForm& t) {
                       M(t).Digita(M(t).C().edtAltIniAmb(1), "0,5");
                       M(t).Digita(M(t).C().edtAltFinAmb(1), "1");
                   },
                   false},
        CasoEdicao{"ZoneTwoHeights",
                   [](SplMapForm& t) {
                       M(t).Digita(M(t).C().edtAltIniAmb(2), "1,5");
                       M(t).Digita(M(t).C().edtAltFinAmb(2), "2");
                   },
                   false},
        CasoEdicao{"ZoneTwoLength", [](SplMapForm& t) { M(t).Digita(M(t).C().edtCompAmb(2), "6"); },
                   false},
        CasoEdicao{"ZoneTwoLengthSlider",
                   [](SplMapForm& t) { M(t).Arrasta(M(t).C().sldCompAmb(2), 7000); }, false},
        CasoEdicao{"ZoneTwoStart", [](SplMapForm& t) { M(t).Digita(M(t).C().edtDistAmb(2), "3"); },
                   false},
        CasoEdicao{"Widths",
                   [](SplMapForm& t) {
                       M(t).Digita(M(t).C().edtLargIniAmb1, "12");
                       M(t).Digita(M(t).C().edtLargFinAmb1, "14");
                   },
                   false}),
    [](const ::testing::TestParamInfo<CasoEdicao>& info) { return info.param.nome; });

} // namespace
} // namespace tavro
