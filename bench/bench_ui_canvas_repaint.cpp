// Repaint of a busy side view into a window-sized image: 250 objects made by
// the side view's own creators (box outlines, solid and dotted lines, labels,
// rulers and the height dimension), fitted to a 1016 x 666 canvas.

#include "drawing/DrawingComponents.h"
#include "ui/DrawboxPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include "drawing/RigTemplates.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

namespace {

// A 370 x 213 box outline of 13 vertices, reference point at the top front.
// The box outline as the side view draws it.
const tavro::PontosContorno kBox = tavro::ConverteContorno(tavro::ContornoCaixa, false);

// Five hung arrays of twelve boxes along a 30 m venue, each box with its
// label, a coverage line and a dotted directivity line to the floor, plus
// the floor and listener lines, two hidden anchors, the rulers and the
// height dimension: 250 objects.
struct SideView {
    tavro::DrawingComponents c;

    SideView() {
        using tavro::IPoint;
        constexpr int kArrays = 5;
        constexpr int kBoxes = 12;
        c.cdDrawbox1.BeginUpdate();
        for (int a = 0; a < kArrays; ++a) {
            const int x0 = a * 5000;
            for (int k = 0; k < kBoxes; ++k) {
                // Each box hangs under the previous one, turned a little more.
                const double angle = -0.035 * k;
                const double cs = std::cos(angle);
                const double sn = std::sin(angle);
                std::array<IPoint, 13> pts{};
                const int top = 9000 - k * 215;
                for (std::size_t i = 0; i < kBox.size(); ++i) {
                    const double x = kBox[i].x;
                    const double y = kBox[i].y - 213;
                    pts[i] = {x0 + static_cast<int>(std::lround(x * cs - y * sn)),
                              top + static_cast<int>(std::lround(x * sn + y * cs))};
                }
                auto* box = c.cdPolygons1->MakePolygon(pts);
                box->SetName("caixa_" + std::to_string(k + 1));
                c.cdText1->MakeAttached(*box, -1350, -100,
                                        "caixa " + std::to_string(k + 1) + "(0º)___");
                const IPoint front = pts[4];
                c.cdLinhasAnguloCobertura->MakeLine(front, {front.x + 12000, 1200 - k * 90});
                c.cdLinhasDirectividadeAtual->MakeLine(front, {front.x + 10000, 1200 - k * 60});
            }
        }
        c.cdLinhaAmbiente->MakeLine({0, 0}, {30000, 0});
        for (int i = 2; i <= 3; ++i) {
            auto* anchor = c.cdPolygons1->MakePolygon(std::array<IPoint, 13>{});
            anchor->SetName("singlepoint_" + std::to_string(i));
            anchor->Hide();
        }
        c.cdLinhaOuvinte->MakeLine({0, 1200}, {30000, 1200});
        c.cdText1->MakeText({200, 950}, "altura do ouvinte");
        c.cdScales1->SetDirection(tavro::RulerDirection::Horizontal);
        c.cdScales1->MakeRuler({0, 0});
        c.cdScales1->SetDirection(tavro::RulerDirection::Vertical);
        c.cdScales1->MakeRuler({0, 0});
        auto* top = c.cdPointsCota->MakePoint({-800, 9000});
        auto* bottom = c.cdPointsCota->MakePoint({-800, 0});
        c.cdCotas->MakeDimension(*top)->Connect(*bottom);
        c.cdDrawbox1.SetViewportSize(1016, 666);
        c.cdDrawbox1.FitToAll();
        c.cdDrawbox1.EndUpdate();
    }
};

void BM_CanvasRepaintSideView(benchmark::State& state) {
    SideView scene;
    if (scene.c.cdDataModule1.Count() != 250) {
        state.SkipWithError("the scene must hold 250 objects");
        return;
    }
    QImage image(1016, 666, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        tavro::ui::PaintDrawbox(scene.c.cdDrawbox1, painter, image.size());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CanvasRepaintSideView)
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
