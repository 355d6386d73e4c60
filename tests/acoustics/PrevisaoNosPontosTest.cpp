// The prediction at a list of points for scripts: the points file as users
// and spreadsheets write it, a bad line named by its number, and the CSV's
// columns with one box's far field on its axis as physics gives it.

#include "acoustics/AbsorcaoDoAr.h"
#include "acoustics/PrevisaoNosPontos.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavro {
namespace {

struct CasoBom {
    const char* texto;
    std::vector<RPoint> pontos;
};

class PontosLidos : public ::testing::TestWithParam<CasoBom> {};

TEST_P(PontosLidos, AreThePointsOfTheFileInOrder) {
    const LeituraDePontos r = LePontos(GetParam().texto);
    EXPECT_EQ(r.linhaComErro, 0) << r.erro;
    ASSERT_EQ(r.pontosM.size(), GetParam().pontos.size());
    for (std::size_t i = 0; i < r.pontosM.size(); ++i) {
        EXPECT_DOUBLE_EQ(r.pontosM[i].x, GetParam().pontos[i].x) << i;
        EXPECT_DOUBLE_EQ(r.pontosM[i].y, GetParam().pontos[i].y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PontosLidos,
    ::testing::Values(CasoBom{"10;1.2\n20,5.5\n", {{10, 1.2}, {20, 5.5}}},
                      // A spreadsheet in Portuguese: semicolons and decimal commas.
                      CasoBom{"1,5;2,25\r\n-3;+4\r\n", {{1.5, 2.25}, {-3, 4}}},
                      CasoBom{"\xEF\xBB\xBF 7 ; 8 \n\n\n9,10", {{7, 8}, {9, 10}}},
                      CasoBom{"", {}}, CasoBom{"\n  \n", {}},
                      CasoBom{"1e1;2.5e-1\n", {{10, 0.25}}}));

struct CasoRuim {
    const char* texto;
    int linha;
};

class PontosRuins : public ::testing::TestWithParam<CasoRuim> {};

TEST_P(PontosRuins, StopAtTheFirstBadLineAndKeepNoPoint) {
    const LeituraDePontos r = LePontos(GetParam().texto);
    EXPECT_EQ(r.linhaComErro, GetParam().linha) << GetParam().texto;
    EXPECT_TRUE(r.pontosM.empty());
    EXPECT_NE(r.erro.find("x;y"), std::string::npos) << r.erro;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PontosRuins,
    ::testing::Values(CasoRuim{"1;2\nabc\n3;4\n", 2}, CasoRuim{"1;2;3\n", 1},
                      CasoRuim{"1,2,3\n", 1}, CasoRuim{"1;2\n\n5;\n", 3},
                      CasoRuim{"nan;1\n", 1}, CasoRuim{"1;inf\n", 1},
                      CasoRuim{"1e999;2\n", 1}, CasoRuim{"1.5.2;3\n", 1},
                      CasoRuim{"x_m;y_m\n1;2\n", 1}, CasoRuim{"1 2\n", 1}));

TEST(PontosRuins, ALongLineIsShownByItsStart) {
    const std::string longa(500, 'z');
    const LeituraDePontos r = LePontos("1;2\n" + longa);
    EXPECT_EQ(r.linhaComErro, 2);
    EXPECT_LT(r.erro.size(), 120u);
}

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> c;
    std::stringstream s(linha);
    for (std::string campo; std::getline(s, campo, ';');) c.push_back(campo);
    return c;
}

// One box aimed along +x, points on its axis in the far field: every octave
// band reads 128 dB - 20 log10(r) less what the air takes over r (the band's
// tones near its centre), the broadband level the same spreading.
TEST(CsvDaPrevisao, OneBoxOnItsAxisReadsSphericalSpreadingLessTheAir) {
    const Previsao p({Pistao{0.0, 5000.0, 1.0, 0.0, 213.0}});
    const std::vector<RPoint> pontos{{10.0, 5.0}, {40.0, 5.0}};
    const std::string csv = CsvDaPrevisao(p, pontos);
    std::stringstream s(csv);
    std::string linha;
    ASSERT_TRUE(std::getline(s, linha));
    EXPECT_EQ(linha, "x_m;y_m;63;125;250;500;1000;2000;4000;8000;16000;banda_larga;banda_larga_A");
    for (const RPoint& q : pontos) {
        ASSERT_TRUE(std::getline(s, linha));
        const std::vector<std::string> c = Campos(linha);
        ASSERT_EQ(c.size(), 13u) << linha;
        EXPECT_EQ(std::stod(c[0]), q.x);
        EXPECT_EQ(std::stod(c[1]), q.y);
        for (std::size_t k = 2; k < c.size(); ++k) {
            // One decimal, a decimal point.
            ASSERT_GE(c[k].size(), 3u);
            EXPECT_EQ(c[k][c[k].size() - 2], '.') << c[k];
        }
        const double espalhamento = 128.0 - 20.0 * std::log10(q.x);
        // 1 kHz: the air takes 4.66 dB/km.
        EXPECT_NEAR(std::stod(c[6]), espalhamento - 4.66e-3 * q.x, 0.2) << linha;
        // 125 Hz: next to nothing from the air.
        EXPECT_NEAR(std::stod(c[3]), espalhamento, 0.2) << linha;
        // Broadband: pink noise, equal shares in the octaves 125 Hz - 8 kHz,
        // each losing what the air takes at its centre.
        double soma = 0.0;
        for (const double f : {125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0})
            soma += std::pow(10.0, -AbsorcaoDoAr(f, CondicoesDoAr{}) * q.x / 10.0) / 7.0;
        EXPECT_NEAR(std::stod(c[11]), espalhamento + 10.0 * std::log10(soma), 0.3) << linha;
    }
    EXPECT_FALSE(std::getline(s, linha));
}

TEST(CsvDaPrevisao, NoPointsIsTheHeaderAlone) {
    const Previsao p({Pistao{}});
    EXPECT_EQ(CsvDaPrevisao(p, {}), std::string(kCabecalhoCsvPrevisao) + "\n");
}

} // namespace
} // namespace tavro
