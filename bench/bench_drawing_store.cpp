// Cost of the store operations the window runs most: finding outlines by
// name, following kept references, re-aiming the side view's lines, turning
// a box chain and fitting the canvas. The scene has the side view's size.

#include "drawing/DrawingComponents.h"
#include "drawing/SceneLookup.h"

#include <array>
#include "drawing/RigTemplates.h"

#include <benchmark/benchmark.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace tavro;

// The box outline as the side view draws it.
const tavro::PontosContorno kBox = tavro::ConverteContorno(tavro::ContornoCaixa, false);

// Holds the side-view scene: two rulers, three 13-point polygons at the origin named singlepoint_1
// to singlepoint_3, twelve box outlines named caixa_1 to caixa_12 with an attached "caixa" label
// each, and 62 lines. The lines and labels vectors keep references to what was made, so the
// benchmarks can reach them without a name search.
struct SideView {
    DrawingComponents c;
    std::vector<ObjectRef<LineObject>> lines;
    std::vector<ObjectRef<TextObject>> labels;

    SideView() {
        c.cdScales1->MakeRuler({0, 0});
        c.cdScales1->MakeRuler({0, 0});
        const std::array<IPoint, 13> zero{};
        for (int i = 1; i <= 3; ++i)
            c.cdPolygons1->MakePolygon(zero)->SetName("singlepoint_" + std::to_string(i));
        for (int k = 1; k <= 12; ++k) {
            PolygonObject* box = c.cdPolygons1->MakePolygon(kBox);
            labels.emplace_back(c.cdText1->MakeAttached(*box, -1350, -100, "caixa"));
            box->SetName("caixa_" + std::to_string(k));
            // Stacks the boxes downwards 213 units apart at x = -30: caixa_1 sits at y 4367 and
            // caixa_12 at 4367 - 213 * 11 = 2024.
            box->MoveTo({-30, 4367 - 213 * (k - 1)});
        }
        for (int i = 0; i < 62; ++i)
            lines.emplace_back(
                c.cdLinhasDirectividadeAtual->MakeLine({10000, 7200}, {15000, 7200}));
        c.cdDrawbox1.SetViewportSize(1200, 700);
    }
};

// Looks up "caixa_12", the name SideView gives last of the twelve boxes.
void BM_FindLastBoxByName(benchmark::State& state) {
    SideView v;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetItemIDByType(v.c.cdDataModule1, "caixa_12"));
}
BENCHMARK(BM_FindLastBoxByName);

void BM_ResolveKeptReferences(benchmark::State& state) {
    SideView v;
    for (auto _ : state)
        for (const auto& r : v.lines)
            benchmark::DoNotOptimize(r.Get());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(v.lines.size()));
}
BENCHMARK(BM_ResolveKeptReferences);

void BM_ReaimAllLines(benchmark::State& state) {
    SideView v;
    // t & 7 cycles through 0 to 7, so every pass writes new endpoints that stay between y 4000 and
    // 4007 at the start and 1193 and 1200 at the end.
    int t = 0;
    for (auto _ : state) {
        ++t;
        for (const auto& r : v.lines) {
            LineObject& l = *r;
            l.SetStart({-30, 4000 + (t & 7)});
            l.SetEnd({15000, 1200 - (t & 7)});
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(v.lines.size()));
}
BENCHMARK(BM_ReaimAllLines);

void BM_TurnBoxChain(benchmark::State& state) {
    SideView v;
    // a is 2 degrees in radians, about 0.0349.
    const double a = 2 * std::numbers::pi / 180;
    double sign = 1;
    for (auto _ : state) {
        for (int k = 1; k <= 12; ++k) {
            PolygonObject* box = FindPolygon(v.c.cdDataModule1, "caixa_" + std::to_string(k));
            box->SetRotateAboutPoint(true);
            box->Rotate({-13, 5000}, sign * a);
        }
        // Flipping the sign turns the chain +2 then -2 degrees on alternate iterations, so the
        // boxes swing about their start instead of drifting.
        sign = -sign;
    }
}
BENCHMARK(BM_TurnBoxChain);

void BM_FitToAll(benchmark::State& state) {
    SideView v;
    for (auto _ : state)
        v.c.cdDrawbox1.SetZoomFactor(0);
}
BENCHMARK(BM_FitToAll);

// Each iteration deletes caixa_12 down to caixa_2 one at a time and leaves caixa_1. It then makes
// eleven new boxes and labels under the same names, so the next pass finds every name again. The
// new boxes are not moved, and their labels are not added to v.labels.
void BM_RebuildBoxesWithLabels(benchmark::State& state) {
    SideView v;
    for (auto _ : state) {
        for (int k = 12; k >= 2; --k) {
            FindPolygon(v.c.cdDataModule1, "caixa_" + std::to_string(k))->Mark();
            v.c.cdDataModule1.DeleteMarked();
        }
        for (int k = 2; k <= 12; ++k) {
            PolygonObject* box = v.c.cdPolygons1->MakePolygon(kBox);
            v.c.cdText1->MakeAttached(*box, -1350, -100, "caixa");
            box->SetName("caixa_" + std::to_string(k));
        }
    }
}
BENCHMARK(BM_RebuildBoxesWithLabels);

} // namespace

BENCHMARK_MAIN();
