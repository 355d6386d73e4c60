// Time of a command-line run from process start to exit, as a script that
// makes the reports of a folder sees it: `tavro12 --pdf` on a project of the
// default design (start-up, the open, the settle, the four pages written),
// and `tavro12 --png --escala` for comparison. Wall-clock time: the work is
// done in the child process.

#include "documents/ProjectFile.h"
#include "shell/DesignState.h"
#include "shell/Projeto.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tavro;

void Roda(benchmark::State& state, const QStringList& opcoes, const QString& saida) {
    QTemporaryDir dir;
    TProjeto projeto;
    DesignState estado;
    PreenchePadrao(projeto, 0, estado);
    RegistroProjeto registro{};
    GravaCampos(projeto, registro);
    const QString tvp = dir.filePath(QStringLiteral("padrao.tvp"));
    {
        QFile f(tvp);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(reinterpret_cast<const char*>(registro.data()), registro.size()) !=
                static_cast<qint64>(registro.size())) {
            state.SkipWithError("the project could not be written");
            return;
        }
    }
    const QString caminhoSaida = dir.filePath(saida);
    // The program finds its own way without a display.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        ambiente.remove(QString::fromLatin1(v));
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

} // namespace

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
