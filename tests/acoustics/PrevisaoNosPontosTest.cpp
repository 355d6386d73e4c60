// The prediction at a list of points for scripts: the points file as users
// and spreadsheets write it, a bad line named by its number, the CSV's
// columns with one box's far field on its axis as physics gives it, and a
// long list, worked out by the maps' float path for all its points at once,
// reading what each point alone reads.

#include "acoustics/PrevisaoNosPontos.h"

#include "CadeiaDeCaixas.h"
#include "acoustics/AbsorcaoDoAr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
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
                      CasoBom{"\xEF\xBB\xBF 7 ; 8 \n\n\n9,10", {{7, 8}, {9, 10}}}, CasoBom{"", {}},
                      CasoBom{"\n  \n", {}}, CasoBom{"1e1;2.5e-1\n", {{10, 0.25}}}));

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

INSTANTIATE_TEST_SUITE_P(Casos, PontosRuins,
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
    for (std::string campo; std::getline(s, campo, ';');)
        c.push_back(campo);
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

// Twelve boxes hung with growing splays and tilted up, in warm dry air, and
// the points a user's file may hold: over a 60 m audience, in among and
// behind the boxes, and far beyond the venue. Side-view millimetres.
struct RigEPontos {
    Previsao previsao;
    std::vector<RPoint> pontosMm;

    RigEPontos()
        : previsao(test::CadeiaDeCaixas(0.0, 9000.0, 4.0,
                                        std::vector<double>{0, 1, 2, 2, 3, 4, 5, 6, 8, 10, 10, 10}),
                   CondicoesDoAr{28.0, 30.0}) {
        std::mt19937 gerador(3);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        for (int i = 0; i < 2000; ++i)
            pontosMm.push_back({-3000.0 + 63000.0 * u(gerador), -1000.0 + 15000.0 * u(gerador)});
        for (int i = 0; i < 300; ++i)
            pontosMm.push_back({-1500.0 + 3000.0 * u(gerador), 5500.0 + 4500.0 * u(gerador)});
        for (int i = 0; i < 20; ++i) {
            const double r = 150e3 * std::pow(30.0, u(gerador));
            const double a = std::numbers::pi * (u(gerador) - 0.5);
            pontosMm.push_back({r * std::cos(a), 9000.0 + r * std::sin(a)});
        }
    }
};

// Whether (x, y) mm lies within the float path's reach of the first box.
bool AoAlcance(const Previsao& p, const RPoint& q) {
    const Pistao& f = p.Fontes().front();
    return std::hypot(q.x - f.x, q.y - f.y) <= kAlcanceVetorialM * 1000.0;
}

TEST(NiveisNosPontos, EveryBandAtManyPointsIsWhatEachPointAloneReads) {
    const RigEPontos cena;
    const Previsao& p = cena.previsao;
    const std::vector<NiveisPorBanda> todos = p.NiveisNosPontos(cena.pontosMm);
    ASSERT_EQ(todos.size(), cena.pontosMm.size());
    int alem = 0;
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const RPoint& q = cena.pontosMm[i];
        const NiveisPorBanda so = p.Niveis(q.x, q.y);
        const bool perto = AoAlcance(p, q);
        alem += perto ? 0 : 1;
        for (Banda b : kTodasAsBandas) {
            const std::size_t k = static_cast<std::size_t>(b);
            // Float keeps a few thousandths of a dB, a few hundredths where
            // the boxes nearly cancel; beyond its reach the point is
            // worked out as alone.
            if (perto)
                EXPECT_NEAR(todos[i][k], so[k], 0.05)
                    << RotuloDaBanda(b) << " at " << q.x << ", " << q.y;
            else
                EXPECT_EQ(todos[i][k], so[k]) << RotuloDaBanda(b) << " at " << q.x << ", " << q.y;
        }
    }
    EXPECT_EQ(alem, 20);

    // Neither the order of the points nor the threads change a figure.
    std::vector<RPoint> aoContrario(cena.pontosMm.rbegin(), cena.pontosMm.rend());
    const std::vector<NiveisPorBanda> outros = p.NiveisNosPontos(aoContrario, 1);
    for (std::size_t i = 0; i < todos.size(); ++i)
        EXPECT_EQ(outros[todos.size() - 1 - i], todos[i]) << i;
}

// The CSV's figure of a level: one decimal, as the CSV writes it.
double UmaDecimal(double db) {
    char texto[64];
    const auto [fim, erro] =
        std::to_chars(texto, texto + sizeof texto, db, std::chars_format::fixed, 1);
    return std::stod(std::string(texto, fim));
}

TEST(CsvDaPrevisao, EachFigureIsThePointsLevelRounded) {
    const RigEPontos cena;
    std::vector<RPoint> metros;
    for (const RPoint& q : cena.pontosMm)
        metros.push_back({q.x / 1000.0, q.y / 1000.0});
    std::stringstream s(CsvDaPrevisao(cena.previsao, metros));
    std::string linha;
    ASSERT_TRUE(std::getline(s, linha));
    int vizinhas = 0;
    for (const RPoint& q : cena.pontosMm) {
        ASSERT_TRUE(std::getline(s, linha));
        const std::vector<std::string> c = Campos(linha);
        ASSERT_EQ(c.size(), 13u) << linha;
        const NiveisPorBanda so = cena.previsao.Niveis(q.x, q.y);
        for (std::size_t k = 0; k < so.size(); ++k) {
            const double figura = std::stod(c[k + 2]);
            if (figura == UmaDecimal(so[k])) continue;
            // Otherwise the level lies so near the middle between two
            // figures that the float path's last hundredths tipped it.
            ++vizinhas;
            EXPECT_NEAR(std::fabs(figura - UmaDecimal(so[k])), 0.1, 1e-9) << linha;
            EXPECT_LT(std::fabs(so[k] - figura), 0.05 + 0.03) << linha;
        }
    }
    EXPECT_FALSE(std::getline(s, linha));
    EXPECT_LT(vizinhas, static_cast<int>(cena.pontosMm.size() * kBandas / 100));
}

TEST(CsvDaPrevisao, NoPointsIsTheHeaderAlone) {
    const Previsao p({Pistao{}});
    EXPECT_EQ(CsvDaPrevisao(p, {}), std::string(kCabecalhoCsvPrevisao) + "\n");
}

} // namespace
} // namespace tavro
