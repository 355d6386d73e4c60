// The array model on its own: where an untilted rig puts each part, and that
// a turned rig stays one rigid chain hanging from its pick-up point, each box
// pointing where the bumper turn and the splays above it say, its apex on its
// axis behind it.

#include "shell/ModeloRig.h"

#include "shell/DesignControls.h"
#include "shell/DesignState.h"
#include "base/Errors.h"
#include "shell/Projeto.h"
#include "support/RegistroPadrao.h"
#include "support/Printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <vector>

namespace tavro {
namespace {

TProjeto Padrao(int fixacao) {
    return test::RegistroPadrao(fixacao);
}

double Distancia(RPoint a, RPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// ---------------------------------------------------------------- placement

struct CasoLugar {
    const char* nome;
    int fixacao;
    int subs;
    int caixas;
    int x;
    int altura;
    RPoint caixa1;
    RPoint caixaN;
};

std::ostream& operator<<(std::ostream& os, const CasoLugar& c) {
    return os << c.nome;
}

const CasoLugar kLugares[] = {
    {"FlownPadrao", kFixacaoFlown, 1, 10, -300, 5000, {-30, 4367}, {-30, 2450}},
    {"Flown0Subs3Caixas", kFixacaoFlown, 0, 3, -300, 5000, {-30, 4907}, {-30, 4481}},
    {"Flown2Subs8CaixasAlto", kFixacaoFlown, 2, 8, 400, 12000, {670, 10827}, {670, 9336}},
    {"Stacked1Sub10Caixas", kFixacaoStacked, 1, 10, -300, 0, {-30, 633}, {-30, 2550}},
    {"Stacked0Subs1CaixaSobreTablado", kFixacaoStacked, 0, 1, -300, 1500, {-30, 1593}, {-30, 1593}},
};

class Lugar : public ::testing::TestWithParam<CasoLugar> {};

TEST_P(Lugar, PutsEachPartOfAnUntiltedRigWhereTheChainPlacesIt) {
    const CasoLugar& c = GetParam();
    TProjeto p = Padrao(c.fixacao);
    p.QtdSubs = c.subs;
    p.QtdCaixas = c.caixas;
    p.PosicaoXRigMm = c.x;
    p.AlturaRigMm = c.altura;
    const ModeloRig m = CalculaModeloRig(p, 0.0);

    EXPECT_EQ(m.qtdSubs, c.subs);
    EXPECT_EQ(m.qtdCaixas, c.caixas);
    EXPECT_EQ(m.pontoDeIcamento, (RPoint{c.x + 17.0, double(c.altura)}));
    EXPECT_EQ(m.bumper[0], m.pontoDeIcamento);
    EXPECT_EQ(m.Caixa(1).dobradica, c.caixa1);
    EXPECT_EQ(m.Caixa(c.caixas).dobradica, c.caixaN);
    // Hung, each part hangs below the one before; stacked, it stands on it.
    const double sentido = c.fixacao == kFixacaoFlown ? -1.0 : 1.0;
    for (int s = 1; s <= c.subs; ++s)
        EXPECT_EQ(m.Sub(s)[0], (RPoint{c.x + 5.0, c.altura + sentido * (540.0 * (s - 1) + 80)}));
    // The fronts line up: bumper and subwoofers at X + 297, boxes at X + 296.
    EXPECT_EQ(m.bumper[2].x, c.x + 297.0);
    for (int s = 1; s <= c.subs; ++s)
        EXPECT_EQ(m.Sub(s)[4].x, c.x + 297.0) << "sub " << s;
    for (int k = 1; k <= c.caixas; ++k) {
        const ModeloCaixa& cx = m.Caixa(k);
        EXPECT_EQ(cx.frente.P1.x, c.x + 296.0) << "caixa " << k;
        EXPECT_EQ(cx.frente.P2.x, c.x + 296.0) << "caixa " << k;
        EXPECT_EQ(cx.traseira.P1.x, c.x - 74.0) << "caixa " << k;
        EXPECT_EQ(cx.eixo, (RPoint{1.0, 0.0})) << "caixa " << k;
        EXPECT_EQ(cx.anguloEixoGraus, 0.0) << "caixa " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(ModeloRig, Lugar, ::testing::ValuesIn(kLugares),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(ModeloRig, ReadsTheRecordAsLoadingItDoes) {
    TProjeto p = Padrao(kFixacaoFlown);
    p.AlturaRigMm = 40000;               // beyond the hung range: 15 m
    p.AngulosCaixas = {9, 2.5, 3.5, 20}; // 6 at most for box 1; ties to even; 14 below
    p.QtdSubs = 0;
    p.QtdCaixas = 4;
    const ModeloRig m = CalculaModeloRig(p, 0.0);
    EXPECT_EQ(m.pontoDeIcamento.y, 15000.0);
    const double esperado[] = {-6, -8, -12, -26};
    for (int k = 1; k <= 4; ++k)
        EXPECT_DOUBLE_EQ(m.Caixa(k).anguloEixoGraus, esperado[k - 1]) << "caixa " << k;

    p.Fixacao = kFixacaoStacked;
    p.AlturaRigMm = -700; // a stack stands 0 to 5 m high
    EXPECT_EQ(CalculaModeloRig(p, 0.0).pontoDeIcamento.y, 0.0);

    EXPECT_THROW(CalculaModeloRig(p, 0.0).Caixa(5), RangeError);
    EXPECT_THROW(CalculaModeloRig(p, 0.0).Caixa(0), RangeError);
    EXPECT_THROW(CalculaModeloRig(p, 0.0).Sub(1), RangeError);
}

// ------------------------------------------------------------ turned rigs

struct CasoGiro {
    const char* nome;
    int fixacao;
    int subs;
    std::vector<double> splays;
    double bumper;
};

std::ostream& operator<<(std::ostream& os, const CasoGiro& c) {
    return os << c.nome;
}

const CasoGiro kGiros[] = {
    {"PadraoAssentado", kFixacaoFlown, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2.98},
    {"AbertoFrenteParaCima", kFixacaoFlown, 1, {2, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 11.46},
    {"DozeCaixasParaBaixo", kFixacaoFlown, 0, {6, 14, 0, 2, 8, 14, 14, 0, 6, 10, 12, 14}, -7.3},
    {"DoisSubsUmaCaixa", kFixacaoFlown, 2, {4}, 0.5},
    {"PilhaAberta", kFixacaoStacked, 1, {2, 4, 6, 8, 10}, 0.0},
};

class Giro : public ::testing::TestWithParam<CasoGiro> {};

TEST_P(Giro, KeepsTheRigOneRigidChainPointingWhereItsTurnsSay) {
    const CasoGiro& c = GetParam();
    TProjeto p = Padrao(c.fixacao);
    p.QtdSubs = c.subs;
    p.QtdCaixas = static_cast<int>(c.splays.size());
    for (std::size_t i = 0; i < c.splays.size(); ++i)
        p.AngulosCaixas[i] = c.splays[i];
    const ModeloRig reto = CalculaModeloRig(p, 0.0);
    const ModeloRig m = CalculaModeloRig(p, c.bumper);
    const bool suspenso = c.fixacao == kFixacaoFlown;

    // The turn is about the pick-up point: every part keeps its distance to it.
    EXPECT_EQ(m.pontoDeIcamento, reto.pontoDeIcamento);
    auto mesmaDistancia = [&](const Contorno& a, const Contorno& b, const std::string& parte) {
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(Distancia(a[i], m.pontoDeIcamento), Distancia(b[i], m.pontoDeIcamento),
                        1e-9)
                << parte << " vertex " << i;
    };
    mesmaDistancia(m.bumper, reto.bumper, "bumper");
    for (int s = 1; s <= c.subs; ++s)
        mesmaDistancia(m.Sub(s), reto.Sub(s), "sub");

    double abertura = 0.0;
    for (int k = 1; k <= m.qtdCaixas; ++k) {
        const ModeloCaixa& cx = m.Caixa(k);
        // Turned but not bent: the outline keeps the template's shape.
        for (std::size_t i = 1; i < cx.contorno.size(); ++i)
            EXPECT_NEAR(Distancia(cx.contorno[i], cx.contorno[0]),
                        Distancia(ContornoCaixa[i], ContornoCaixa[0]), 1e-9)
                << "caixa " << k << " vertex " << i;
        // Hung, a larger splay aims the box further down; a stack opens upwards.
        abertura += c.splays[k - 1];
        const double angulo = suspenso ? c.bumper - abertura : abertura;
        EXPECT_NEAR(cx.anguloEixoGraus, angulo, 1e-12) << "caixa " << k;
        const double rad = angulo * std::numbers::pi / 180.0;
        EXPECT_NEAR(cx.eixo.x, std::cos(rad), 1e-12) << "caixa " << k;
        EXPECT_NEAR(cx.eixo.y, std::sin(rad), 1e-12) << "caixa " << k;
        EXPECT_NEAR(
            std::hypot(cx.meioFrente.x - cx.meioTraseira.x, cx.meioFrente.y - cx.meioTraseira.y),
            370.0, 1e-9)
            << "caixa " << k;
        // The apex: 1.2175 box depths straight behind the middle of the back face.
        EXPECT_NEAR(cx.apice.x, cx.meioTraseira.x - 1.2175 * 370.0 * cx.eixo.x, 1e-9);
        EXPECT_NEAR(cx.apice.y, cx.meioTraseira.y - 1.2175 * 370.0 * cx.eixo.y, 1e-9);
        if (k == 1) continue;
        // The next box hangs (stands) 213 mm from this one's hinge, square to
        // the box above's axis, on the side away from the bumper.
        const ModeloCaixa& acima = m.Caixa(k - 1);
        const RPoint d{cx.dobradica.x - acima.dobradica.x, cx.dobradica.y - acima.dobradica.y};
        EXPECT_NEAR(std::hypot(d.x, d.y), 213.0, 1e-9) << "caixa " << k;
        EXPECT_NEAR(d.x * acima.eixo.x + d.y * acima.eixo.y, 0.0, 1e-9) << "caixa " << k;
        const double lado = acima.eixo.x * d.y - acima.eixo.y * d.x;
        EXPECT_NEAR(lado, suspenso ? -213.0 : 213.0, 1e-9) << "caixa " << k;
    }
    // A stack stands on the floor: no angle turns it.
    if (!suspenso) {
        const ModeloRig tentado = CalculaModeloRig(p, 7.5);
        EXPECT_EQ(tentado.anguloBumperAplicado, 0.0);
        EXPECT_EQ(tentado.Caixa(m.qtdCaixas).contorno, m.Caixa(m.qtdCaixas).contorno);
    }
}

INSTANTIATE_TEST_SUITE_P(ModeloRig, Giro, ::testing::ValuesIn(kGiros),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
} // namespace tavro
