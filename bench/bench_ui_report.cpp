// Time to compose the four-page report of a design and write it as a PDF:
// the default design, and twelve boxes with two sets and the map shown.
// The map itself is drawn by its own part; here a filled area, a colour bar
// and a label picture of the same sizes stand in for it, so the pictures the
// report embeds as images cost what they will.

#include "documents/ReportCanvas.h"
#include "support/HeadlessForm.h"
#include "ui/ReportPainter.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace tavro;

void MapaSubstituto(MainForm& f) {
    f.relatorio.hooks.DesenhaEscala = [&f] {
        const bool lateral = f.bsRibbon1.ActivePage() == 0;
        GradPolygonCreator& c = lateral ? *f.cd.cdGradPolygons1 : *f.cd.cdGradPolygons2;
        c.Generator().brush = Brush{BrushStyle::Solid, Rgb{255, 160, 40}};
        const IPoint area[] = {{0, 5000}, {15000, 0}, {15000, 12000}};
        c.MakePolygon(area)->SetName(lateral ? "gradiente_1" : "gradiente_2");
        f.estado.EscalaVisivel = true;
    };
    f.relatorio.hooks.ImagemEscala = [] {
        auto img = std::make_shared<report::RasterImage>();
        img->width = 200;
        img->height = 750;
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x)
                img->pixels.push_back(Rgb{255, static_cast<std::uint8_t>(y * 255 / 750), 0});
        return std::shared_ptr<const report::RasterImage>(img);
    };
    f.relatorio.hooks.FiguraRotulosEscala = [] {
        auto pic = std::make_shared<report::VectorPicture>();
        pic->width = 100;
        pic->height = 600;
        report::ReportCanvas c(*pic);
        c.SetFontColor(Rgb{0, 0, 128});
        for (int i = 0; i < 20; ++i)
            c.TextOut(10, 10 + 29 * i, "128,0dB / 4m");
        return std::shared_ptr<const report::VectorPicture>(pic);
    };
}

void Relatorio(benchmark::State& state, bool grande) {
    QTemporaryDir dir;
    test::HeadlessForm janela;
    MainForm& f = *janela.form;
    if (grande) {
        f.ctl.edtSubs.SetValue(0);
        f.ctl.edtCaixas.SetValue(12);
        f.ctl.sldQtdTAVRO.SetValue(2);
        for (int k = 2; k <= 12; ++k)
            f.ctl.Angulo(k).SetValue(4);
        MapaSubstituto(f);
    }
    janela.Assenta();
    f.ProjetoPadrao.NomeProjeto = "Ginásio Poliesportivo Municipal";
    const QString path = dir.filePath("relatorio.pdf");
    for (auto _ : state) {
        const report::Document doc = f.relatorio.Compoe();
        ui::WriteReportPdf(doc, path);
        state.PauseTiming();
        // The next round starts from the window as the command leaves it.
        f.bsRibbon1.SetActivePage(0);
        f.pnVistaLateral.SetRolledUp(false);
        f.pnVistaSuperior.SetRolledUp(false);
        f.estado.EscalaVisivel = false;
        for (ObjectStore* s : {&f.cd.cdDataModule1, &f.cd.cdDataModule2}) {
            s->ForEach([](DrawObject& o) {
                if (o.Kind() == ObjectKind::GradientPolygon) o.Mark();
            });
            s->DeleteMarked();
        }
        state.ResumeTiming();
    }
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
