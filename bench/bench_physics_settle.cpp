// Builds a 12-box rig scene and steps it, one 0.1 s tick after another, until
// Box2D puts the rig body to sleep. Target: median at most 2 ms.

#include "physics/UTavro6.h"

#include <benchmark/benchmark.h>

namespace {

using tavro::DampingMode;
using tavro::ParametrosPasso;
using tavro::RigSnapshot;
using tavro::TTavro6;

// The straight rig leaves angulos as RigSnapshot sets it. In the curved rig the splays add up to
// 84.
RigSnapshot DozeCaixas(bool curvado) {
    RigSnapshot rig;
    rig.furo = 3;
    rig.qtdSubs = 0;
    rig.qtdCaixas = 12;
    if (curvado) rig.angulos = {2, 2, 2, 4, 4, 6, 6, 8, 10, 12, 14, 14};
    return rig;
}

// Each iteration builds a fresh scene, so the time includes construction as well as every 0.1 s
// step until the rig body sleeps.
void Assenta(benchmark::State& state, bool curvado, DampingMode modo) {
    const RigSnapshot rig = DozeCaixas(curvado);
    int passos = 0;
    double anguloBumper = 0.0;
    for (auto _ : state) {
        TTavro6 cena(rig, anguloBumper, modo);
        ParametrosPasso passo;
        while (cena.IsRigAwake())
            cena.Avanca(passo, 0.1);
        // Only the last iteration's step count reaches the counter.
        passos = cena.StepCount();
        benchmark::DoNotOptimize(anguloBumper);
    }
    state.counters["steps"] = passos;
    state.counters["AnguloBumper"] = anguloBumper;
}

// Construction alone, to tell building from stepping.
void BM_Build12(benchmark::State& state) {
    // Builds the straight rig with the constructor's default damping.
    const RigSnapshot rig = DozeCaixas(false);
    double anguloBumper = 0.0;
    for (auto _ : state) {
        TTavro6 cena(rig, anguloBumper);
        benchmark::DoNotOptimize(cena.RigBody());
    }
}

void BM_Settle12Straight(benchmark::State& s) {
    Assenta(s, false, tavro::kDampingPadrao);
}
void BM_Settle12Curved(benchmark::State& s) {
    Assenta(s, true, tavro::kDampingPadrao);
}
// Same straight rig as BM_Settle12Straight but with Box2D24 damping, so the two step counts and
// times compare the damping modes.
void BM_Settle12Straight_Box2D24Damping(benchmark::State& s) {
    Assenta(s, false, DampingMode::Box2D24);
}

} // namespace

// Fifteen repetitions with aggregates only report the median that the target is stated for.
BENCHMARK(BM_Build12)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Settle12Straight)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Settle12Curved)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Settle12Straight_Box2D24Damping)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
