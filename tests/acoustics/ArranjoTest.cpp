// Boxes together against the physics of line arrays: N boxes in a straight
// column add in phase far away on their axis (20 log10 N); a straight line
// source of height H falls 3 dB per doubling of distance in its cylindrical
// near field and 6 dB in its spherical far field, the border d_B between
// them being the published (3/2) F H^2 sqrt(1 - (1 / (3 F H))^2); and
// opening the lower boxes of a design moves the highs from the far seats to
// the near ones.

#include "CadeiaDeCaixas.h"
#include "acoustics/Previsao.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tavro {
namespace {

using test::CadeiaDeCaixas;
using test::ColunaReta;

constexpr double kPistaoM = 0.213;

// The border between the cylindrical and the spherical field of a straight
// line of height `alturaM` at `khz`, metres.
double DistanciaDeBorda(double khz, double alturaM) {
    const double q = 1.0 / (3.0 * khz * alturaM);
    return 1.5 * khz * alturaM * alturaM * std::sqrt(1.0 - q * q);
}

double NivelVetorial(const Previsao& p, Banda b, double x, double y) {
    const RPoint pontos[] = {{x, y}};
    float saida[1] = {0.0f};
    p.NiveisNosPontos(b, pontos, saida);
    return saida[0];
}

struct Coluna {
    int caixas;
    Banda banda;
};

void PrintTo(const Coluna& c, std::ostream* os) {
    *os << c.caixas << " boxes, " << RotuloDaBanda(c.banda);
}

class ColunaReta_ : public ::testing::TestWithParam<Coluna> {};

TEST_P(ColunaReta_, FarOnTheAxisNBoxesAddInPhase) {
    const Coluna c = GetParam();
    const double khz = CentroNominalDaOitava(IndiceDaOitava(c.banda)) / 1000.0;
    const double metros = std::max(30.0, 20.0 * DistanciaDeBorda(khz, c.caixas * kPistaoM));
    // The column's middle at (0, 6 m), facing +x; one box there alone.
    const Previsao todas(ColunaReta(c.caixas, 0.0, 6000.0), {}, false);
    const Previsao uma(ColunaReta(1, 0.0, 6000.0), {}, false);
    const double x = 1000.0 * metros, y = 6000.0;
    const double ganho = 20.0 * std::log10(c.caixas);
    EXPECT_NEAR(todas.Nivel(c.banda, x, y) - uma.Nivel(c.banda, x, y), ganho, 0.5);
    EXPECT_NEAR(NivelVetorial(todas, c.banda, x, y) - NivelVetorial(uma, c.banda, x, y), ganho,
                0.5);
}

// Least-squares slope of the level against log2 of the distance, dB per
// doubling, over `pontos` distances spread evenly on a log scale.
template <class Nivel>
double Inclinacao(double de, double ate, int pontos, const Nivel& nivel) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < pontos; ++i) {
        const double u = std::log2(de) + (std::log2(ate) - std::log2(de)) * i / (pontos - 1);
        const double l = nivel(std::exp2(u));
        sx += u;
        sy += l;
        sxx += u * u;
        sxy += u * l;
    }
    return (pontos * sxy - sx * sy) / (pontos * sxx - sx * sx);
}

TEST_P(ColunaReta_, CylindricalNearAndSphericalBeyondTheBorderDistance) {
    const Coluna c = GetParam();
    const double khz = CentroNominalDaOitava(IndiceDaOitava(c.banda)) / 1000.0;
    const double borda = DistanciaDeBorda(khz, c.caixas * kPistaoM);
    const Previsao p(ColunaReta(c.caixas, 0.0, 6000.0), {}, false);
    // Along the axis through the column's middle, from its front.
    auto pelaDupla = [&](double metros) { return p.Nivel(c.banda, 1000.0 * metros, 6000.0); };
    auto vetorial = [&](double metros) {
        return NivelVetorial(p, c.banda, 1000.0 * metros, 6000.0);
    };
    EXPECT_NEAR(Inclinacao(borda / 16, borda / 4, 24, pelaDupla), -3.0, 1.0) << "d_B " << borda;
    EXPECT_NEAR(Inclinacao(4 * borda, 16 * borda, 24, pelaDupla), -6.0, 0.5) << "d_B " << borda;
    EXPECT_NEAR(Inclinacao(borda / 16, borda / 4, 24, vetorial), -3.0, 1.0) << "d_B " << borda;
    EXPECT_NEAR(Inclinacao(4 * borda, 16 * borda, 24, vetorial), -6.0, 0.5) << "d_B " << borda;
}

