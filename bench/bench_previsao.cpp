// The prediction by frequency on the scene of the map benchmarks: twelve
// boxes hung over a 65 m venue, the area the estimated-level map covers,
// 100 mm cells. Goals (wall time, this 2-core machine): one band's map
// <= 25 ms, the broadband map (all the bands it needs) <= 250 ms, the
// coarse 400 mm map shown first well inside 50 ms, the third-octave
// response at a seat <= 0.5 ms.
//
// Each map reports source evaluations per second (cells x boxes x tones per
// second) beside those of a plain scalar loop in double over the same cells
// on one thread; BM_RazaoSobreEscalar gives `vs_escalar`, the 1 kHz map's
// rate on both cores over the scalar loop's. Goal: >= 4.
//
// BM_CsvDaPrevisao is what `--previsao` does once the rig has settled: the
// CSV of every band at a list of points spread over the audience, in process
// CPU time (every thread's). Goal: 10,000 points <= 50 ms of CPU, and less
// than 20 times the CPU of 100 points.

#include "acoustics/Previsao.h"
#include "acoustics/PrevisaoNosPontos.h"
#include "drawing/OutlineReference.h"
#include "support/HeadlessForm.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace tavro;

struct Cena {
    test::HeadlessForm janela;
    std::vector<IPoint> area;
    std::vector<Pistao> caixas;
    MalhaDeCelulas fina;
    MalhaDeCelulas grossa;
    bool pronta = false;

    Cena() {
        MainForm& f = *janela.form;
        f.mapa.EscolheTipo(TipoMapa::NivelEstimado);
        f.ctl.edtSubs.SetValue(0);
        f.ctl.edtCaixas.SetValue(12);
        f.ctl.edtCompAmb(1).UserSetText("65");
        f.ctl.edtCompAmb(1).UserExit();
        janela.Assenta();
        f.mapa.DesenhaEscala();
        if (f.estado.QtdCaixas != 12 || f.ctl.sldCompAmb(1).Value() != 65000 ||
            !f.mapa.Gradiente1)
            return;
        const auto v = f.mapa.Gradiente1->Vertices();
        area.assign(v.begin(), v.end());
        // Each box from its drawn outline: the middle of its front and the
        // axis from the back face to the front one.
        for (int k = 1; k <= 12; ++k) {
            const PolygonObject* c = f.obj.Caixa[k].Get();
            if (!c) return;
            const RPoint tras = RearReferencePoint(*c), frente = FrontReferencePoint(*c);
            const double n = std::hypot(frente.x - tras.x, frente.y - tras.y);
            caixas.push_back({frente.x, frente.y, (frente.x - tras.x) / n,
                              (frente.y - tras.y) / n, kAlturaPistaoMm});
        }
        fina = MalhaDoContorno(area, 100.0);
        grossa = MalhaDoContorno(area, 400.0);
        pronta = true;
    }
};

Cena& A() {
    static Cena cena;
    return cena;
}

int Tons(Banda b) {
    if (IndiceDaOitava(b) >= 0) return kFrequenciasPorBanda;
    return (kUltimaOitavaLarga - kPrimeiraOitavaLarga + 1) * kFrequenciasPorBanda;
}

// Source evaluations per second of a plain scalar loop in double over the
// same model: for each cell and box the distance and the angle once, then
// for each tone std::sin for the directivity, std::cos and std::sin for
// the phase and std::exp for the air, one element per box (no slices, which
// favours it near the array). Every eighth row of the fine grid, one
// thread, timed once.
double TaxaEscalar() {
    static const double taxa = [] {
        const Cena& c = A();
        const Previsao p(c.caixas);
        std::vector<Previsao::Tom> tons;
        for (const Previsao::Tom& t : p.TonsDaOitava(IndiceDaOitava(Banda::Oitava1k)))
            tons.push_back(t);
        double avaliacoes = 0.0, soma = 0.0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int j = 0; j < c.fina.linhas; j += 8) {
            const auto [de, ate] = c.fina.trechos[static_cast<std::size_t>(j)];
            const double y = c.fina.CentroY(j) / 1000.0;
            for (int i = de; i <= ate; ++i) {
                const double x = c.fina.CentroX(i) / 1000.0;
                double potencia = 0.0;
                for (const Previsao::Tom& t : tons) {
                    double re = 0.0, im = 0.0;
                    for (const Pistao& f : c.caixas) {
                        const double dx = x - f.x / 1000.0, dy = y - f.y / 1000.0;
                        const double r = std::max(std::hypot(dx, dy), 0.01);
                        const double ao = dx * f.eixoX + dy * f.eixoY;
                        const double s = ao >= 0.0 ? std::fabs(dx * f.eixoY - dy * f.eixoX) / r : 1.0;
                        const double arg = t.k * 0.5 * f.alturaMm / 1000.0 * s;
                        const double dir = arg == 0.0 ? 1.0 : std::sin(arg) / arg;
                        const double a = dir * std::exp(-t.beta * r) / r;
                        re += a * std::cos(t.k * r);
                        im -= a * std::sin(t.k * r);
                        avaliacoes += 1.0;
                    }
                    potencia += (re * re + im * im) / static_cast<double>(tons.size());
                }
                soma += 128.0 + 10.0 * std::log10(potencia);
            }
        }
        const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
        benchmark::DoNotOptimize(soma);
        return avaliacoes / dt.count();
    }();
    return taxa;
}

