// Over many random zones, set counts, positions and aims: each set's two
// coverage lines leave its centre 50 degrees either side of its aim and end
// on the outline of zone 1 (its sides run on behind the stage edge), never
// beyond it.

#include "planview/PlanViewFixture.h"

#include <random>
#include <sstream>

namespace tavro {
namespace {

struct Reta {
    IPoint a, b;
    /// Signed distance of p from the line a->b, positive to its left.
    double Lado(IPoint p) const {
        const double dx = b.x - a.x, dy = b.y - a.y;
        return (dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
    }
};

class LinhasTAVROTabela : public test::PlanViewFixture {
protected:
    struct Caso {
        double larguraIni, larguraFin, comprimento;
        int conjuntos;
        int angulo[3];
        int posicao[3];
        std::string Texto() const {
            std::ostringstream os;
            os << "zone " << larguraIni << " -> " << larguraFin << " x " << comprimento << ", "
               << conjuntos << " set(s)";
            for (int k = 1; k <= conjuntos; ++k)
                os << ", set " << k << " at " << posicao[k] << " aimed " << angulo[k];
            return os.str();
        }
    };

    Caso Sorteia(std::mt19937& rng) {
        // Widths and length as an edit holds them, to the centimetre.
        auto metros = [&](int de, int ate) {
            return std::uniform_int_distribution<int>(de * 100, ate * 100)(rng) / 100.0;
        };
        Caso k{};
        k.larguraIni = metros(5, 50);
        k.larguraFin = metros(5, 50);
        k.comprimento = metros(5, 65);
        k.conjuntos = std::uniform_int_distribution<int>(1, 2)(rng);
        return k;
    }

    /// Applies the zone and set count, rebuilds, then moves and turns the sets.
    void Aplica(Caso& k, std::mt19937& rng) {
        Zona(k.larguraIni, k.larguraFin, k.comprimento);
        c().sldQtdTAVRO.SetValue(k.conjuntos);
        VaiParaPlanta();
        for (int j = 1; j <= k.conjuntos; ++j) {
            Slider& pos = *Set(j).sldPosicao;
            k.posicao[j] = std::uniform_int_distribution<int>(pos.Min(), pos.Max())(rng);
            k.angulo[j] = std::uniform_int_distribution<int>(-45, 45)(rng);
            pos.SetValue(k.posicao[j]);
            Set(j).sldAngulo->SetValue(k.angulo[j]);
        }
    }

    /// Checks both lines of set j against the outline drawn in the view.
    void Confere(int j, const Caso& k) {
        const std::vector<IPoint> z = Contorno(); // P0, P1, P2, P3
        ASSERT_EQ(z.size(), 4u);
        const int l = z[1].x;
        const Reta ladoDois{z[0], z[1]}; // upper side, left of P0->P1 is outside
        const Reta ladoUm{z[3], z[2]};   // lower side
        const PolygonObject* simbolo = Simbolo(j);
        ASSERT_NE(simbolo, nullptr);
        const IPoint centro = simbolo->Vertex(0);
        const double mira = Direcao(centro, simbolo->Vertex(1));
        // Each turn rounds the vertices to whole millimetres; a few turns in a
        // row leave the 280 mm spoke a little off its slider's angle.
        EXPECT_NEAR(mira, k.angulo[j], 0.5);

        for (int lado = 0; lado < 2; ++lado) {
            SCOPED_TRACE(lado == 0 ? "line to the left of the aim" : "line to the right");
            const LineObject* linha = Linha(2 * j - 1 + lado);
            ASSERT_NE(linha, nullptr);
            const IPoint ini = linha->Start();
            const IPoint fim = linha->End();
            EXPECT_EQ(ini, centro);

            // Along the aim turned by 50 degrees: the end lies on that ray.
            const double rumo = (mira + (lado == 0 ? 50.0 : -50.0)) * 3.14159265358979 / 180.0;
            const double dx = fim.x - ini.x, dy = fim.y - ini.y;
            const double comprimento = std::hypot(dx, dy);
            EXPECT_GT(dx * std::cos(rumo) + dy * std::sin(rumo), 0.0);
            EXPECT_LE(std::abs(dy * std::cos(rumo) - dx * std::sin(rumo)),
                      1.0 + 2e-4 * comprimento);

            // Never beyond the far edge nor outside either side.
            EXPECT_LE(fim.x, l);
            EXPECT_LE(ladoDois.Lado(fim), 1.0);
            EXPECT_GE(ladoUm.Lado(fim), -1.0);

            // On the outline: a side (or its run behind the stage edge) or the
            // far edge. A line that meets none keeps its 14 m.
            const bool noLadoDois = std::abs(ladoDois.Lado(fim)) <= 1.0;
            const bool noLadoUm = std::abs(ladoUm.Lado(fim)) <= 1.0;
            const bool noFundo = fim.x == l && fim.y <= z[1].y && fim.y >= z[2].y;
            const bool inteira = std::abs(comprimento - 14000.0) <= 2.0;
            EXPECT_TRUE(noLadoDois || noLadoUm || noFundo || inteira)
                << "ends at (" << fim.x << ", " << fim.y << ")";
            // The line starts 280 mm behind the stage edge; it may end behind
            // it only where it runs along a side wall.
            if (fim.x < 0) {
                EXPECT_TRUE(noLadoDois || noLadoUm || inteira)
                    << "ends at (" << fim.x << ", " << fim.y << ")";
            }
        }
    }
};

TEST_F(LinhasTAVROTabela, BothLinesOfEverySetEndOnTheZoneOutline) {
    std::mt19937 rng(20240614);
    for (int n = 0; n < 400; ++n) {
        Caso k = Sorteia(rng);
        Aplica(k, rng);
        SCOPED_TRACE(k.Texto());
        for (int j = 1; j <= k.conjuntos; ++j) {
            SCOPED_TRACE("set " + std::to_string(j));
            Confere(j, k);
        }
        if (HasFailure()) break;
    }
}

TEST_F(LinhasTAVROTabela, ALineThatMeetsNoSideKeepsItsFourteenMetres) {
    // A zone that widens sharply from 5 to 50 m over 5 m: the sides, run on
    // behind the stage edge, pass above the centre of a set at the lowest
    // position, and a line turned down and back meets none of them.
    Zona(5, 50, 5);
    VaiParaPlanta();
    Set(1).sldPosicao->SetValue(420);
    Set(1).sldAngulo->SetValue(-45);
    const LineObject* linha = Linha(2);
    ASSERT_NE(linha, nullptr);
    const double comprimento =
        std::hypot(linha->EndX() - linha->Start().x, linha->EndY() - linha->Start().y);
    EXPECT_NEAR(comprimento, 14000, 2);
    EXPECT_NEAR(Direcao(linha->Start(), linha->End()), -95, 0.2);
}

} // namespace
} // namespace tavro
