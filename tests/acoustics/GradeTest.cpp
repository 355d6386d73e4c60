// Maps: the cells a map is evaluated at (the area's cells and a margin, no
// more), the float vector path against the double path it stands for, the
// same map on any number of threads, and stopping.

#include "CadeiaDeCaixas.h"
#include "acoustics/Previsao.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <stop_token>
#include <vector>

namespace tavro {
namespace {

// A fan like the audience's: from the array's foot out to 60 m, from the
// floor up to 12 m at the back.
const std::vector<IPoint> kLeque{{500, 0}, {60000, 0}, {60000, 12000}, {1500, 4000}};

// Whether some point of the convex outline `v` lies in the square of half
// side `meio` around (x, y): sampled on a 5 mm lattice and along the edges.
bool AreaToca(const std::vector<IPoint>& v, double x, double y, double meio) {
    auto dentro = [&](double px, double py) {
        bool d = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            if ((v[i].y > py) != (v[j].y > py) &&
                px < v[i].x + (py - v[i].y) * double(v[j].x - v[i].x) / (v[j].y - v[i].y))
                d = !d;
        }
        return d;
    };
    for (double px = x - meio; px <= x + meio; px += 5.0)
        for (double py = y - meio; py <= y + meio; py += 5.0)
            if (dentro(px, py)) return true;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        for (int k = 0; k <= 1000; ++k) {
            const double px = v[j].x + (v[i].x - v[j].x) * k / 1000.0;
            const double py = v[j].y + (v[i].y - v[j].y) * k / 1000.0;
            if (std::fabs(px - x) <= meio && std::fabs(py - y) <= meio) return true;
        }
    }
    return false;
}

TEST(MalhaDeCelulas, TakesTheCellsNearTheAreaAndNoOthers) {
    const std::vector<IPoint> triangulo{{1000, 500}, {9000, 1200}, {2500, 6000}};
    constexpr double kPasso = 400.0;
    const MalhaDeCelulas m = MalhaDoContorno(triangulo, kPasso);
    EXPECT_EQ(m.x0, 1000.0);
    EXPECT_EQ(m.y0, 500.0);
    EXPECT_EQ(m.colunas, 20);
    EXPECT_EQ(m.linhas, 14);
    const double margem = 1.5 * kPasso;
    for (int j = 0; j < m.linhas; ++j) {
        const auto [de, ate] = m.trechos[static_cast<std::size_t>(j)];
        for (int i = 0; i < m.colunas; ++i) {
            const bool tomada = i >= de && i <= ate;
            const double x = m.CentroX(i), y = m.CentroY(j);
            // A few millimetres either side of the margin is the lattice's.
            if (AreaToca(triangulo, x, y, margem - 10.0)) {
                EXPECT_TRUE(tomada) << i << ", " << j;
            }
            if (!AreaToca(triangulo, x, y, margem + 10.0)) {
                EXPECT_FALSE(tomada) << i << ", " << j;
            }
        }
    }
    EXPECT_EQ(MalhaDoContorno({}, 100.0).Celulas(), 0u);
    const MalhaDeCelulas r = MalhaDoRetangulo(0, 0, 1000, 450, 100);
    EXPECT_EQ(r.Celulas(), 50u);
}

// Twelve boxes in a J hung from 9 m over the fan.
struct Cena {
    Previsao previsao;
    MalhaDeCelulas malha;
};

Cena CenaJ(double passoMm, const std::vector<IPoint>& area = kLeque) {
    const std::vector<double> splays{0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 8, 10};
    return {Previsao(test::CadeiaDeCaixas(0.0, 9000.0, -6.0, splays)),
            MalhaDoContorno(area, passoMm)};
}

double DistanciaAteAsCaixasMm(const Previsao& p, double x, double y) {
    double d = 1e300;
    for (const Pistao& f : p.Fontes())
        d = std::min(d, std::hypot(x - f.x, y - f.y));
    return d;
}

