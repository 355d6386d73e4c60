// The plot of the level along the audience before and after a coverage
// strategy, as drawing commands: round ticks, named axes, every seat inside
// the plotting area where its distance and level say, one line per zone.

#include "documents/GraficoDaPlateia.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace tavro::report {
namespace {

TEST(GraficoDaPlateia, RoundTicksCoverTheRangeInFewSteps) {
    struct Caso {
        double minimo, maximo;
        int maximoDeMarcas;
        std::vector<double> marcas;
    };
    const Caso casos[] = {
        {0, 10, 6, {0, 2, 4, 6, 8, 10}},
        {83.2, 97.9, 8, {84, 86, 88, 90, 92, 94, 96}},
        {0.3, 0.95, 5, {0.4, 0.6, 0.8}},
        {2, 65, 8, {10, 20, 30, 40, 50, 60}},
        {-3.5, 2.5, 7, {-3, -2, -1, 0, 1, 2}},
    };
    for (const Caso& c : casos) {
        const std::vector<double> m = MarcasRedondas(c.minimo, c.maximo, c.maximoDeMarcas);
        ASSERT_EQ(m.size(), c.marcas.size()) << c.minimo << ".." << c.maximo;
        for (std::size_t i = 0; i < m.size(); ++i)
            EXPECT_NEAR(m[i], c.marcas[i], 1e-9) << c.minimo << ".." << c.maximo << " #" << i;
    }
}

AvaliacaoPlateia Avaliacao(std::vector<NivelNoLugar> lugares) {
    AvaliacaoPlateia a;
    a.valida = true;
    a.lugares = std::move(lugares);
    return a;
}

template <class T> std::vector<T> Todos(const VectorPicture& f) {
    std::vector<T> r;
    for (const DrawCommand& c : f.commands)
        if (const T* t = std::get_if<T>(&c)) r.push_back(*t);
    return r;
}

// The lines drawn with the pen of colour `cor`.
std::vector<cmd::Line> LinhasDaCor(const VectorPicture& f, Rgb cor) {
    std::vector<cmd::Line> r;
    Rgb atual = kBlack;
    for (const DrawCommand& c : f.commands) {
        if (const auto* p = std::get_if<cmd::SetPen>(&c)) atual = p->pen.color;
        if (const auto* l = std::get_if<cmd::Line>(&c); l && atual == cor) r.push_back(*l);
    }
    return r;
}

TEST(GraficoDaPlateia, EachDesignIsALinePerZoneThroughItsSeats) {
    // Zone 1 from 2 m to 20 m, a balcony of three seats over it.
    std::vector<NivelNoLugar> antes, depois;
    for (int i = 0; i <= 36; ++i) {
        const double x = 2000 + 500.0 * i;
        antes.push_back({x, 1200, 1, 100 - 0.4 * i, 0});
        depois.push_back({x, 1200, 1, 95 - 0.05 * i, 0});
    }
    for (int i = 0; i < 3; ++i) {
        antes.push_back({12000 + 500.0 * i, 5000, 2, 92, 0});
        depois.push_back({12000 + 500.0 * i, 5000, 2, 94.5, 0});
    }
    const AvaliacaoPlateia a = Avaliacao(antes), d = Avaliacao(depois);
    const VectorPicture f = GraficoDoNivelNaPlateia(a, d, 560, 300);
    EXPECT_EQ(f.width, 560);
    EXPECT_EQ(f.height, 300);
    const EixosDoGrafico e = EixosDoNivelNaPlateia(a, d, 560, 300);
    EXPECT_LE(e.yMinDb, 85.6);
    EXPECT_GE(e.yMaxDb, 100);
    EXPECT_DOUBLE_EQ(e.xMinM, 2);
    EXPECT_DOUBLE_EQ(e.xMaxM, 20);
    EXPECT_GE(e.area.left, 0);
    EXPECT_LE(e.area.right, 560);

    for (const auto& [nome, cor, lugares] :
         {std::tuple{"antes", kCorAntes, antes}, std::tuple{"depois", kCorDepois, depois}}) {
        const std::vector<cmd::Line> linhas = LinhasDaCor(f, cor);
        // 36 segments along zone 1, 2 along the balcony, none joining them;
        // the legend's sample is one more.
        ASSERT_EQ(linhas.size(), 36u + 2u + 1u) << nome;
        for (std::size_t i = 0; i < 36; ++i) {
            const PagePoint p = e.Ponto(lugares[i].xMm / 1000, lugares[i].nivelDb);
            EXPECT_NEAR(linhas[i].from.x, p.x, 1e-9) << nome << " " << i;
            EXPECT_NEAR(linhas[i].from.y, p.y, 1e-9) << nome << " " << i;
            EXPECT_GE(p.x, e.area.left - 1e-9);
            EXPECT_LE(p.x, e.area.right + 1e-9);
            EXPECT_GE(p.y, e.area.top - 1e-9);
            EXPECT_LE(p.y, e.area.bottom + 1e-9);
        }
        const PagePoint b = e.Ponto(12, lugares[37].nivelDb);
        EXPECT_NEAR(linhas[36].from.x, b.x, 1e-9) << nome;
        EXPECT_NEAR(linhas[36].from.y, b.y, 1e-9) << nome;
    }
    // Louder is higher up, farther is to the right.
    EXPECT_LT(e.Ponto(2, 100).y, e.Ponto(2, 90).y);
    EXPECT_LT(e.Ponto(2, 90).x, e.Ponto(20, 90).x);

    // The axes are named, ticked with their values, and the legend says which is which.
    std::vector<std::string> textos;
    for (const cmd::Text& t : Todos<cmd::Text>(f))
        textos.push_back(t.text);
    auto tem = [&](const std::string& s) {
        return std::find(textos.begin(), textos.end(), s) != textos.end();
    };
    for (const char* s : {"Distância do line (m)", "Nível (dB A)", "Antes", "Depois"})
        EXPECT_TRUE(tem(s)) << s;
    for (double x : e.marcasX)
        EXPECT_TRUE(tem(std::to_string(static_cast<int>(x)))) << x;
    EXPECT_GE(e.marcasX.size(), 3u);
    EXPECT_GE(e.marcasY.size(), 3u);
}

TEST(GraficoDaPlateia, NoSeatsStillGivesAnEmptyFramedPlot) {
    const VectorPicture f = GraficoDoNivelNaPlateia({}, {}, 300, 200);
    EXPECT_TRUE(LinhasDaCor(f, kCorDepois).size() == 1u); // the legend's sample only
    EXPECT_FALSE(Todos<cmd::Rectangle>(f).empty());
}

} // namespace
} // namespace tavro::report
