// The rig readout of the status line, read again after every settle and
// every edit (at most once per turn of the event loop): the readout of a hung
// rig of 12 boxes and its text. Target: median at most 20 us, so that it
// costs nothing next to the redraw it follows.

#include "drawing/LeituraRig.h"
#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using Janela = tavro::test::HeadlessForm;

void BM_LeituraDozeCaixas(benchmark::State& state) {
    Janela j;
    j.form->ctl.edtSubs.SetValue(0);
    j.form->ctl.edtCaixas.SetValue(12);
    for (int k = 2; k <= 12; ++k) j.form->ctl.Angulo(k).SetValue(4);
    j.Assenta();
    if (j.form->estado.QtdCaixas != 12 || j.form->estado.SimulacaoAtiva)
        state.SkipWithError("the 12-box rig did not come to rest");
    std::size_t tamanho = 0;
    for (auto _ : state) {
        const tavro::LeituraRig l =
            tavro::LeRig(j.form->cd.cdDataModule1, j.form->ctl, j.form->estado);
        const std::string texto = tavro::TextoLeituraRig(l);
        tamanho = texto.size();
        benchmark::DoNotOptimize(tamanho);
    }
    state.counters["caracteres"] = static_cast<double>(tamanho);
}

} // namespace

BENCHMARK(BM_LeituraDozeCaixas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