// Whether (x, y) lies in front of the face of every box: behind one, the
// prediction takes the cabinet's shadow into account and a bare face does
// not.
bool NaFrenteDeTodas(const Previsao& p, double x, double y) {
    return std::all_of(p.Fontes().begin(), p.Fontes().end(), [x, y](const Pistao& f) {
        return (x - f.x) * f.eixoX + (y - f.y) * f.eixoY > 0.0;
    });
}

TEST(GradePrevisao, FloatPathMatchesThePointPath) {
    const Cena cena = CenaJ(3000.0);
    for (Banda b : {Banda::Oitava63, Banda::Oitava1k, Banda::Oitava8k, Banda::Oitava16k,
                    Banda::BandaLarga, Banda::BandaLargaA}) {
        SCOPED_TRACE(RotuloDaBanda(b));
        int comparadas = 0;
        for (int j = 0; j < cena.malha.linhas; ++j) {
            const auto [de, ate] = cena.malha.trechos[static_cast<std::size_t>(j)];
            for (int i = de; i <= ate; ++i) {
                // One point at a time, so that the float path cuts the faces
                // as the point path does.
                const RPoint q[] = {{cena.malha.CentroX(i), cena.malha.CentroY(j)}};
                float n[1];
                cena.previsao.NiveisNosPontos(b, q, n);
                EXPECT_NEAR(n[0], cena.previsao.Nivel(b, q[0].x, q[0].y), 0.05)
                    << q[0].x << ", " << q[0].y;
                ++comparadas;
            }
        }
        EXPECT_GT(comparadas, 50);
    }
}

TEST(GradePrevisao, AMapHoldsThePointListsLevelsAtItsCellCentres) {
    const Cena cena = CenaJ(1500.0);
    for (Banda b : {Banda::Oitava250, Banda::BandaLargaA}) {
        const GradePrevisao g = cena.previsao.Grade(cena.malha, b);
        EXPECT_TRUE(g.completa);
        EXPECT_EQ(g.banda, b);
        for (int j = 0; j < g.linhas; ++j) {
            const auto [de, ate] = cena.malha.trechos[static_cast<std::size_t>(j)];
            // A row of this grid is one block of the point list.
            std::vector<RPoint> linha;
            for (int i = de; i <= ate; ++i)
                linha.push_back({g.CentroX(i), g.CentroY(j)});
            std::vector<float> n(linha.size());
            cena.previsao.NiveisNosPontos(b, linha, n);
            for (int i = 0; i < g.colunas; ++i) {
                if (i < de || i > ate) {
                    EXPECT_TRUE(std::isnan(g.Nivel(i, j)));
                } else {
                    EXPECT_EQ(g.Nivel(i, j), n[static_cast<std::size_t>(i - de)]) << i << ", " << j;
                }
            }
        }
    }
}

// The band level of the pistons `fontes` at (x, y) mm integrated over each
// face in `pontos` parts, without the air.
double BandaIntegrada(const std::vector<Pistao>& fontes, int oitava, double x, double y,
                      int pontos) {
    double potencia = 0.0;
    for (double f : FrequenciasDaOitava(oitava)) {
        const double k = 2.0 * std::numbers::pi * f / 343.2;
        std::complex<double> p = 0.0;
        for (const Pistao& c : fontes) {
            const double h = c.alturaMm / 1000.0;
            for (int n = 0; n < pontos; ++n) {
                const double s = h * ((n + 0.5) / pontos - 0.5);
                const double r = std::hypot(x / 1000.0 - (c.x / 1000.0 - c.eixoY * s),
                                            y / 1000.0 - (c.y / 1000.0 + c.eixoX * s));
                p += std::polar(1.0 / (r * pontos), -k * r);
            }
        }
        potencia += std::norm(p) / kFrequenciasPorBanda;
    }
    return 128.0 + 10.0 * std::log10(potencia);
}

