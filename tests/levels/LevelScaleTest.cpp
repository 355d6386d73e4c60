// The colour bar and its level labels: the level texts, the bar's rows, the
// stop labels at the rows of the map's colours, the labels between them, and
// what is left when the map's stops cannot be read.

#include "levels/LevelScale.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tavro {

inline void PrintTo(const RotuloIntermediario& r, std::ostream* os) {
    *os << r.metros << "m at " << r.acima << " px up";
}

namespace {

// Six pixels a character, lines thirteen pixels high.
class MedidaFixa : public TextMeasure {
public:
    int Width(const std::string& t) const override { return 6 * static_cast<int>(t.size()); }
    int Height(const std::string&) const override { return 13; }
};

struct CasoTexto {
    int caixas;
    int metros;
    bool doisConjuntos;
    const char* texto;
};

class LevelTexts : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LevelTexts, ReadTheLevelAtTheDistance) {
    const CasoTexto& c = GetParam();
    EXPECT_EQ(TextoNivel(c.caixas, c.metros, c.doisConjuntos), c.texto);
}

INSTANTIATE_TEST_SUITE_P(LevelScale, LevelTexts,
                         ::testing::Values(CasoTexto{1, 1, false, "128,0dB / 1m"},
                                           CasoTexto{1, 2, false, "125,0dB / 2m"},
                                           CasoTexto{1, 4, false, "122,0dB / 4m"},
                                           CasoTexto{1, 8, false, "119,0dB / 8m"},
                                           CasoTexto{4, 4, false, "128,0dB / 4m"},
                                           CasoTexto{8, 8, true, "134,0dB / 8m"},
                                           CasoTexto{12, 96, true, "124,7dB / 96m"}));

TEST(LevelScale, ReferenceLevelsCoverOneToTwelveBoxesOnly) {
    EXPECT_DOUBLE_EQ(NivelReferenciaDb(1), 128.0);
    EXPECT_DOUBLE_EQ(NivelReferenciaDb(9), 137.37);
    EXPECT_DOUBLE_EQ(NivelReferenciaDb(12), 138.5);
    EXPECT_THROW(NivelReferenciaDb(0), RangeError);
    EXPECT_THROW(NivelReferenciaDb(13), RangeError);
}

TEST(LevelScale, BarRowsReachEachKeyColourAtItsRow) {
    const auto& b = LinhasBarra();
    EXPECT_EQ(b[0], (Rgb{255, 0, 1}));
    EXPECT_EQ(b[119], (Rgb{255, 0, 1}));
    EXPECT_EQ(b[120], kCorVermelho);
    EXPECT_EQ(b[220], (Rgb{255, 65, 3}));
    EXPECT_EQ(b[319], kCorLaranja);
    EXPECT_EQ(b[515], kCorAmarelo);
    EXPECT_EQ(b[721], kCorVerde);
    EXPECT_EQ(b[749], kCorVerde);
}

TEST(LevelScale, StretchedBarLeavesTheLastRowAndColumnAndFindsNearestRows) {
    ScalePicture img;
    // 751 rows: the bar's 750 rows land one to one, the last row stays fresh.
    PintaBarra(img, 100, 751);
    EXPECT_EQ(img.Pixel(50, 320), LinhasBarra()[320]);
    EXPECT_EQ(img.Pixel(50, 750), ScalePicture::kFundo);
    EXPECT_EQ(img.Pixel(99, 10), ScalePicture::kFundo);
    // Pure red first appears at row 120; the rows above are one blue step off.
    EXPECT_EQ(LinhaMaisProxima(img, kCorVermelho), 120);
    EXPECT_EQ(LinhaMaisProxima(img, kCorLaranja), 319);
    EXPECT_EQ(LinhaMaisProxima(img, kCorAmarelo), 515);
    EXPECT_EQ(LinhaMaisProxima(img, kCorVerde), 721);
    // Half the height: every second bar row.
    PintaBarra(img, 100, 376);
    EXPECT_EQ(LinhaMaisProxima(img, kCorVerde), 361);
}

class LevelLabels : public ::testing::Test {
protected:
    TSolvarGradient Gradiente(int caixas) {
        TSolvarGradient g(20000, 0, caixas);
        g.Colors() = AutomaticStops(20000, caixas, 300);
        return g;
    }
    static std::vector<std::string> Textos(const VectorPicture& p) {
        std::vector<std::string> t;
        for (const VectorText& v : p.texts)
            t.push_back(v.text);
        return t;
    }

    MedidaFixa medida;
    ScalePicture img;
    VectorPicture metafile;
};

