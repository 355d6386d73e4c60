// The optimiser on a table of venues, each design put on a windowless form
// and hung by the real physics. Its result is applied the way the window
// applies a design and settled again; then the form must hold exactly what
// the optimiser chose (the controls could hold it), the lowest box must
// clear the floor, the rig must have settled where its equilibrium says, and
// the level along the audience, heard where the rig really hangs, must be no
// less even than the start's and than the automatic fit's.

#include "aiming/Otimizador.h"

#include "aiming/DesenhoNaJanela.h"
#include "physics/EquilibrioDoRig.h"
#include "shell/DesignControls.h"
#include "base/Errors.h"
#include "support/HeadlessForm.h"
#include "support/Printers.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stop_token>
#include <string>
#include <vector>

namespace tavro {
namespace {

// The design applied rests where the search weighed it.
constexpr double kToleranciaGraus = 0.001;

struct Venue {
    const char* nome;
    int caixas;
    int subs;
    double comp1, altFin1;
    double alturaRigM;
    double ouvinteM;
    int furo;
    double abertura; ///< every box's splay as given
    int queda;
    bool altura;
    bool zona2 = false; ///< a balcony over the back half of zone 1
    bool zona3 = false; ///< and a higher one behind it
};

// clang-format off
const Venue kVenues[] = {
    {"padrao 10 caixas 15 m",            10, 1, 15, 0, 5.0, 1.2, 3, 0, 0, false},
    {"12 caixas 40 m com balcao",        12, 0, 40, 2, 10.0, 1.2, 3, 0, 0, false, true},
    {"6 caixas 2 subs queda 3 dB",        6, 2, 22, 0, 8.0, 1.2, 1, 2, 3, false, true, true},
    {"3 caixas baixas queda 6 dB",        3, 0, 12, 0, 3.5, 1.7, 5, 0, 6, false},
    {"8 caixas altura livre",             8, 1, 30, 3, 7.0, 1.2, 3, 4, 0, true},
    {"12 caixas a 2,5 m: abaixo do piso", 12, 0, 25, 0, 2.5, 1.2, 3, 0, 0, false},
    {"1 caixa em 5 m",                    1, 0, 5, 0, 2.5, 0.0, 7, 0, 0, false},
};
// clang-format on

TProjeto ProjetoDo(const TProjeto& padrao, const Venue& v) {
    TProjeto p = padrao;
    p.QtdCaixas = v.caixas;
    p.QtdSubs = v.subs;
    p.CompAmb1 = v.comp1;
    p.AltFinAmb1 = v.altFin1;
    p.AlturaRigMm = static_cast<int32_t>(std::lround(v.alturaRigM * 1000));
    p.AlturaOuvinte = v.ouvinteM;
    p.Furo = static_cast<int16_t>(v.furo);
    p.AngulosCaixas.fill(0.0);
    for (int k = 1; k <= v.caixas; ++k)
        p.AngulosCaixas[static_cast<std::size_t>(k - 1)] = k == 1 ? 0.0 : v.abertura;
    p.Amb2Ativo = v.zona2;
    p.CompAmb2 = v.comp1 / 2;
    p.DistAmb2 = v.comp1 / 2;
    p.AltIniAmb2 = v.altFin1 + 3;
    p.AltFinAmb2 = v.altFin1 + 5;
    p.Amb3Ativo = v.zona3;
    p.CompAmb3 = v.comp1 / 4;
    p.DistAmb3 = v.comp1 * 3 / 4;
    p.AltIniAmb3 = v.altFin1 + 6;
    p.AltFinAmb3 = v.altFin1 + 8;
    return p;
}

// The design as the form holds it, with only what the optimiser chooses
// taken from `escolhido`.
TProjeto SoOQueEscolhe(TProjeto base, const TProjeto& escolhido) {
    base.Furo = escolhido.Furo;
    base.AlturaRigMm = escolhido.AlturaRigMm;
    base.AngulosCaixas = escolhido.AngulosCaixas;
    return base;
}

double Desvio(const DesenhoAssentado& d, int queda) {
    return AvaliaPlateia(d.projeto, d.anguloBumperGraus, queda).desvioDb;
}

class Otimizador : public ::testing::Test {
protected:
    test::HeadlessForm janela;
    MainForm& f() { return *janela.form; }

