// Time from building the main window to its first complete paint, offscreen.

#include "ui/TfrmMain.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>


// Times building, showing and grabbing a first full paint of the main window in an offscreen Qt
// application.
static void BM_MainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        tavro::ui::TfrmMain window;
        window.show();
        const QPixmap first = window.grab(); // paints every visible widget once
        benchmark::DoNotOptimize(first.cacheKey());
        // Closing and draining events stay untimed so each iteration measures only construction,
        // show and grab.
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // Set before QApplication is built, since Qt picks its platform plugin then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavroPrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
