// The distance colouring of a gradient polygon: where the automatic colour
// stops fall for a box count and raster radius, the raster that fixes the
// radius, the colour between stops, and stops made once per object.

#include "levels/Gradient.h"

#include "drawing/Creator.h"
#include "support/Printers.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {

inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

struct Parada {
    Rgb cor;
    double posicao;
};

struct CasoParadas {
    std::string nome;
    double distancia;
    int caixas;
    double raio;
    std::vector<Parada> esperadas;
};

void PrintTo(const CasoParadas& c, std::ostream* os) {
    *os << c.nome;
}

class AutomaticStopsTable : public ::testing::TestWithParam<CasoParadas> {};

TEST_P(AutomaticStopsTable, StopColoursAndPositions) {
    const CasoParadas& c = GetParam();
    const std::vector<TSolvarGradientColor> stops = AutomaticStops(c.distancia, c.caixas, c.raio);
    ASSERT_EQ(stops.size(), c.esperadas.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_EQ(stops[i].Color(), c.esperadas[i].cor) << "stop " << i;
        EXPECT_NEAR(stops[i].Position(), c.esperadas[i].posicao, 1e-4) << "stop " << i;
        EXPECT_EQ(stops[i].Alpha(), 255);
        EXPECT_TRUE(stops[i].Visible());
    }
}

const Rgb R = kCorVermelho, O = kCorLaranja, Y = kCorAmarelo, G = kCorVerde;

INSTANTIATE_TEST_SUITE_P(
    Gradient, AutomaticStopsTable,
    ::testing::Values(
        // 32 m lies beyond the 30 m edge and is held at 1; no closing stop.
        CasoParadas{
            "N4_R300", 20000, 4, 300, {{R, 0}, {R, 0.1333}, {O, 0.2667}, {Y, 0.5333}, {G, 1}}},
        CasoParadas{
            "N4_R500", 20000, 4, 500, {{R, 0}, {R, 0.08}, {O, 0.16}, {Y, 0.32}, {G, 0.64}, {G, 1}}},
        CasoParadas{"N12_R300", 20000, 12, 300, {{R, 0}, {R, 0.4}, {O, 0.8}, {Y, 1}, {G, 1}}},
        // More boxes than raster cells of radius: all red.
        CasoParadas{"NAboveR", 20000, 12, 10, {{R, 0}, {R, 1}}},
        // The doubling leaves the radius after orange: yellow closes at the edge.
        CasoParadas{"StopsEarlyAtTheRadius", 20000, 4, 10, {{R, 0}, {R, 0.2}, {O, 0.4}, {Y, 1}}},
        // An axis longer than the raster's radius scales the positions to it.
        CasoParadas{"AxisBeyondTheRaster",
                    60000,
                    4,
                    300,
                    {{R, 0}, {R, 0.0667}, {O, 0.1333}, {Y, 0.2667}, {G, 0.5333}, {G, 1}}},
        CasoParadas{"NoDistanceNoStops", 0, 4, 300, {}}),
    [](const ::testing::TestParamInfo<CasoParadas>& info) { return info.param.nome; });

TEST(Gradient, StopPositionsOutsideZeroToOneAreRefusedWithTheirTexts) {
    TSolvarGradientColor c(kCorLaranja, 0.5);
    try {
        c.SetPosition(-0.01);
        FAIL() << "no error below 0";
    } catch (const GradientError& e) {
        EXPECT_STREQ(e.what(), "Position must be more than zero.");
    }
    try {
        c.SetPosition(1.01);
        FAIL() << "no error above 1";
    } catch (const GradientError& e) {
        EXPECT_STREQ(e.what(), "Position must be less than 1.");
    }
    EXPECT_EQ(c.Position(), 0.5);
    c.SetPosition(0.0);
    c.SetPosition(1.0);
    EXPECT_EQ(c.Position(), 1.0);
    EXPECT_THROW(TSolvarGradientColor(kCorVerde, 2.0), GradientError);
}

TEST(Gradient, ColourBetweenStopsRoundsHalfToEvenAndStopsWinAtTheirPosition) {
    const ColourScale scale({{0.0, Rgba{255, 0, 0, 255}}, {0.5, Rgba{255, 129, 6, 255}}});
    // Half-way: green 64.5 rounds to 64, blue 3 stays.
    EXPECT_EQ(scale.At(0.25), (Rgba{255, 64, 3, 255}));
    EXPECT_EQ(scale.At(0.5), (Rgba{255, 129, 6, 255}));
    EXPECT_EQ(scale.At(0.0), (Rgba{255, 0, 0, 255}));
    // Past the last stop the last colour holds.
    EXPECT_EQ(scale.At(0.9), (Rgba{255, 129, 6, 255}));
    EXPECT_EQ(ColourScale().At(0.3), (Rgba{0, 0, 0, 0}));
}