    /// The lowest point of any drawn box, mm above the floor datum.
    int PontoMaisBaixo() {
        int baixo = std::numeric_limits<int>::max();
        for (int k = 1; k <= f().estado.QtdCaixas; ++k) {
            const PolygonObject* c = f().obj.Caixa[static_cast<std::size_t>(k)].Get();
            if (!c) continue;
            for (int i = 0; i < c->VertexCount(); ++i)
                baixo = std::min(baixo, c->Vertex(i).y);
        }
        return baixo;
    }

    /// What every result must be: held by the controls exactly, clear of
    /// the floor, settled at its equilibrium, and no less even than the
    /// start and the suggestions, all heard where they really hang.
    void ConfereResultado(const ResultadoOtimizacao& r, const DesenhoAssentado& inicio,
                          const std::vector<DesenhoAssentado>& sugestoes, int queda, bool altura,
                          const std::string& qual) {
        const TProjeto& p = r.projeto;
        ASSERT_TRUE(ValidaProjeto(p).empty()) << qual;
        // Nothing but the splays, the hole and the trim height changes.
        EXPECT_EQ(SoOQueEscolhe(inicio.projeto, p), p) << qual;
        if (!altura && p.AlturaRigMm != inicio.projeto.AlturaRigMm) {
            // Only raised, and only as far as the floor needs it.
            EXPECT_GT(p.AlturaRigMm, inicio.projeto.AlturaRigMm) << qual;
        }
        EXPECT_GE(p.AlturaRigMm, 2500) << qual;
        EXPECT_LE(p.AlturaRigMm, 15000) << qual;
        EXPECT_GE(p.Furo, 1) << qual;
        EXPECT_LE(p.Furo, 7) << qual;
        for (int k = 1; k <= kMaxCaixas; ++k) {
            const double a = p.AngulosCaixas[static_cast<std::size_t>(k - 1)];
            const int maximo = k > p.QtdCaixas ? 0 : k == 1 ? 6 : 14;
            EXPECT_EQ(a, std::round(a)) << qual << " caixa " << k;
            EXPECT_EQ(static_cast<int>(a) % 2, 0) << qual << " caixa " << k;
            EXPECT_GE(a, 0) << qual << " caixa " << k;
            EXPECT_LE(a, maximo) << qual << " caixa " << k;
        }

        // Applied as the window applies a design and hung for real.
        const DesenhoAssentado aplicado = test::Aplica(janela, p);
        EXPECT_EQ(SoOQueEscolhe(aplicado.projeto, p), aplicado.projeto)
            << qual << ": the form does not hold the design chosen";
        for (int k = 1; k <= p.QtdCaixas; ++k)
            EXPECT_EQ(f().ctl.Angulo(k).Value(), p.AngulosCaixas[static_cast<std::size_t>(k - 1)])
                << qual << " caixa " << k;
        EXPECT_EQ(f().ctl.edtFuro.Value(), p.Furo) << qual;
        if (r.origem == OrigemOtimizada::Busca) {
            EXPECT_GE(PontoMaisBaixo(), 100) << qual << ": the lowest box is too near the floor";
        }
        EXPECT_NEAR(AnguloDeEquilibrio(p), aplicado.anguloBumperGraus, kToleranciaGraus) << qual;

        const double depois = Desvio(aplicado, queda);
        EXPECT_LE(depois, Desvio(inicio, queda) + 1e-9) << qual << ": worse than the start";
        for (const DesenhoAssentado& s : sugestoes)
            EXPECT_LE(depois, Desvio(s, queda) + 1e-9) << qual << ": worse than the fit";
        // What the result reports is what the applied design gives: it hangs
        // at the very pose the search heard it at.
        EXPECT_NEAR(r.depois.desvioDb, depois, 1e-6) << qual;
        EXPECT_NEAR(r.antes.desvioDb, Desvio(inicio, queda), 1e-9) << qual;
    }
};

TEST_F(Otimizador, NeverBehindTheStartOrTheAutomaticFitOnATableOfVenues) {
    const TProjeto padrao = f().ProjetoPadrao;
    for (const Venue& v : kVenues) {
        const DesenhoAssentado inicio = test::Aplica(janela, ProjetoDo(padrao, v));
        const DesenhoAssentado ajuste = test::AjusteAutomatico(janela);
        OpcoesOtimizador o;
        o.quedaDb = v.queda;
        o.altura = v.altura;
        o.sugestoes = {ajuste};
        const ResultadoOtimizacao r = Otimiza(inicio.projeto, inicio.anguloBumperGraus, o);
        EXPECT_FALSE(r.cancelado) << v.nome;
        ConfereResultado(r, inicio, {ajuste}, v.queda, v.altura, v.nome);
        // The search itself finds its way on these venues: the fit's result
        // is a safety net, not what the optimiser hands back.
        EXPECT_EQ(r.origem, OrigemOtimizada::Busca) << v.nome;
        EXPECT_LT(r.depois.desvioDb, r.antes.desvioDb) << v.nome;
    }
}

TEST_F(Otimizador, WithoutSuggestionsStillNeverBehindTheStart) {
    const TProjeto padrao = f().ProjetoPadrao;
    for (const Venue& v : {kVenues[2], kVenues[5]}) {
        const DesenhoAssentado inicio = test::Aplica(janela, ProjetoDo(padrao, v));
        OpcoesOtimizador o;
        o.quedaDb = v.queda;
        const ResultadoOtimizacao r = Otimiza(inicio.projeto, inicio.anguloBumperGraus, o);
        ConfereResultado(r, inicio, {}, v.queda, false, v.nome);
    }
}

// A start that cannot be bettered is handed back as it is.
TEST_F(Otimizador, AnUnbeatableSuggestionOrStartIsReturnedUnchanged) {
    const TProjeto padrao = f().ProjetoPadrao;
    const DesenhoAssentado inicio = test::Aplica(janela, ProjetoDo(padrao, kVenues[3]));
    OpcoesOtimizador o;
    o.quedaDb = kVenues[3].queda;
    const ResultadoOtimizacao primeiro = Otimiza(inicio.projeto, inicio.anguloBumperGraus, o);
    const DesenhoAssentado otimo = test::Aplica(janela, primeiro.projeto);
    // From its own result the optimiser finds nothing better to hang.
    const ResultadoOtimizacao segundo = Otimiza(otimo.projeto, otimo.anguloBumperGraus, o);
    if (segundo.origem == OrigemOtimizada::Inicio) {
        EXPECT_EQ(segundo.projeto, otimo.projeto);
        EXPECT_EQ(segundo.anguloBumperGraus, otimo.anguloBumperGraus);
    } else {
        EXPECT_LT(segundo.depois.desvioDb, segundo.antes.desvioDb);
    }
    // A suggestion better than anything is taken as given, with its angle.
    o.sugestoes = {otimo};
    const ResultadoOtimizacao terceiro = Otimiza(inicio.projeto, inicio.anguloBumperGraus, o);
    EXPECT_LE(terceiro.depois.desvioDb, Desvio(otimo, o.quedaDb) + 1e-9);
    if (terceiro.origem == OrigemOtimizada::Sugestao) {
        EXPECT_EQ(terceiro.projeto, otimo.projeto);
        EXPECT_EQ(terceiro.anguloBumperGraus, otimo.anguloBumperGraus);
    }
}

TEST_F(Otimizador, AStackKeepsItsHoleAndStandsUnturned) {
    TProjeto p = ProjetoDo(f().ProjetoPadrao, kVenues[3]);
    p.Fixacao = kFixacaoStacked;
    p.AlturaRigMm = 1000;
    p.QtdCaixas = 4;
    const DesenhoAssentado inicio = test::Aplica(janela, p);
    OpcoesOtimizador o;
    o.altura = true;
    const ResultadoOtimizacao r = Otimiza(inicio.projeto, inicio.anguloBumperGraus, o);
    EXPECT_EQ(r.projeto.Furo, inicio.projeto.Furo);
    EXPECT_EQ(r.projeto.Fixacao, kFixacaoStacked);
    EXPECT_EQ(r.anguloBumperGraus, 0.0);
    EXPECT_GE(r.projeto.AlturaRigMm, 0);
    EXPECT_LE(r.projeto.AlturaRigMm, 5000);
    EXPECT_LE(r.depois.desvioDb, r.antes.desvioDb);
    const DesenhoAssentado aplicado = test::Aplica(janela, r.projeto);
    EXPECT_EQ(SoOQueEscolhe(aplicado.projeto, r.projeto), aplicado.projeto);
    EXPECT_NEAR(Desvio(aplicado, 0), r.depois.desvioDb, 1e-9);
}

// A small design, so that the same search can be run many times.
class OtimizadorPequeno : public ::testing::Test {
protected:
    TProjeto inicio;
    double angulo = 0.0;

