// The sound-pressure map on a 65 m venue with a hung array of twelve boxes:
// drawing it (rays, axis, area, colour stops, scale and labels) together
// with the first paint of the side view that shows it, and a repaint of the
// side view while it is shown.

#include "CenaDoMapa.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

struct Cena : tavro::bench::CenaDoMapa {
    Cena() : CenaDoMapa(tavro::TipoMapa::Distancia) {}
};

void BM_DesenhaEscalaWithFirstPaint(benchmark::State& state) {
    Cena cena;
    if (!cena.Pronta()) {
        state.SkipWithError("the design must hang 12 boxes over 65 m");
        return;
    }
    tavro::MainForm& f = *cena.janela.form;
    for (auto _ : state) {
        state.PauseTiming();
        if (f.estado.EscalaVisivel) f.mapa.ApagaEscala();
        state.ResumeTiming();
        f.mapa.DesenhaEscala();
        cena.Pinta();
    }
    if (!f.mapa.Gradiente1 || !cena.janela.platform.errors.empty())
        state.SkipWithError("the map was not drawn");
}
BENCHMARK(BM_DesenhaEscalaWithFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_SideViewRepaintWithMap(benchmark::State& state) {
    Cena cena;
    tavro::MainForm& f = *cena.janela.form;
    f.mapa.DesenhaEscala();
    if (!cena.Pronta() || !f.mapa.Gradiente1) {
        state.SkipWithError("the map must be shown over 65 m with 12 boxes");
        return;
    }
    for (auto _ : state)
        cena.Pinta();
}
BENCHMARK(BM_SideViewRepaintWithMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
