// The array and audience models, computed from a design record alone: what
// every candidate design of the fit or an optimiser, and every batch report,
// pays for its geometry instead of building and drawing a scene. Targets
// (Release): the array model of a hung rig of 12 splayed boxes at most 5 us
// median; the audience model of three active zones far below that. Beside
// them, what the side view's current and suggested lines of 12 boxes cost
// from the models: what the fit pays for each step it measures.

#include "shell/DesignState.h"
#include "shell/ModeloPlateia.h"
#include "shell/ModeloRig.h"
#include "shell/Projeto.h"
#include "venue/CoverageLines.h"

#include <benchmark/benchmark.h>

namespace {

tavro::TProjeto DozeCaixas(int fixacao) {
    tavro::TProjeto p;
    tavro::DesignState estado;
    tavro::PreenchePadrao(p, fixacao, estado);
    p.QtdSubs = 0;
    p.QtdCaixas = 12;
    p.AngulosCaixas = {2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 14, 14};
    return p;
}

tavro::TProjeto TresZonas() {
    tavro::TProjeto p = DozeCaixas(0);
    p.CompAmb1 = 42.7, p.DistAmb1 = 1.5, p.AltIniAmb1 = 0.4, p.AltFinAmb1 = 2.3;
    p.Amb2Ativo = true, p.CompAmb2 = 14.2, p.DistAmb2 = 18.5, p.AltIniAmb2 = 4.1;
    p.AltFinAmb2 = 6.6;
    p.Amb3Ativo = true, p.CompAmb3 = 9.5, p.DistAmb3 = 33.2, p.AltIniAmb3 = 8.0;
    p.AltFinAmb3 = 10.5;
    return p;
}

void BM_ModeloRigDozeCaixas(benchmark::State& state) {
    const tavro::TProjeto p = DozeCaixas(static_cast<int>(state.range(0)));
    // A settled hang of a fanned-out array; ignored for a stack.
    const double angulo = 9.73;
    for (auto _ : state) {
        tavro::ModeloRig m = tavro::CalculaModeloRig(p, angulo);
        benchmark::DoNotOptimize(m);
        benchmark::ClobberMemory();
    }
}

void BM_ModeloPlateiaTresZonas(benchmark::State& state) {
    const tavro::TProjeto p = TresZonas();
    for (auto _ : state) {
        tavro::ModeloPlateia m = tavro::CalculaModeloPlateia(p);
        benchmark::DoNotOptimize(m);
        benchmark::ClobberMemory();
    }
}

// Both models of the record, then every box's current line (clipped to the
// room) and suggested line, as the side view draws them after a splay.
void BM_LinhasDozeCaixas(benchmark::State& state) {
    const tavro::TProjeto p = TresZonas();
    const double angulo = -9.73;
    const tavro::QuadroLateral quadro{42700, 16000};
    for (auto _ : state) {
        const tavro::ModeloRig rig = tavro::CalculaModeloRig(p, angulo);
        const tavro::ModeloPlateia plateia = tavro::CalculaModeloPlateia(p);
        const tavro::IPoint fim = tavro::PontoDesenhado(plateia.Zona(1).ouvinte.P2);
        const auto alvos =
            tavro::AlvosSugeridos(tavro::CordaDaPlateia(plateia), rig.qtdCaixas, rig.empilhado);
        double giro = angulo;
        for (int k = 1; k <= rig.qtdCaixas; ++k) {
            giro += p.AngulosCaixas[static_cast<std::size_t>(k - 1)];
            tavro::LinhaDesenhada atual = tavro::LinhaAtualDaCaixa(rig.Caixa(k), giro, fim, quadro);
            tavro::LinhaDesenhada sugerida = tavro::LinhaSugeridaDaCaixa(rig.Caixa(k), alvos[k]);
            benchmark::DoNotOptimize(atual);
            benchmark::DoNotOptimize(sugerida);
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

// 0 hung, 1 stacked.
BENCHMARK(BM_ModeloRigDozeCaixas)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ModeloPlateiaTresZonas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_LinhasDozeCaixas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
