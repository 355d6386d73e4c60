// What one box sends behind the plane of its face: the field its face sends
// along that plane (the line piston at 90 degrees, D = sin x / x with
// x = k h / 2), of which the share |D| goes round the cabinet undiminished
// and the rest bends with the Fresnel-Kirchhoff inclination factor
// (1 + cos chi) / 2, chi = theta - 90 degrees:
//   A(theta) = D [1 - (1 - |D|) (1 - sin theta) / 2].
// Far away the level is held to this closed form, tone by tone and band by
// band; near and far, it meets the front at the plane without a step and
// falls steadily towards the back. Both the double path (a point) and the
// float path that maps and point lists use are held to it.

#include "acoustics/Previsao.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace tavro {
namespace {

constexpr double kGrau = std::numbers::pi / 180.0;
// Speed of sound at 20 °C, the default air.
constexpr double kC = 343.2;
constexpr double kH = 0.213;

// A box away from the origin with its axis tilted up, as the top of a rig
// aimed over a balcony is.
const Pistao kCaixa{3000.0, 7000.0, std::cos(25.0 * kGrau), std::sin(25.0 * kGrau), 213.0};

// The side-view point `metros` from the box's front centre, `graus` off its
// axis (positive: towards the box's top).
RPoint Ponto(double metros, double graus) {
    const double a = std::atan2(kCaixa.eixoY, kCaixa.eixoX) + graus * kGrau;
    return {kCaixa.x + 1000.0 * metros * std::cos(a), kCaixa.y + 1000.0 * metros * std::sin(a)};
}

double Sinc(double x) {
    return x == 0.0 ? 1.0 : std::sin(x) / x;
}

// The closed form: a tone's amplitude behind the face, `graus` (90 to 180)
// off the axis, far away, over its amplitude on the axis.
double Traseira(double f, double graus) {
    const double d = Sinc(std::numbers::pi * f * kH / kC);
    return d * (1.0 - (1.0 - std::fabs(d)) * (1.0 - std::sin(graus * kGrau)) / 2.0);
}

double NivelVetorial(const Previsao& p, Banda b, RPoint q) {
    const RPoint pontos[] = {q};
    float saida[1] = {0.0f};
    p.NiveisNosPontos(b, pontos, saida);
    return saida[0];
}

TEST(TraseiraDaCaixa, FarAwayEachToneIsTheGrazingFieldBentRoundTheCabinet) {
    const Previsao p({kCaixa}, {}, false);
    constexpr double metros = 30.0;
    const RPoint eixo = Ponto(metros, 0.0);
    // Tones from where the box is small against the wavelength to where it
    // is many wavelengths tall, none beside a null at grazing (where a dB
    // figure means little).
    for (double f : {63.0, 250.0, 1000.0, 2500.0, 4000.0, 7000.0, 15000.0}) {
        const double noEixo = p.NivelNaFrequencia(f, eixo.x, eixo.y);
        for (int graus = 90; graus <= 180; graus += 10) {
            const double esperado = 20.0 * std::log10(std::fabs(Traseira(f, graus)));
            for (int lado : {1, -1}) {
                const RPoint q = Ponto(metros, lado * graus);
                EXPECT_NEAR(p.NivelNaFrequencia(f, q.x, q.y) - noEixo, esperado, 0.05)
                    << f << " Hz, " << lado * graus << " degrees";
            }
        }
    }
}

TEST(TraseiraDaCaixa, StraightBehindEachBandIsThePowerMeanOfItsTones) {
    const Previsao p({kCaixa}, {}, false);
    constexpr double metros = 30.0;
    const RPoint eixo = Ponto(metros, 0.0), atras = Ponto(metros, 180.0);
    for (int i = 0; i < kBandasDeOitava; ++i) {
        const Banda b = static_cast<Banda>(i);
        double potencia = 0.0;
        for (const Previsao::Tom& t : p.TonsDaOitava(i))
            potencia += std::pow(Traseira(t.frequenciaHz, 180.0), 2.0) / kFrequenciasPorBanda;
        const double esperado = 10.0 * std::log10(potencia);
        const double noEixo = p.Nivel(b, eixo.x, eixo.y);
        EXPECT_NEAR(p.Nivel(b, atras.x, atras.y) - noEixo, esperado, 0.05) << RotuloDaBanda(b);
        EXPECT_NEAR(NivelVetorial(p, b, atras) - noEixo, esperado, 0.05) << RotuloDaBanda(b);
    }
}

TEST(TraseiraDaCaixa, NearAndFarItMeetsTheFrontAtThePlaneAndFallsSteadilyBehind) {
    const Previsao p({kCaixa}, {}, false);
    const Banda bandas[] = {Banda::Oitava500, Banda::Oitava1k,  Banda::Oitava2k,  Banda::Oitava4k,
                            Banda::Oitava8k,  Banda::Oitava16k, Banda::BandaLarga};
    for (double metros : {0.3, 0.5, 1.0, 2.0, 8.0}) {
        for (Banda b : bandas) {
            for (int lado : {1, -1}) {
                SCOPED_TRACE(::testing::Message()
                             << RotuloDaBanda(b) << ", " << metros << " m, side " << lado);
                // No step at the plane of the face.
                const RPoint antes = Ponto(metros, lado * 89.99),
                             depois = Ponto(metros, lado * 90.01);
                const double plano = p.Nivel(b, antes.x, antes.y);
                EXPECT_NEAR(p.Nivel(b, depois.x, depois.y), plano, 0.01);
                // Then never louder the further round.
                std::vector<RPoint> arco;
                for (int graus = 90; graus <= 180; ++graus)
                    arco.push_back(Ponto(metros, lado * (graus + 0.01)));
                double anterior = plano + 0.01;
                for (const RPoint& q : arco) {
                    const double n = p.Nivel(b, q.x, q.y);
                    EXPECT_LE(n, anterior + 1e-9) << q.x << ", " << q.y;
                    anterior = n;
                }
                // The float path, a whole arc in one list, agrees.
                std::vector<float> vetorial(arco.size());
                p.NiveisNosPontos(b, arco, vetorial);
                for (std::size_t k = 0; k < arco.size(); k += 15)
                    EXPECT_NEAR(vetorial[k], p.Nivel(b, arco[k].x, arco[k].y), 0.05) << k;
            }
        }
    }
}

} // namespace
} // namespace tavro
