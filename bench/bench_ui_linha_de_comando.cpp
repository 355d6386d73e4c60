// Time of a command-line run from process start to exit, as a script that
// makes the reports of a folder sees it: `tavro12 --pdf` on a project of the
// default design (start-up, the open, the settle, the four pages written),
// and `tavro12 --png --escala` for comparison. Wall-clock time: the work is
// done in the child process.
//
// `tavro12 --previsao` of 100 and of 10,000 points over the default
// design's audience also counts the child's CPU time on all its threads
// (`cpu_ms`, per run). Goal: 10,000 points take less than 20 times the CPU
// of 100.

#include "documents/ProjectFile.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sys/resource.h>

namespace {

using namespace tavro;

// Writes the default design into `dir`; its path, or nothing when it could
// not be written.
QString ProjetoPadraoEm(const QTemporaryDir& dir) {
    TProjeto projeto;
    DesignState estado;
    PreenchePadrao(projeto, 0, estado);
    RegistroProjeto registro{};
    GravaCampos(projeto, registro);
    const QString tvp = dir.filePath(QStringLiteral("padrao.tvp"));
    QFile f(tvp);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(registro.data()), registro.size()) !=
            static_cast<qint64>(registro.size()))
        return {};
    return tvp;
}

// The environment of a run: the program finds its own way without a display.
QProcessEnvironment SemTela() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ambiente.remove(QString::fromLatin1(v));
    return ambiente;
}

void Roda(benchmark::State& state, const QStringList& opcoes, const QString& saida) {
    QTemporaryDir dir;
    const QString tvp = ProjetoPadraoEm(dir);
    if (tvp.isEmpty()) {
        state.SkipWithError("the project could not be written");
        return;
    }
    const QString caminhoSaida = dir.filePath(saida);
    const QProcessEnvironment ambiente = SemTela();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(TAVRO_PROGRAMA), opcoes + QStringList{caminhoSaida, tvp});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            state.SkipWithError(
                ("the run failed: " + p.readAllStandardError().toStdString()).c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFile(caminhoSaida).size());
}

void BM_PdfDoProjetoPadrao(benchmark::State& state) {
    Roda(state, {QStringLiteral("--pdf")}, QStringLiteral("padrao.pdf"));
}
void BM_PngComMapaDoProjetoPadrao(benchmark::State& state) {
    Roda(state, {QStringLiteral("--escala"), QStringLiteral("--png")},
         QStringLiteral("padrao.png"));
}

// CPU seconds of the children that have ended, all their threads.
double CpuDosFilhos() {
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec);
}

// `tavro12 --previsao` of `state.range(0)` points spread at random over the
// default design's audience (the first 30 m from the stage, up to 4 m high).
void BM_PrevisaoNosPontos(benchmark::State& state) {
    QTemporaryDir dir;
    const QString tvp = ProjetoPadraoEm(dir);
    const QString pontos = dir.filePath(QStringLiteral("pontos.csv"));
    {
        QFile f(pontos);
        std::mt19937 gerador(5);
        std::uniform_real_distribution<double> x(0.5, 30.0), y(0.0, 4.0);
        QByteArray texto;
        for (std::int64_t i = 0; i < state.range(0); ++i)
            texto += QByteArray::number(x(gerador), 'f', 3) + ';' +
                     QByteArray::number(y(gerador), 'f', 3) + '\n';
        if (tvp.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size()) {
            state.SkipWithError("the project or the points could not be written");
            return;
        }
    }
    const QProcessEnvironment ambiente = SemTela();
    const double antes = CpuDosFilhos();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(TAVRO_PROGRAMA), {QStringLiteral("--previsao"), pontos, tvp});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            state.SkipWithError(
                ("the run failed: " + p.readAllStandardError().toStdString()).c_str());
            break;
        }
        benchmark::DoNotOptimize(p.readAllStandardOutput().size());
    }
    state.counters["cpu_ms"] =
        benchmark::Counter(1000.0 * (CpuDosFilhos() - antes), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_PrevisaoNosPontos)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PdfDoProjetoPadrao)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PngComMapaDoProjetoPadrao)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
