// What the optimiser minimises: the seats it listens at, the line the level
// should follow, and the scores of the levels heard there, which must be the
// prediction's own broadband A-weighted levels at those seats.

#include "aiming/AvaliacaoDaPlateia.h"

#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"
#include "shell/Projeto.h"
#include "support/HeadlessForm.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tavro {
namespace {

// Returns the default design of a freshly opened windowless form; the form goes out of scope as
// soon as the design has been taken from it.
TProjeto Padrao() {
    test::HeadlessForm janela;
    return janela.form->ProjetoPadrao;
}

// The distance from p to the segment s, mm.
double DistanciaAoSegmento(RPoint p, RSegment s) {
    const double dx = s.P2.x - s.P1.x, dy = s.P2.y - s.P1.y;
    const double l2 = dx * dx + dy * dy;
    // The projection onto the segment is clamped to its ends, so a point beyond an end is measured
    // to that end: from (0,0)–(1000,0), the point (1500,200) gets t = 1, at hypot(500,200) ≈ 538.5
    // mm. A segment of zero length measures to P1.
    const double t =
        l2 > 0 ? std::clamp(((p.x - s.P1.x) * dx + (p.y - s.P1.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (s.P1.x + t * dx), p.y - (s.P1.y + t * dy));
}

// Each active zone is expected to have ceil(length/500)+1 seats, from P1 to P2. A 7250 mm line
// gives 15 steps and 16 seats, about 483 mm apart.
TEST(AvaliacaoDaPlateia, SeatsEveryHalfMetreAlongEachActiveZoneFromEndToEnd) {
    struct Caso {
        const char* nome;
        double comp1, altFin1;
        bool zona2, zona3;
        double comp2;
    };
    const Caso casos[] = {
        {"zona 1 plana de 15 m", 15, 0, false, false, 5},
        {"zona 1 inclinada de 33,3 m", 33.3, 6, false, false, 5},
        {"balcão de 7,25 m", 40, 2, true, false, 7.25},
        {"tres zonas", 60, 4, true, true, 12},
        {"zona 3 sem a zona 2 fica de fora", 20, 0, false, true, 5},
    };
    const TProjeto base = Padrao();
    for (const Caso& c : casos) {
        TProjeto p = base;
        p.CompAmb1 = c.comp1;
        p.AltFinAmb1 = c.altFin1;
        p.Amb2Ativo = c.zona2;
        p.CompAmb2 = c.comp2;
        p.DistAmb2 = c.comp1 - c.comp2;
        p.Amb3Ativo = c.zona3;
        p.DistAmb3 = c.comp1 / 2;
        const ModeloPlateia m = CalculaModeloPlateia(p);
        const AlvoDaPlateia a = CalculaAlvoDaPlateia(m, 0);
        ASSERT_EQ(a.lugares.size(), a.zonas.size()) << c.nome;
        ASSERT_EQ(a.lugares.size(), a.alvoDb.size()) << c.nome;
        for (int k = 1; k <= 3; ++k) {
            const std::string qual = std::string(c.nome) + ", zona " + std::to_string(k);
            const ZonaPlateia& z = m.Zona(k);
            std::vector<RPoint> seus;
            for (std::size_t i = 0; i < a.lugares.size(); ++i)
                if (a.zonas[i] == k) seus.push_back(a.lugares[i]);
            // Whether a zone is active is read from the model, not from the case's flags, so seats
            // are checked against the zones the model keeps.
            if (!z.ativa) {
                EXPECT_TRUE(seus.empty()) << qual;
                continue;
            }
            const double comprimento =
                std::hypot(z.ouvinte.P2.x - z.ouvinte.P1.x, z.ouvinte.P2.y - z.ouvinte.P1.y);
            ASSERT_EQ(seus.size(), static_cast<std::size_t>(std::ceil(comprimento / 500)) + 1)
                << qual;
            EXPECT_EQ(seus.front(), z.ouvinte.P1) << qual;
            EXPECT_NEAR(seus.back().x, z.ouvinte.P2.x, 1e-9) << qual;
            EXPECT_NEAR(seus.back().y, z.ouvinte.P2.y, 1e-9) << qual;
            for (std::size_t i = 0; i < seus.size(); ++i) {
                EXPECT_LE(DistanciaAoSegmento(seus[i], z.ouvinte), 1e-6) << qual;
                if (i > 0) {
                    const double passo =
                        std::hypot(seus[i].x - seus[i - 1].x, seus[i].y - seus[i - 1].y);
                    EXPECT_LE(passo, 500 + 1e-9) << qual;
                    // A step of more than 250 mm rules out an even 500 mm walk that ends with a
                    // short leftover step, as 7250 mm would leave 250.
                    EXPECT_GT(passo, 250) << qual;
                }
            }
        }
    }
}

TEST(AvaliacaoDaPlateia, TheWantedLineFallsStraightFromTheNearestSeatToTheFarthest) {
    TProjeto p = Padrao();
    p.CompAmb1 = 40;
    p.DistAmb1 = 2;
    p.Amb2Ativo = true; // a balcony whose far end is nearer than zone 1's
    p.CompAmb2 = 10;
    p.DistAmb2 = 20;
    // Each drop is the level the line loses between the nearest seat and the farthest.
    for (double queda : {0.0, 3.0, 6.0}) {
        const AlvoDaPlateia a = CalculaAlvoDaPlateia(CalculaModeloPlateia(p), queda);
        for (std::size_t i = 0; i < a.lugares.size(); ++i) {
            // Zone 1's listener line runs from 2 m to 40 m.
            const double esperado = -queda * (a.lugares[i].x - 2000) / 38000;
            EXPECT_NEAR(a.alvoDb[i], esperado, 1e-9) << "queda " << queda << ", lugar " << i;
        }
    }
}

TEST(AvaliacaoDaPlateia, ScoresOfLevelsAgainstTheWantedLine) {
    struct Caso {
        std::vector<float> niveis;
        std::vector<double> alvo;
        double desvio, variacao, media;
    };
    // In these cases desvio is the spread of level minus target, variacao the spread of the levels
    // and media their mean. For example, 96/93/90 against 0/-3/-6 leaves 96 everywhere: desvio 0,
    // variacao 6.
    const Caso casos[] = {
        {{90, 85, 88}, {0, 0, 0}, 5, 5, 263.0 / 3},
        // Falling 6 dB where 6 is wanted is perfect; flat is 6 dB off.
        {{96, 93, 90}, {0, -3, -6}, 0, 6, 93},
        {{90, 90, 90}, {0, -3, -6}, 6, 0, 90},
        {{100}, {0}, 0, 0, 100},
    };
    for (const Caso& c : casos) {
        const PontuacaoPlateia p = Pontua(c.niveis, c.alvo);
        EXPECT_TRUE(p.valida);
        EXPECT_NEAR(p.desvioDb, c.desvio, 1e-5);
        EXPECT_NEAR(p.variacaoDb, c.variacao, 1e-5);
        EXPECT_NEAR(p.mediaDb, c.media, 1e-5);
    }
    // No seat, or a seat without sound, is no score.
    EXPECT_FALSE(Pontua({}, {}).valida);
    // A level of minus infinity at any seat makes the score invalid even when the other seats have
    // sound.
    const std::vector<float> silencio{90.0f, -std::numeric_limits<float>::infinity()};
    EXPECT_FALSE(Pontua(silencio, std::vector<double>{0, 0}).valida);
}

// The seats' levels are the prediction's: its double-precision level at each
// seat of the boxes where the array model puts them.
TEST(AvaliacaoDaPlateia, LevelsAreThePredictionsBroadbandAWeightedLevels) {
    TProjeto p = Padrao();
    p.QtdCaixas = 6;
    p.CompAmb1 = 25;
    p.Amb2Ativo = true;
    p.CompAmb2 = 8;
    p.DistAmb2 = 15;
    for (int k = 2; k <= 6; ++k)
        p.AngulosCaixas[static_cast<std::size_t>(k - 1)] = 2.0 * (k - 1);
    // The same angle goes to AvaliaPlateia and to CalculaModeloRig, so the prediction built here
    // places the boxes where the evaluation put them.
    const double angulo = 4.0;
    const AvaliacaoPlateia a = AvaliaPlateia(p, angulo, 3);
    ASSERT_TRUE(a.valida);
    const ModeloRig rig = CalculaModeloRig(p, angulo);
    std::vector<Pistao> caixas;
    // Each Pistao gets only the box's front centre and axis; its other fields keep their defaults.
    for (int k = 1; k <= rig.qtdCaixas; ++k)
        caixas.push_back({rig.Caixa(k).meioFrente.x, rig.Caixa(k).meioFrente.y, rig.Caixa(k).eixo.x,
                          rig.Caixa(k).eixo.y});
    const Previsao previsao(caixas);
    double menor = 1e9, maior = -1e9;
    for (const NivelNoLugar& l : a.lugares) {
        const double n = previsao.Nivel(Banda::BandaLargaA, l.xMm, l.yMm);
        EXPECT_NEAR(l.nivelDb, n, 0.05) << "(" << l.xMm << ", " << l.yMm << ")";
        menor = std::min(menor, n);
        maior = std::max(maior, n);
    }
    // The variation is checked against the prediction's own max minus min. The 0.1 tolerance
    // covers a 0.05 error at each of the two extreme seats.
    EXPECT_NEAR(a.variacaoDb, maior - menor, 0.1);
}

} // namespace
} // namespace tavro
