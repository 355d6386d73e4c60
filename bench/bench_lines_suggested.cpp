// The line chain every venue edit and every settle of the rig runs: all
// suggested directivity lines, which first recompute the current and the
// coverage lines, on a hung rig of 12 boxes and no subwoofer.
// Target: median at most 0.5 ms.

#include "../tests/support/FakePlatform.h"
#include "shell/UMain.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using tavro::MainForm;

// A main form as the window makes it, with the rig of the benchmark hung
// and at rest.
struct Janela {
    tavro::test::FakePlatform platform;
    double relogio = 0.0;
    std::unique_ptr<MainForm> form;

    Janela() {
        form = std::make_unique<MainForm>(platform, [this] { return relogio; });
        form->cd.cdDrawbox1.SetViewportSize(1016, 380);
        form->cd.cdDrawbox2.SetViewportSize(1016, 430);
        form->FormCreate();
        form->ctl.edtSubs.SetValue(0);
        form->ctl.edtCaixas.SetValue(12);
        Assenta();
    }

    // Steps the physics and fires the settle check as the window's timers
    // would, until the rig has been turned to rest.
    void Assenta() {
        for (int passos = 0; form->estado.SimulacaoAtiva && passos < 5000;) {
            for (int i = 0; i < 5; ++i, ++passos) {
                relogio += 0.1;
                form->physics.Simulacao().OnTick(0.1, relogio);
            }
            form->tmrAllSleep.Fire();
        }
    }
};

void Prepara(benchmark::State& state, const Janela& j) {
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
