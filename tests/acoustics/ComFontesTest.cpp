// A prediction that takes over another's tones must hear other boxes exactly
// as one built for them from scratch: the optimiser builds thousands this way
// and its scores must be the prediction's own.

#include "acoustics/Previsao.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavro {
namespace {

TEST(ComFontes, HearsOtherBoxesAsAPredictionBuiltForThem) {
    const std::vector<Pistao> caixas{{0, 5000, 1, 0}, {10, 4790, 0.99, -0.14}, {30, 4585, 3, -1}};
    const std::vector<RPoint> lugares{{500, 1200}, {8000, 1200}, {30000, 2500}, {-200, 1200}};
    for (const CondicoesDoAr& ar : {CondicoesDoAr{}, CondicoesDoAr{35.0, 10.0, 95.0}}) {
        for (bool absorcao : {true, false}) {
            // The model heard other boxes first, and none.
            const Previsao modelo({{0, 0, 0, 1}}, ar, absorcao);
            const Previsao direta(caixas, ar, absorcao);
            const Previsao herdada = modelo.ComFontes(caixas);
            ASSERT_EQ(herdada.Fontes().size(), caixas.size());
            for (std::size_t i = 0; i < caixas.size(); ++i) {
                EXPECT_EQ(herdada.Fontes()[i].eixoX, direta.Fontes()[i].eixoX);
                EXPECT_EQ(herdada.Fontes()[i].eixoY, direta.Fontes()[i].eixoY);
            }
            EXPECT_EQ(herdada.Velocidade(), direta.Velocidade());
            std::vector<float> a(lugares.size()), b(lugares.size());
            for (Banda banda : kTodasAsBandas) {
                direta.NiveisNosPontos(banda, lugares, a);
                herdada.NiveisNosPontos(banda, lugares, b);
                EXPECT_EQ(a, b) << RotuloDaBanda(banda);
                for (const RPoint& l : lugares)
                    EXPECT_EQ(herdada.Nivel(banda, l.x, l.y), direta.Nivel(banda, l.x, l.y));
            }
            EXPECT_EQ(herdada.Resposta(8000, 1200).niveisDb, direta.Resposta(8000, 1200).niveisDb);
        }
    }
}

} // namespace
} // namespace tavro