TEST_F(LevelLabels, OneBoxLabelsTheStopsAndTheWholeMetresThatFitBetween) {
    const TSolvarGradient g = Gradiente(1);
    DesenhaNiveis(&g, 1, false, medida, 100, 751, img, metafile);

    // Nothing above the 1 m stop, nothing between 1 and 2 m; 3 m alone
    // half-way up its gap; 7, 6 and 5 m spread over theirs.
    const std::vector<VectorText> esperados{
        {14, 120, "128,0dB / 1m", kCorRotuloParada}, {14, 319, "125,0dB / 2m", kCorRotuloParada},
        {14, 515, "122,0dB / 4m", kCorRotuloParada}, {14, 424, "123,2dB / 3m", kBlack},
        {14, 721, "119,0dB / 8m", kCorRotuloParada}, {14, 657, "119,5dB / 7m", kBlack},
        {14, 593, "120,2dB / 6m", kBlack},           {14, 529, "121,0dB / 5m", kBlack}};
    EXPECT_EQ(img.labels.texts, esperados);
    // The report's picture holds the same texts at the same places, at the panel's size.
    EXPECT_EQ(metafile.texts, esperados);
    EXPECT_EQ(metafile.width, 100);
    EXPECT_EQ(metafile.height, 751);
}

TEST_F(LevelLabels, TwoSetsAddSixDecibels) {
    const TSolvarGradient g = Gradiente(8);
    DesenhaNiveis(&g, 8, true, medida, 100, 751, img, metafile);
    ASSERT_FALSE(img.labels.texts.empty());
    EXPECT_EQ(img.labels.texts.front().text, "134,0dB / 8m");
}

TEST_F(LevelLabels, AShortScaleDrawsOnlyTheStopLabels) {
    const TSolvarGradient g = Gradiente(4);
    DesenhaNiveis(&g, 4, false, medida, 100, 60, img, metafile);
    EXPECT_EQ(Textos(img.labels), (std::vector<std::string>{"128,0dB / 4m", "125,0dB / 8m",
                                                            "122,0dB / 16m", "118,9dB / 32m"}));
}

TEST_F(LevelLabels, AGradientWithFewerStopsLabelsTheStopsItHas) {
    // A map that ends before 8N metres has fewer stops: the scale labels them
    // (with what fits between) and reports nothing.
    TSolvarGradient g = Gradiente(1);
    g.Colors().resize(3);
    DesenhaNiveis(&g, 1, false, medida, 100, 751, img, metafile);
    EXPECT_EQ(Textos(img.labels), (std::vector<std::string>{"128,0dB / 1m", "125,0dB / 2m"}));
    EXPECT_EQ(Textos(metafile), Textos(img.labels));
    EXPECT_FALSE(img.rows.empty());

    // No stops at all (an area made with no distance) and no area are errors.
    g.Colors().clear();
    EXPECT_THROW(DesenhaNiveis(&g, 1, false, medida, 100, 751, img, metafile), GradientError);

    EXPECT_THROW(DesenhaNiveis(nullptr, 1, false, medida, 100, 751, img, metafile), GradientError);
    EXPECT_TRUE(img.labels.texts.empty());
    EXPECT_TRUE(metafile.texts.empty());
}

struct CasoIntermediario {
    const char* nome;
    int d, quantos, folga, h;
    std::vector<RotuloIntermediario> esperados;
};

void PrintTo(const CasoIntermediario& c, std::ostream* os) {
    *os << c.nome;
}

class IntermediateLabels : public ::testing::TestWithParam<CasoIntermediario> {};

TEST_P(IntermediateLabels, FillTheGapAboveTheStop) {
    const CasoIntermediario& c = GetParam();
    EXPECT_EQ(RotulosIntermediarios(c.d, c.quantos, c.folga, c.h), c.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    LevelScale, IntermediateLabels,
    ::testing::Values(
        CasoIntermediario{"NoSlot", 8, 3, 12, 13, {}},
        CasoIntermediario{"NegativeGap", 8, 3, -20, 13, {}},
        CasoIntermediario{"OneSlotGoesHalfWay", 4, 1, 183, 13, {{3, 91}}},
        CasoIntermediario{"OneSlotInAGapOfOneLine", 4, 1, 13, 13, {{3, 13}}},
        CasoIntermediario{"FewerSlotsSpreadTheMetres",
                          12,
                          11,
                          67,
                          13,
                          {{10, 13}, {8, 26}, {5, 39}, {3, 52}, {1, 65}}},
        CasoIntermediario{"RoomForAllOneMetreApart", 8, 3, 193, 13, {{7, 64}, {6, 128}, {5, 192}}},
        CasoIntermediario{"DistancesAtZeroOrLessAreSkipped", 2, 3, 39, 13, {{1, 13}}}),
    [](const ::testing::TestParamInfo<CasoIntermediario>& info) { return info.param.nome; });

} // namespace
} // namespace tavro
