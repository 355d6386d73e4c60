// The optimiser on its longest case: twelve boxes over a 65 m venue, the
// design as a new user leaves it (every splay 0) hung by the real physics
// once, then the whole search per iteration: even coverage, a 6 dB
// fall-off, and even coverage with the trim height free. Goal: at most 1 s
// wall each on this 2-core machine. Also the rest angle of a rig computed
// from its polygons, which the search asks of every candidate.

#include "aiming/DesenhoNaJanela.h"
#include "aiming/Otimizador.h"
#include "physics/EquilibrioDoRig.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavro;

const DesenhoAssentado& DozeCaixas65m() {
    static const DesenhoAssentado d = [] {
        test::HeadlessForm janela;
        TProjeto p = janela.form->ProjetoPadrao;
        p.QtdSubs = 0;
        p.QtdCaixas = 12;
        p.CompAmb1 = 65.0;
        p.AlturaRigMm = 12000;
        return test::Aplica(janela, p);
    }();
    return d;
}

void Otimiza(benchmark::State& state, int queda, bool altura) {
    const DesenhoAssentado& d = DozeCaixas65m();
    OpcoesOtimizador o;
    o.quedaDb = queda;
    o.altura = altura;
    ResultadoOtimizacao r;
    for (auto _ : state) {
        r = tavro::Otimiza(d.projeto, d.anguloBumperGraus, o);
        benchmark::DoNotOptimize(r.projeto);
    }
    state.counters["antes_dB"] = r.antes.desvioDb;
    state.counters["depois_dB"] = r.depois.desvioDb;
    state.counters["avaliacoes"] = r.avaliacoes;
}

void BM_OtimizaUniforme12Caixas65m(benchmark::State& s) {
    Otimiza(s, 0, false);
}
void BM_OtimizaQueda6dB12Caixas65m(benchmark::State& s) {
    Otimiza(s, 6, false);
}
void BM_OtimizaUniformeComAltura12Caixas65m(benchmark::State& s) {
    Otimiza(s, 0, true);
}

void BM_AnguloDeEquilibrio12Caixas(benchmark::State& state) {
    RigSnapshot r;
    r.qtdSubs = 0;
    r.qtdCaixas = 12;
    r.angulos = {2, 0, 2, 2, 4, 4, 6, 8, 10, 12, 14, 14};
    for (auto _ : state) {
        r.furo = r.furo % 7 + 1;
        benchmark::DoNotOptimize(AnguloDeEquilibrio(r));
    }
}

} // namespace

BENCHMARK(BM_OtimizaUniforme12Caixas65m)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OtimizaQueda6dB12Caixas65m)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OtimizaUniformeComAltura12Caixas65m)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnguloDeEquilibrio12Caixas)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
