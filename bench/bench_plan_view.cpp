// The plan view's rebuild with two sets, as a page change runs it: the store
// cleared, outline, anchors, labels and rulers made again, both symbols
// placed and turned, their four coverage lines clipped to zone 1, and the
// view fitted. Target: median at most 1 ms.
//
// And the set handler a user drags most: one set's aim swinging between two
// angles, which turns the symbol back and forth and redraws its lines.

#include "form/MainForm.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>

namespace {

using tavro::MainForm;
using Janela = tavro::test::HeadlessForm;

/// Two sets in a zone that widens from 12 to 20 m, aimed outwards.
void PreparaDoisConjuntos(MainForm& f) {
    f.ctl.edtLargIniAmb1.SetValue(12);
    f.ctl.edtLargFinAmb1.SetValue(20);
    f.ctl.sldQtdTAVRO.SetValue(2);
    f.bsRibbon1.SetActivePage(1);
    f.ctl.Set(1).sldAngulo->SetValue(-20);
    f.ctl.Set(2).sldAngulo->SetValue(15);
}

void BM_AtualizaVistaSuperiorDoisConjuntos(benchmark::State& state) {
    Janela j;
    MainForm& f = *j.form;
    PreparaDoisConjuntos(f);
    for (auto _ : state) {
        f.vistaSuperior.AtualizaVistaSuperior();
        benchmark::DoNotOptimize(f.cd.cdDataModule2.Count());
    }
    if (!f.planObj.LinhasTAVRO[4]) state.SkipWithError("set 2 has no lines");
}

void BM_AnguloDoConjunto(benchmark::State& state) {
    Janela j;
    MainForm& f = *j.form;
    PreparaDoisConjuntos(f);
    bool virado = false;
    for (auto _ : state) {
        virado = !virado;
        f.ctl.Set(1).sldAngulo->SetValue(virado ? 30 : -20);
        benchmark::DoNotOptimize(f.estado.AnguloAnteriorTAVRO1);
    }
}

} // namespace

BENCHMARK(BM_AtualizaVistaSuperiorDoisConjuntos)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnguloDoConjunto)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