void Relata(benchmark::State& state, const MalhaDeCelulas& m, double tonsPorCelula) {
    const double avaliacoes =
        static_cast<double>(m.Celulas()) * static_cast<double>(A().caixas.size()) * tonsPorCelula;
    state.counters["cells"] = static_cast<double>(m.Celulas());
    state.counters["evals_per_s"] =
        benchmark::Counter(avaliacoes, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["scalar_evals_per_s"] = TaxaEscalar();
}

// One band's map; arguments: the band, the threads (0: one per core).
void BM_MapaDeUmaBanda(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const Banda b = static_cast<Banda>(state.range(0));
    const Previsao p(c.caixas);
    for (auto _ : state) {
        const GradePrevisao g = p.Grade(c.fina, b, {}, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(g.niveis.data());
    }
    Relata(state, c.fina, Tons(b));
    state.SetLabel(std::string(RotuloDaBanda(b)));
}
BENCHMARK(BM_MapaDeUmaBanda)
    ->ArgsProduct({{static_cast<int>(Banda::Oitava1k), static_cast<int>(Banda::Oitava8k),
                    static_cast<int>(Banda::Oitava16k)},
                   {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The broadband map, and every band's map at once; argument: the grid pitch.
void BM_MapaBandaLarga(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const MalhaDeCelulas& m = state.range(0) == 100 ? c.fina : c.grossa;
    const Previsao p(c.caixas);
    for (auto _ : state) {
        const GradePrevisao g = p.Grade(m, Banda::BandaLarga);
        benchmark::DoNotOptimize(g.niveis.data());
    }
    Relata(state, m, Tons(Banda::BandaLarga));
}
BENCHMARK(BM_MapaBandaLarga)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void BM_MapasDeTodasAsBandas(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const Previsao p(c.caixas);
    for (auto _ : state) {
        const auto g = p.Grades(c.fina);
        benchmark::DoNotOptimize(g.front().niveis.data());
    }
    Relata(state, c.fina, kBandasDeOitava * kFrequenciasPorBanda);
}
BENCHMARK(BM_MapasDeTodasAsBandas)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The third-octave response at a seat halfway down the venue.
void BM_RespostaNoLugar(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const Previsao p(c.caixas);
    for (auto _ : state) {
        const RespostaEmTercos r = p.Resposta(32500.0, 1200.0);
        benchmark::DoNotOptimize(r.niveisDb.data());
    }
}
BENCHMARK(BM_RespostaNoLugar)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// `n` points in the audience, metres as a points file gives them: cell
// centres of the fine map's area picked at random, each moved at random
// within its cell. The same points every run.
std::vector<RPoint> PontosNaPlateia(const MalhaDeCelulas& m, int n) {
    std::vector<std::pair<int, int>> celulas;
    for (int j = 0; j < m.linhas; ++j)
        for (int i = m.trechos[static_cast<std::size_t>(j)].first;
             i <= m.trechos[static_cast<std::size_t>(j)].second; ++i)
            celulas.emplace_back(i, j);
    std::mt19937 gerador(12);
    std::uniform_int_distribution<std::size_t> qual(0, celulas.size() - 1);
    std::uniform_real_distribution<double> desvio(-0.5, 0.5);
    std::vector<RPoint> pontos;
    for (int k = 0; k < n; ++k) {
        const auto [i, j] = celulas[qual(gerador)];
        pontos.push_back({(m.CentroX(i) + desvio(gerador) * m.passoMm) / 1000.0,
                          (m.CentroY(j) + desvio(gerador) * m.passoMm) / 1000.0});
    }
    return pontos;
}

// The CSV of `--previsao`; argument: the number of points.
void BM_CsvDaPrevisao(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const std::vector<RPoint> pontos = PontosNaPlateia(c.fina, static_cast<int>(state.range(0)));
    const Previsao p(c.caixas);
    for (auto _ : state) {
        const std::string csv = CsvDaPrevisao(p, pontos);
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["points_per_s"] = benchmark::Counter(
        static_cast<double>(pontos.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CsvDaPrevisao)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The ratio itself: the vector map's rate on both cores over the scalar
// loop's, for the 1 kHz map.
void BM_RazaoSobreEscalar(benchmark::State& state) {
    Cena& c = A();
    if (!c.pronta) {
        state.SkipWithError("the scene must hang 12 boxes over 65 m with its map");
        return;
    }
    const Previsao p(c.caixas);
    double segundos = 0.0;
    std::int64_t vezes = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const GradePrevisao g = p.Grade(c.fina, Banda::Oitava1k);
        benchmark::DoNotOptimize(g.niveis.data());
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++vezes;
    }
    const double taxa = static_cast<double>(c.fina.Celulas()) * static_cast<double>(c.caixas.size()) *
                        kFrequenciasPorBanda * static_cast<double>(vezes) / segundos;
    state.counters["vs_escalar"] = taxa / TaxaEscalar();
}
BENCHMARK(BM_RazaoSobreEscalar)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