INSTANTIATE_TEST_SUITE_P(Arranjo, ColunaReta_,
                         ::testing::Values(Coluna{2, Banda::Oitava8k}, Coluna{4, Banda::Oitava4k},
                                           Coluna{8, Banda::Oitava4k}, Coluna{8, Banda::Oitava2k},
                                           Coluna{12, Banda::Oitava1k},
                                           Coluna{12, Banda::Oitava500},
                                           Coluna{12, Banda::Oitava8k}));

// A design hung from its first hinge at 9 m over a floor with ears at
// 1.2 m, its first seat 5 m out and its last one `ultimoM` out. Opening the
// lower boxes turns them from the back of the audience to the front: the
// first seat gains their highs and the last one loses them. This holds
// where the lower boxes reach the last seat to begin with: within their
// 8 kHz beam (some 7 degrees either side of their axis) and, for a straight
// part, beyond the Fresnel zone in which a shorter line can be the louder
// one. (A twelve-box J whose lower boxes already point more than their beam
// away from the last seat changes there by less than 0,2 dB either way; a
// straight twelve-box column 40 m from its last seat gains there.)
struct Projeto {
    const char* nome;
    double inclinacao;
    std::vector<double> splays;
    std::vector<double> abertos; ///< the same with the lower boxes opened
    double ultimoM;
};

void PrintTo(const Projeto& p, std::ostream* os) {
    *os << p.nome;
}

class AbrirAsDeBaixo : public ::testing::TestWithParam<Projeto> {};

TEST_P(AbrirAsDeBaixo, MovesTheHighsFromTheLastSeatToTheFirst) {
    const Projeto& d = GetParam();
    constexpr double kPrimeiroX = 5000.0, kOuvido = 1200.0;
    const double ultimoX = 1000.0 * d.ultimoM;
    const Previsao antes(CadeiaDeCaixas(0.0, 9000.0, d.inclinacao, d.splays));
    const Previsao depois(CadeiaDeCaixas(0.0, 9000.0, d.inclinacao, d.abertos));
    const Banda b = Banda::Oitava8k;
    EXPECT_GT(depois.Nivel(b, kPrimeiroX, kOuvido), antes.Nivel(b, kPrimeiroX, kOuvido) + 0.5);
    EXPECT_LT(depois.Nivel(b, ultimoX, kOuvido), antes.Nivel(b, ultimoX, kOuvido) - 0.5);
    EXPECT_GT(NivelVetorial(depois, b, kPrimeiroX, kOuvido),
              NivelVetorial(antes, b, kPrimeiroX, kOuvido) + 0.5);
    EXPECT_LT(NivelVetorial(depois, b, ultimoX, kOuvido),
              NivelVetorial(antes, b, ultimoX, kOuvido) - 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Arranjo, AbrirAsDeBaixo,
    ::testing::Values(
        Projeto{"StraightTwelve", -6.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2}, 60.0},
        Projeto{"StraightEight", -9.0, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 3, 3, 3}, 40.0},
        Projeto{"NearlyStraightEight", -8.0, {0, 0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 4, 4, 4},
                40.0},
        Projeto{"NearlyStraightTwelve", -5.0, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
                {0, 0, 0, 0, 0, 0, 1, 1, 4, 4, 4, 4}, 60.0},
        Projeto{"CurvedEight", -7.0, {0, 0, 1, 1, 1, 1, 2, 2}, {0, 0, 1, 1, 3, 3, 4, 4}, 40.0},
        Projeto{"JEight", -7.0, {0, 0, 0, 1, 1, 2, 2, 3}, {0, 0, 0, 1, 1, 5, 5, 6}, 40.0}),
    [](const ::testing::TestParamInfo<Projeto>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace tavro
