// One box against the physics of a uniformly driven line piston: its far
// field on the axis (spherical spreading and the air's published
// attenuation), its directivity sin(x)/x with its first null where
// sin(theta) = lambda / h, and its whole field near and far against a fine
// numerical integration over the face. Both the double path (a point, the
// response at a seat) and the float path that maps use are held to it.

#include "acoustics/Previsao.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace tavro {
namespace {

constexpr double kGrau = std::numbers::pi / 180.0;
// Speed of sound at 20 °C, the default air.
constexpr double kC = 343.2;
constexpr double kH = 0.213;

// A box away from the origin with its axis tilted, so that neither its
// position nor its direction can be taken for granted.
Pistao CaixaInclinada(double graus) {
    return Pistao{5000.0, 8000.0, std::cos(graus * kGrau), std::sin(graus * kGrau), 213.0};
}

// The side-view point `metros` from the box's front centre, `fora` degrees
// off its axis (positive: towards the box's top).
RPoint Ponto(const Pistao& p, double metros, double fora) {
    const double a = std::atan2(p.eixoY, p.eixoX) + fora * kGrau;
    return {p.x + 1000.0 * metros * std::cos(a), p.y + 1000.0 * metros * std::sin(a)};
}

double NivelVetorial(const Previsao& p, Banda b, RPoint q) {
    const RPoint pontos[] = {q};
    float saida[1] = {0.0f};
    p.NiveisNosPontos(b, pontos, saida);
    return saida[0];
}

TEST(Pistao, OnTheAxisFarAwayTheLevelSpreadsSphericallyLessTheAir) {
    // Tones at the frequencies of the published attenuation of the default
    // air, dB/km.
    struct Caso {
        double f, dbPorKm, metros;
    };
    const Pistao caixa = CaixaInclinada(-7.0);
    const Previsao p({caixa});
    // An axis read off a drawing is not of unit length; its direction is
    // what counts.
    Pistao longo = caixa;
    longo.eixoX *= 3.5;
    longo.eixoY *= 3.5;
    const Previsao q({longo});
    for (const Caso& c : {Caso{1000, 4.66, 10}, Caso{1000, 4.66, 50}, Caso{4000, 29.7, 10},
                          Caso{4000, 29.7, 40}, Caso{8000, 105, 8}, Caso{8000, 105, 30},
                          Caso{8000, 105, 60}}) {
        SCOPED_TRACE(::testing::Message() << c.f << " Hz at " << c.metros << " m");
        const RPoint ponto = Ponto(caixa, c.metros, 0.0);
        const double esperado = 128.0 - 20.0 * std::log10(c.metros) - c.dbPorKm * c.metros / 1000.0;
        EXPECT_NEAR(p.NivelNaFrequencia(c.f, ponto.x, ponto.y), esperado, 0.2);
        EXPECT_NEAR(q.NivelNaFrequencia(c.f, ponto.x, ponto.y), esperado, 0.2);
    }
}

TEST(Pistao, EveryBandIsFlatOnTheAxisWithoutTheAir) {
    // Pink noise in equal octave shares over 125 Hz - 8 kHz adds up to the
    // box's level; weighted by the published A weights of those octaves it
    // is 10 log10 of their mean power ratio lower.
    constexpr double kPesosA[] = {-16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};
    double media = 0.0;
    for (double a : kPesosA)
        media += std::pow(10.0, a / 10.0) / 7.0;
    const double ajusteA = 10.0 * std::log10(media);
    const Pistao caixa = CaixaInclinada(12.0);
    const Previsao p({caixa}, {}, false);
    for (double metros : {10.0, 30.0, 60.0}) {
        const RPoint q = Ponto(caixa, metros, 0.0);
        const double esfera = 128.0 - 20.0 * std::log10(metros);
        const NiveisPorBanda todas = p.Niveis(q.x, q.y);
        for (Banda b : kTodasAsBandas) {
            SCOPED_TRACE(::testing::Message() << RotuloDaBanda(b) << " at " << metros << " m");
            const double esperado = esfera + (b == Banda::BandaLargaA ? ajusteA : 0.0);
            EXPECT_NEAR(p.Nivel(b, q.x, q.y), esperado, 0.2);
            EXPECT_NEAR(todas[static_cast<std::size_t>(b)], esperado, 0.2);
            EXPECT_NEAR(NivelVetorial(p, b, q), esperado, 0.2);
        }
    }
}

TEST(Pistao, FarFieldFollowsTheLinePistonsDirectivity) {
    // 4 kHz, 30 m: far beyond the face's Fraunhofer distance.
    constexpr double f = 4000.0;
    constexpr double lambda = kC / f;
    const Pistao caixa = CaixaInclinada(-10.0);
    const Previsao p({caixa}, {}, false);
    const RPoint eixo = Ponto(caixa, 30.0, 0.0);
    const double noEixo = p.NivelNaFrequencia(f, eixo.x, eixo.y);
    EXPECT_NEAR(noEixo, 128.0 - 20.0 * std::log10(30.0), 0.05);
    for (int graus = -80; graus <= 80; ++graus) {
        const double x = std::numbers::pi * kH * std::sin(graus * kGrau) / lambda;
        const double lobulo = x == 0.0 ? 1.0 : std::fabs(std::sin(x) / x);
        const double esperado = 20.0 * std::log10(lobulo);
        // Beside the nulls a dB figure means little.
        if (esperado < -25.0) continue;
        const RPoint q = Ponto(caixa, 30.0, graus);
        EXPECT_NEAR(p.NivelNaFrequencia(f, q.x, q.y) - noEixo, esperado, 0.2) << graus << " degrees";
    }
    // The first null, either side, where sin(theta) = lambda / h.
    const double nulo = std::asin(lambda / kH) / kGrau;
    for (int lado : {1, -1}) {
        double menor = 1e9, onde = 0.0;
        for (double graus = 10.0; graus <= 40.0; graus += 0.01) {
            const RPoint q = Ponto(caixa, 30.0, lado * graus);
            const double n = p.NivelNaFrequencia(f, q.x, q.y);
            if (n < menor) {
                menor = n;
                onde = graus;
            }
        }
        EXPECT_NEAR(onde, nulo, 1.0) << "side " << lado;
        EXPECT_LE(menor, noEixo - 20.0) << "side " << lado;
    }
}

// The field of the face itself: the pressure of a uniformly driven line of
// height h, integrated over `pontos` equal parts, each a point source with
// the face's share of its amplitude. One box on the axis far away gives
// 1 / r, as in the prediction's units.
std::complex<double> IntegralDaFace(const Pistao& caixa, double f, RPoint q, int pontos) {
    const double k = 2.0 * std::numbers::pi * f / kC;
    const double ux = -caixa.eixoY, uy = caixa.eixoX;
    std::complex<double> soma = 0.0;
    for (int n = 0; n < pontos; ++n) {
        const double s = kH * ((n + 0.5) / pontos - 0.5);
        const double r = std::hypot(q.x / 1000.0 - (caixa.x / 1000.0 + ux * s),
                                    q.y / 1000.0 - (caixa.y / 1000.0 + uy * s));
        soma += std::polar(1.0 / r, -k * r);
    }
    return soma / static_cast<double>(pontos);
}

TEST(Pistao, NearAndFarItMatchesAFineIntegrationOfTheFace) {
    const Pistao caixa = CaixaInclinada(15.0);
    const Previsao p({caixa}, {}, false);
    struct Faixa {
        std::vector<double> metros;
        double tolerancia;
    };
    // From 1 m out, where listeners are; and right at the box, where the
    // map's loudest band begins.
    for (const Faixa& faixa : {Faixa{{1.0, 2.0, 4.0, 8.0, 16.0}, 0.15},
                               Faixa{{0.25, 0.5}, 0.4}}) {
        for (double f : {250.0, 1000.0, 4000.0, 8000.0, 16000.0}) {
            for (double metros : faixa.metros) {
                const double eixo =
                    20.0 * std::log10(std::abs(IntegralDaFace(caixa, f, Ponto(caixa, metros, 0), 4000)));
                for (double graus : {0.0, 5.0, 10.0, 20.0, -30.0, 45.0, -60.0, 80.0}) {
                    const RPoint q = Ponto(caixa, metros, graus);
                    const double exato = 20.0 * std::log10(std::abs(IntegralDaFace(caixa, f, q, 4000)));
                    // Beside the nulls a dB figure means little.
                    if (exato < eixo - 20.0) continue;
                    EXPECT_NEAR(p.NivelNaFrequencia(f, q.x, q.y) - 128.0, exato, faixa.tolerancia)
                        << f << " Hz, " << metros << " m, " << graus << " degrees";
                }
            }
        }
    }
}

TEST(Pistao, AllRoundAtLowFrequenciesAndQuietBehindAtHighOnes) {
    const Pistao caixa = CaixaInclinada(0.0);
    const Previsao p({caixa}, {}, false);
    const RPoint frente = Ponto(caixa, 10.0, 0.0);
    // A box much smaller than the wavelength radiates the same all round.
    for (double graus : {60.0, 90.0, 135.0, 180.0, -120.0}) {
        const RPoint q = Ponto(caixa, 10.0, graus);
        EXPECT_NEAR(p.NivelNaFrequencia(63.0, q.x, q.y), p.NivelNaFrequencia(63.0, frente.x, frente.y),
                    0.1)
            << graus;
    }
    // At 8 kHz, the sides and the back are far below the front, and there is
    // no step at the plane of the face.
    const double axial = p.Nivel(Banda::Oitava8k, frente.x, frente.y);
    for (double graus : {90.0, 135.0, 180.0}) {
        const RPoint q = Ponto(caixa, 10.0, graus);
        EXPECT_LT(p.Nivel(Banda::Oitava8k, q.x, q.y), axial - 20.0) << graus;
    }
    const RPoint antes = Ponto(caixa, 10.0, 89.9), depois = Ponto(caixa, 10.0, 90.1);
    EXPECT_NEAR(p.Nivel(Banda::Oitava8k, antes.x, antes.y), p.Nivel(Banda::Oitava8k, depois.x, depois.y),
                0.05);
}

TEST(Pistao, ResponseAtASeatIsFlatOnTheAxisAndLosesWhatTheAirTakes) {
    const Pistao caixa = CaixaInclinada(-4.0);
    const RPoint q = Ponto(caixa, 50.0, 0.0);
    const double esfera = 128.0 - 20.0 * std::log10(50.0);
    const RespostaEmTercos seco = Previsao({caixa}, {}, false).Resposta(q.x, q.y);
    EXPECT_EQ(seco.frequenciasHz.front(), 63.0);
    EXPECT_EQ(seco.frequenciasHz.back(), 16000.0);
    for (std::size_t i = 0; i < seco.niveisDb.size(); ++i)
        EXPECT_NEAR(seco.niveisDb[i], esfera, 0.2) << seco.frequenciasHz[i];
    // With the air: the published attenuations at 1, 4 and 8 kHz over 50 m.
    const RespostaEmTercos ar = Previsao({caixa}).Resposta(q.x, q.y);
    struct Caso {
        std::size_t terco;
        double dbPorKm;
    };
    for (const Caso& c : {Caso{12, 4.66}, Caso{18, 29.7}, Caso{21, 105.0}})
        EXPECT_NEAR(ar.niveisDb[c.terco], esfera - c.dbPorKm * 0.05, 0.2) << ar.frequenciasHz[c.terco];
}

} // namespace
} // namespace tavro
