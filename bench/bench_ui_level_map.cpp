// The estimated-level map on a 65 m venue with a hung array of twelve boxes:
// drawing it (the area, the level grid on every core, the bar with its
// labels and note) together with the first paint of the side view that shows
// it; a repaint while it is shown; and the grid alone on one core and on all
// of them.

#include "CenaDoMapa.h"
#include "shell/ModelosDaJanela.h"
#include "venue/NivelPlateia.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The level map's scene; it also says whether the map carries levels.
struct Cena : tavro::bench::CenaDoMapa {
    Cena() : CenaDoMapa(tavro::TipoMapa::NivelEstimado) {}
    bool MostraNiveis() const {
        const tavro::MainForm& f = *janela.form;
        return f.mapa.Gradiente1 && f.mapa.Gradiente1->Niveis() && janela.platform.errors.empty();
    }
};

void BM_LevelMapWithFirstPaint(benchmark::State& state) {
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
    if (!cena.MostraNiveis()) {
        state.SkipWithError("the level map was not drawn");
        return;
    }
    const tavro::GradeNivel& g = *f.mapa.Gradiente1->Niveis();
    state.counters["cells"] = static_cast<double>(g.colunas) * g.linhas;
}
BENCHMARK(BM_LevelMapWithFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_SideViewRepaintWithLevelMap(benchmark::State& state) {
    Cena cena;
    tavro::MainForm& f = *cena.janela.form;
    f.mapa.DesenhaEscala();
    if (!cena.Pronta() || !cena.MostraNiveis()) {
        state.SkipWithError("the level map must be shown over 65 m with 12 boxes");
        return;
    }
    for (auto _ : state)
        cena.Pinta();
}
BENCHMARK(BM_SideViewRepaintWithLevelMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The grid of the same fan alone; the argument is the number of threads
// (0: one per core).
void BM_LevelGridThreads(benchmark::State& state) {
    Cena cena;
    tavro::MainForm& f = *cena.janela.form;
    f.mapa.DesenhaEscala();
    if (!cena.Pronta() || !cena.MostraNiveis()) {
        state.SkipWithError("the level map must be shown over 65 m with 12 boxes");
        return;
    }
    const tavro::GradeNivel& g = *f.mapa.Gradiente1->Niveis();
    const tavro::Retangulo r{g.x0, g.y0, g.x0 + g.Largura(), g.y0 + g.Altura()};
    const std::vector<tavro::FonteCaixa> fontes =
        tavro::FontesDoRig(tavro::ModeloRigDaJanela(f.ctl, f.estado));
    for (auto _ : state) {
        const tavro::GradeNivel grade = tavro::AvaliaGrade(
            r, tavro::kPassoGradeMm,
            [&fontes](double x, double y) { return tavro::NivelLateral(fontes, x, y); },
            static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(grade.niveis.data());
    }
}
BENCHMARK(BM_LevelGridThreads)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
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
