// Time of the whole "Gerar PDF" command, from the click to the file on disk:
// both view pages brought to the front with their maps drawn, the pictures
// taken, the four pages composed and written as a PDF, and the window put
// back as it was. The default design, and twelve boxes with two sets and
// the map shown.

#include "support/HeadlessForm.h"
#include "ui/ReportPainter.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tavro;

void Relatorio(benchmark::State& state, bool grande) {
    QTemporaryDir dir;
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    janela.platform.writer = [](const report::Document& d, const std::string& path) {
        ui::WriteReportPdf(d, QString::fromStdString(path));
    };
    if (grande) {
        f.ctl.edtSubs.SetValue(0);
        f.ctl.edtCaixas.SetValue(12);
        for (int k = 2; k <= 12; ++k)
            f.ctl.Angulo(k).SetValue(4);
        f.bsRibbon1.SetActivePage(1);
        f.ctl.sldQtdTAVRO.SetValue(2);
        f.bsRibbon1.SetActivePage(0);
    }
    janela.Assenta();
    if (grande) f.bsRibbon1.Button(2).Click();
    f.ProjetoPadrao.NomeProjeto = "Ginásio Poliesportivo Municipal";
    const std::string path = dir.filePath("relatorio.pdf").toStdString();
    for (auto _ : state) {
        janela.platform.saveAnswers = {path};
        janela.platform.written.clear();
        f.bsAppMenu1.Item(1).Item(0).Click();
        if (janela.platform.written.size() != 1 || !janela.platform.errors.empty()) {
            state.SkipWithError("the report was not written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFile(QString::fromStdString(path)).size());
}

void BM_RelatorioProjetoPadrao(benchmark::State& state) {
    Relatorio(state, false);
}
void BM_Relatorio12CaixasDoisConjuntosComMapa(benchmark::State& state) {
    Relatorio(state, true);
}

} // namespace

BENCHMARK(BM_RelatorioProjetoPadrao)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Relatorio12CaixasDoisConjuntosComMapa)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tavroPrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
