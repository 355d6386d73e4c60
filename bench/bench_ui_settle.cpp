// From a splay edit to the settled drawing through the Qt event loop: the
// splay control of box 3 goes to 4 degrees and back to 0 on alternate
// iterations; the loop runs until the rig has settled and the settle's
// redraw (tilt, lines, height dimension) has been painted. The physics ticks
// as the window ticks it, one posted message per step.
// Target: median at most 30 ms.
//
// With the settle left to the 500 ms check alone (the `Verificacao500ms`
// case), the same edit takes about half a second.
//
// The whole automatic fit of the default design through the window, with its
// 300 ms start and 1000 ms closing pause, is measured too (target: at most
// 2 s from the click to the dialog closing).

#include "ui/TfrmMain.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using tavro::ui::TfrmMain;

void EsperaAssentar(TfrmMain& w) {
    QElapsedTimer limite;
    limite.start();
    while (w.Form().estado.SimulacaoAtiva && limite.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The settle asked for a repaint: let it happen.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MudaAbertura(benchmark::State& state, bool noPasso) {
    TfrmMain w;
    w.show();
    w.Form().physics.SetAssentaNoPasso(noPasso);
    EsperaAssentar(w);
    bool aberta = false;
    for (auto _ : state) {
        aberta = !aberta;
        w.Form().ctl.Angulo(3).SetValue(aberta ? 4 : 0);
        EsperaAssentar(w);
        if (w.Form().estado.SimulacaoAtiva) state.SkipWithError("the rig did not settle");
    }
    state.counters["AnguloBumper"] = w.Form().estado.AnguloBumper;
}

void BM_EdicaoAteDesenhoAssentado(benchmark::State& s) {
    MudaAbertura(s, true);
}
void BM_EdicaoAteDesenhoAssentado_Verificacao500ms(benchmark::State& s) {
    MudaAbertura(s, false);
}

// Click to dialog closed, pauses included.
void BM_AjusteAutomaticoNaJanela(benchmark::State& state) {
    TfrmMain w;
    w.show();
    EsperaAssentar(w);
    for (auto _ : state) {
        // The click returns when the modal dialog has closed.
        w.Form().ctl.btnAutomatico.Click();
    }
    if (w.Form().ProgressDlg.IsOpen()) state.SkipWithError("the dialog stayed open");
    state.counters["furo"] = w.Form().ctl.edtFuro.Value();
}

} // namespace

BENCHMARK(BM_EdicaoAteDesenhoAssentado)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EdicaoAteDesenhoAssentado_Verificacao500ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AjusteAutomaticoNaJanela)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // Offscreen unless a display is asked for (a run under Xvfb sets it).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavroPrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
