// One splay change as the user makes it: the splay control of a box goes to
// 4 degrees and back to 0 on alternate iterations, which turns the box and
// those below it, rewrites its label, recomputes the directivity and coverage
// lines and restarts the physics with a new scene. The physics is not run to
// rest. Target: median at most 1 ms.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using tavro::MainForm;
using Janela = tavro::test::HeadlessForm;


void MudaAbertura(benchmark::State& state, int subs, int caixas, int caixa) {
    Janela j;
    MainForm& f = *j.form;
    f.ctl.edtSubs.SetValue(subs);
    f.ctl.edtCaixas.SetValue(caixas);
    j.Assenta();
    if (f.estado.SimulacaoAtiva) {
        state.SkipWithError("the rig did not settle");
        return;
    }
    bool aberta = false;
    for (auto _ : state) {
        aberta = !aberta;
        f.ctl.Angulo(caixa).SetValue(aberta ? 4 : 0);
        benchmark::DoNotOptimize(f.estado.AnguloCaixa[caixa]);
    }
    if (f.estado.QtdCaixas != caixas) state.SkipWithError("unexpected box count");
}

// The default design (one subwoofer, ten boxes), box 3.
void BM_SplayChangeDefaultBox3(benchmark::State& s) {
    MudaAbertura(s, 1, 10, 3);
}
// The longest chain: twelve boxes, all of them turned by box 1's splay.
void BM_SplayChangeTwelveBoxesBox1(benchmark::State& s) {
    MudaAbertura(s, 0, 12, 1);
}

} // namespace

BENCHMARK(BM_SplayChangeDefaultBox3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SplayChangeTwelveBoxesBox1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
