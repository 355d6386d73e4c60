// The line chain every venue edit and every settle of the rig runs: all
// suggested directivity lines, which first recompute the current and the
// coverage lines, on a hung rig of 12 boxes and no subwoofer.
// Target: median at most 0.5 ms.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using tavro::MainForm;
using Janela = tavro::test::HeadlessForm;

// The benchmark's rig, 12 boxes and no subwoofer, hung and at rest.
void Prepara(benchmark::State& state, Janela& j) {
    j.form->ctl.edtSubs.SetValue(0);
    j.form->ctl.edtCaixas.SetValue(12);
    j.Assenta();
    if (j.form->estado.QtdCaixas != 12 || j.form->estado.QtdSubs != 0 ||
        j.form->estado.SimulacaoAtiva)
        state.SkipWithError("the 12-box rig did not come to rest");
}

void BM_SugeridaDozeCaixas(benchmark::State& state) {
    Janela j;
    Prepara(state, j);
    for (auto _ : state) {
        j.form->lines.AtualizaLinhasDirectividadeSugerida(0);
        benchmark::ClobberMemory();
    }
    state.counters["fim_sugerida_1_x"] = j.form->obj.LinhaSugerida[1]->EndX();
}

// The current and coverage part alone, to tell the two halves apart.
void BM_AtualDozeCaixas(benchmark::State& state) {
    Janela j;
    Prepara(state, j);
    for (auto _ : state) {
        j.form->lines.AtualizaLinhasDirectividadeAtual(0);
        benchmark::ClobberMemory();
    }
}

} // namespace

// Repetitions give the median the target is stated for.
BENCHMARK(BM_SugeridaDozeCaixas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AtualDozeCaixas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