    void SetUp() override {
        test::HeadlessForm janela;
        const DesenhoAssentado d =
            test::Aplica(janela, ProjetoDo(janela.form->ProjetoPadrao, kVenues[3]));
        inicio = d.projeto;
        angulo = d.anguloBumperGraus;
    }
};

TEST_F(OtimizadorPequeno, StoppingHandsBackTheStartExactly) {
    // Stopped at the first report, a few reports in, and well into the
    // search; by the callback and by the stop token.
    for (int parada : {1, 3, 12}) {
        for (bool porToken : {false, true}) {
            const std::string qual =
                "parada " + std::to_string(parada) + (porToken ? " pelo token" : " pelo retorno");
            std::stop_source fonte;
            int chamadas = 0;
            const ResultadoOtimizacao r = Otimiza(
                inicio, angulo, {},
                [&](int) {
                    if (++chamadas < parada) return true;
                    if (porToken) fonte.request_stop();
                    return porToken;
                },
                fonte.get_token());
            EXPECT_TRUE(r.cancelado) << qual;
            EXPECT_EQ(r.projeto, inicio) << qual;
            EXPECT_EQ(r.anguloBumperGraus, angulo) << qual;
            EXPECT_EQ(r.origem, OrigemOtimizada::Inicio) << qual;
            EXPECT_EQ(r.depois.desvioDb, r.antes.desvioDb) << qual;
            EXPECT_EQ(chamadas, parada) << qual << ": the search went on after it was stopped";
        }
    }
}

TEST_F(OtimizadorPequeno, ProgressRisesToOneHundredAndTheSearchIsRepeatable) {
    std::vector<int> relatos;
    OpcoesOtimizador o;
    o.threads = 1;
    const ResultadoOtimizacao um = Otimiza(inicio, angulo, o, [&](int p) {
        relatos.push_back(p);
        return true;
    });
    ASSERT_FALSE(relatos.empty());
    EXPECT_TRUE(std::is_sorted(relatos.begin(), relatos.end()));
    EXPECT_GE(relatos.front(), 0);
    EXPECT_EQ(relatos.back(), 100);
    EXPECT_GT(std::count_if(relatos.begin(), relatos.end(), [](int p) { return p > 0 && p < 100; }),
              0);
    // The same on two threads, and again.
    o.threads = 2;
    for (int i = 0; i < 2; ++i) {
        const ResultadoOtimizacao outro = Otimiza(inicio, angulo, o);
        EXPECT_EQ(outro.projeto, um.projeto);
        EXPECT_EQ(outro.depois.desvioDb, um.depois.desvioDb);
        EXPECT_EQ(outro.avaliacoes, um.avaliacoes);
    }
}

TEST_F(OtimizadorPequeno, ARecordTheFormWouldRefuseIsRefused) {
    TProjeto p = inicio;
    p.Furo = 9;
    EXPECT_THROW(Otimiza(p, angulo, {}), RangeError);
    p = inicio;
    p.QtdCaixas = 12;
    p.QtdSubs = 2;
    EXPECT_THROW(Otimiza(p, angulo, {}), RangeError);
}

} // namespace
} // namespace tavro
