// The automatic fit as the button runs it, with the window's event loop
// played synchronously: the physics steps one tick per message pass, the
// start timer fires at once and the closing pause returns at once, so what is
// measured is the fit's own work: the resets, the tilt, the splay steps and
// the hanging simulation of every hole it tries.
// Target: median at most 20 ms.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>

namespace {

using tavro::MainForm;
using tavro::TProjeto;
using Janela = tavro::test::HeadlessForm;

void Ajusta(benchmark::State& state, const TProjeto* projeto) {
    Janela j;
    MainForm& f = *j.form;
    if (projeto) j.Carrega(*projeto);
    j.Assenta();
    long tiques = 0;
    for (auto _ : state) {
        const long antes = j.tiques;
        f.ctl.btnAutomatico.Click();
        tiques = j.tiques - antes;
        benchmark::DoNotOptimize(f.estado.AnguloCaixa);
    }
    if (f.ProgressDlg.IsOpen() || f.estado.SimulacaoAtiva || !j.platform.errors.empty())
        state.SkipWithError("the fit did not end settled");
    state.counters["furo"] = f.ctl.edtFuro.Value();
    state.counters["passos_fisica"] = static_cast<double>(tiques);
}

// The default design: ten boxes and a subwoofer in a 15 m venue.
void BM_AjusteAutomaticoPadrao(benchmark::State& s) {
    Ajusta(s, nullptr);
}

// The longest array in the longest venue: twelve boxes, 65 m, hung at 12 m.
void BM_AjusteAutomaticoDozeCaixas65m(benchmark::State& s) {
    Janela modelo;
    TProjeto p = modelo.form->ProjetoPadrao;
    p.QtdSubs = 0;
    p.QtdCaixas = 12;
    p.CompAmb1 = 65.0;
    p.AlturaRigMm = 12000;
    Ajusta(s, &p);
}

} // namespace

BENCHMARK(BM_AjusteAutomaticoPadrao)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AjusteAutomaticoDozeCaixas65m)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