TEST(Gradient, APixelAtAPositionSharedByTwoStopsTakesTheFirst) {
    TSolvarGradient g(20000, 0, 12);
    g.Colors() = AutomaticStops(20000, 12, 300);
    const ColourScale scale = g.Scale();
    EXPECT_EQ(scale.At(1.0), (Rgba{255, 234, 3, 255}));
}

TEST(Gradient, ScaleTakesVisibleStopsInPositionOrder) {
    TSolvarGradient g;
    g.Colors() = {TSolvarGradientColor(kCorVerde, 1.0), TSolvarGradientColor(kCorVermelho, 0.0),
                  TSolvarGradientColor(kCorAmarelo, 0.5)};
    g.Colors()[2].SetVisible(false);
    const ColourScale scale = g.Scale();
    ASSERT_EQ(scale.Stops().size(), 2u);
    EXPECT_EQ(scale.Stops()[0].position, 0.0);
    EXPECT_EQ(scale.Stops()[1].position, 1.0);
    EXPECT_EQ(scale.At(0.5), (Rgba{128, 128, 0, 255}));
    // Stops are read back in the order they were made.
    EXPECT_EQ(g.Color(0).Color(), kCorVerde);
    EXPECT_THROW(g.Color(3), GradientError);
}

TEST(Gradient, RasterCellsRadiusAndCentreFollowTheBoundingBox) {
    // 30.05 m x 12.99 m: 300 x 129 cells; first vertex 5.03 m in, 2.0 m up.
    const GradientRaster r = GradientRaster::Of({1000, 500, 31050, 13490}, {6030, 2500});
    EXPECT_EQ(r.width, 300);
    EXPECT_EQ(r.height, 129);
    EXPECT_EQ(r.cx, 49);
    EXPECT_EQ(r.cy, 19);
    // The farthest cell is the corner (299, 128).
    EXPECT_DOUBLE_EQ(r.radius, std::sqrt(250.0 * 250.0 + 109.0 * 109.0));
    EXPECT_NEAR(r.CellWidthMm(), 100.1667, 1e-3);
    // The centre cell's middle is at t = 0.
    EXPECT_NEAR(r.T(r.CentreXMm(), r.CentreYMm()), 0.0, 1e-12);

    // A first vertex on the box's edge counts one cell in, not one out.
    const GradientRaster edge = GradientRaster::Of({0, 0, 1000, 1000}, {0, 0});
    EXPECT_EQ(edge.cx, 1);
    EXPECT_EQ(edge.cy, 1);
    // A box under one cell wide has no raster; its radius is 1.
    EXPECT_DOUBLE_EQ(GradientRaster::Of({0, 0, 99, 5000}, {0, 0}).radius, 1.0);
}

TEST(Gradient, StopsAreMadeOnceWhenTheAreaIsCreatedAndKeptWhenItMoves) {
    ObjectStore store;
    auto creator = std::make_shared<GradPolygonCreator>("cdGradPolygons1", 1, &store);
    creator->SetGradDistance(20000);
    creator->SetCaixas(4);
    // A box 30 m wide with the first vertex at its left edge: R = 298.4 cells.
    const std::array<IPoint, 4> pts{{{0, 1500}, {30000, 3000}, {30000, 0}, {0, 1400}}};
    GradientPolygonObject* g = creator->MakePolygon(pts);
    ASSERT_EQ(g->Gradient().Colors().size(), 5u);
    EXPECT_EQ(g->Gradient().RasterWidth(), 300);
    EXPECT_EQ(g->Gradient().RasterHeight(), 30);
    const double antes = g->Gradient().Colors()[1].Position();

    g->MoveBy(100000, 0);
    g->Render();
    EXPECT_EQ(g->Gradient().Colors().size(), 5u);
    EXPECT_EQ(g->Gradient().Colors()[1].Position(), antes);

    creator->SetGradDistance(0);
    GradientPolygonObject* semDistancia = creator->MakePolygon(pts);
    EXPECT_TRUE(semDistancia->Gradient().Colors().empty());
    EXPECT_TRUE(semDistancia->Gradient().Scale().Empty());
}

} // namespace
} // namespace tavro
