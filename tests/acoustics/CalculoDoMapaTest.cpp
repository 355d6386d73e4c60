// The map computed away from the window: the coarse grid first and the fine
// one after, each the map the prediction gives for that grid; a new request
// or a cancel stops the running one, which then delivers nothing more.

#include "CadeiaDeCaixas.h"
#include "acoustics/CalculoDoMapa.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace tavro {
namespace {

struct Recebida {
    std::uint64_t pedido;
    GradePrevisao grade;
    bool final;
};

struct Caixa {
    std::mutex guarda;
    std::vector<Recebida> recebidas;
    CalculoDoMapa::Entrega Entrega() {
        return [this](std::uint64_t pedido, GradePrevisao g, bool final) {
            const std::lock_guard<std::mutex> l(guarda);
            recebidas.push_back({pedido, std::move(g), final});
        };
    }
};

CalculoDoMapa::Pedido PedidoDe(Banda b, std::vector<double> passos) {
    const std::vector<double> splays{0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 8, 10};
    CalculoDoMapa::Pedido p;
    p.previsao = std::make_shared<Previsao>(test::CadeiaDeCaixas(0.0, 9000.0, -6.0, splays));
    p.contorno = {{500, 0}, {30000, 0}, {30000, 8000}, {1500, 4000}};
    p.banda = b;
    p.passosMm = std::move(passos);
    return p;
}

TEST(CalculoDoMapa, CoarseFirstThenFineEachTheMapOfItsGrid) {
    Caixa caixa;
    CalculoDoMapa calculo(caixa.Entrega());
    const CalculoDoMapa::Pedido p = PedidoDe(Banda::Oitava2k, {1600.0, 800.0});
    const std::uint64_t id = calculo.Inicia(p);
    calculo.Espera();
    EXPECT_FALSE(calculo.EmCurso());
    ASSERT_EQ(caixa.recebidas.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const Recebida& r = caixa.recebidas[k];
        EXPECT_EQ(r.pedido, id);
        EXPECT_EQ(r.final, k == 1);
        EXPECT_EQ(r.grade.passoMm, p.passosMm[k]);
        const GradePrevisao direta =
            p.previsao->Grade(MalhaDoContorno(p.contorno, p.passosMm[k]), p.banda);
        ASSERT_EQ(r.grade.niveis.size(), direta.niveis.size());
        for (std::size_t c = 0; c < direta.niveis.size(); ++c) {
            if (std::isnan(direta.niveis[c]))
                EXPECT_TRUE(std::isnan(r.grade.niveis[c]));
            else
                EXPECT_EQ(r.grade.niveis[c], direta.niveis[c]);
        }
    }
}

TEST(CalculoDoMapa, ANewRequestStopsTheRunningOne) {
    Caixa caixa;
    CalculoDoMapa calculo(caixa.Entrega());
    // A long one: every band over a fine grid.
    const std::uint64_t primeiro = calculo.Inicia(PedidoDe(Banda::BandaLarga, {100.0, 50.0}));
    const std::uint64_t segundo = calculo.Inicia(PedidoDe(Banda::Oitava500, {1600.0}));
    EXPECT_GT(segundo, primeiro);
    std::size_t antesDoSegundo = 0;
    {
        const std::lock_guard<std::mutex> l(caixa.guarda);
        antesDoSegundo = caixa.recebidas.size();
    }
    calculo.Espera();
    // The first one's final map never came; after the second began only the
    // second delivered.
    for (const Recebida& r : caixa.recebidas)
        EXPECT_FALSE(r.pedido == primeiro && r.final);
    ASSERT_EQ(caixa.recebidas.size(), antesDoSegundo + 1);
    EXPECT_EQ(caixa.recebidas.back().pedido, segundo);
    EXPECT_TRUE(caixa.recebidas.back().final);
    EXPECT_EQ(caixa.recebidas.back().grade.banda, Banda::Oitava500);
}

TEST(CalculoDoMapa, CancelStopsWithoutDelivering) {
    Caixa caixa;
    CalculoDoMapa calculo(caixa.Entrega());
    calculo.Inicia(PedidoDe(Banda::BandaLargaA, {50.0}));
    calculo.Cancela();
    EXPECT_FALSE(calculo.EmCurso());
    EXPECT_TRUE(caixa.recebidas.empty());
    // It takes a new request afterwards.
    calculo.Inicia(PedidoDe(Banda::Oitava1k, {1600.0}));
    calculo.Espera();
    ASSERT_EQ(caixa.recebidas.size(), 1u);
    EXPECT_TRUE(caixa.recebidas.front().final);
}

} // namespace
} // namespace tavro