TEST(GradePrevisao, NearTheBoxesMapsMatchAFineIntegrationOfTheFaces) {
    // The air in front of the array and the first rows, from 1 m out.
    const std::vector<IPoint> perto{{-1000, 1000}, {12000, 1000}, {12000, 9000}, {-1000, 12000}};
    const std::vector<double> splays{0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 8, 10};
    const Previsao p(test::CadeiaDeCaixas(0.0, 9000.0, -6.0, splays), {}, false);
    const MalhaDeCelulas m = MalhaDoContorno(perto, 900.0);
    for (Banda b : {Banda::Oitava2k, Banda::Oitava8k, Banda::Oitava16k}) {
        SCOPED_TRACE(RotuloDaBanda(b));
        const GradePrevisao g = p.Grade(m, b);
        struct Par {
            double x, y, mapa, exato;
        };
        std::vector<Par> pares;
        double maximo = -1e300;
        for (int j = 0; j < g.linhas; ++j) {
            const auto [de, ate] = m.trechos[static_cast<std::size_t>(j)];
            for (int i = de; i <= ate; ++i) {
                const double x = g.CentroX(i), y = g.CentroY(j);
                if (DistanciaAteAsCaixasMm(p, x, y) < 1000.0 || !NaFrenteDeTodas(p, x, y)) continue;
                const double exato = BandaIntegrada(p.Fontes(), IndiceDaOitava(b), x, y, 600);
                pares.push_back({x, y, g.Nivel(i, j), exato});
                maximo = std::max(maximo, exato);
            }
        }
        int comparadas = 0;
        for (const Par& q : pares) {
            // In the side lobes, 20 dB and more under the beam, a dB figure
            // is a small difference of large pressures.
            if (q.exato < maximo - 20.0) continue;
            EXPECT_NEAR(q.mapa, q.exato, 0.3) << q.x << ", " << q.y;
            ++comparadas;
        }
        EXPECT_GT(comparadas, 50);
    }
}

TEST(GradePrevisao, AllBandsAtOnceEqualEachBandAlone) {
    const Cena cena = CenaJ(2000.0);
    const auto todas = cena.previsao.Grades(cena.malha);
    for (Banda b : {Banda::Oitava125, Banda::Oitava16k, Banda::BandaLargaA}) {
        const GradePrevisao so = cena.previsao.Grade(cena.malha, b);
        const GradePrevisao& junto = todas[static_cast<std::size_t>(b)];
        ASSERT_EQ(junto.niveis.size(), so.niveis.size());
        for (std::size_t k = 0; k < so.niveis.size(); ++k) {
            if (std::isnan(so.niveis[k]))
                EXPECT_TRUE(std::isnan(junto.niveis[k]));
            else
                EXPECT_NEAR(junto.niveis[k], so.niveis[k], 1e-3) << RotuloDaBanda(b) << " " << k;
        }
    }
}

TEST(GradePrevisao, TheSameOnAnyNumberOfThreads) {
    const Cena cena = CenaJ(700.0);
    const GradePrevisao uma = cena.previsao.Grade(cena.malha, Banda::Oitava4k, {}, 1);
    for (int threads : {2, 3, 0}) {
        const GradePrevisao varias = cena.previsao.Grade(cena.malha, Banda::Oitava4k, {}, threads);
        ASSERT_EQ(varias.niveis.size(), uma.niveis.size());
        for (std::size_t k = 0; k < uma.niveis.size(); ++k) {
            if (std::isnan(uma.niveis[k]))
                EXPECT_TRUE(std::isnan(varias.niveis[k]));
            else
                EXPECT_EQ(varias.niveis[k], uma.niveis[k]) << threads << " threads, cell " << k;
        }
    }
}

TEST(GradePrevisao, StopsWhenAsked) {
    const Cena cena = CenaJ(400.0);
    std::stop_source antes;
    antes.request_stop();
    const GradePrevisao nada = cena.previsao.Grade(cena.malha, Banda::BandaLarga, antes.get_token());
    EXPECT_FALSE(nada.completa);
    EXPECT_TRUE(std::all_of(nada.niveis.begin(), nada.niveis.end(),
                            [](float n) { return std::isnan(n); }));
    // Without boxes every evaluated cell is silent, not a number error.
    const Previsao vazia({});
    const GradePrevisao silencio = vazia.Grade(cena.malha, Banda::Oitava1k);
    EXPECT_TRUE(silencio.completa);
    for (float n : silencio.niveis)
        EXPECT_TRUE(std::isnan(n) || (std::isinf(n) && n < 0));
}

} // namespace
} // namespace tavro
