// Speed of the scene's estimate rows for a furnished scene of 1,000 objects (50 kinds, so most
// objects merge into an existing row) and of recomputing every placed piece's price, with nothing
// changed since the last pass and with every piece changed. Each reports its ratio to the bare
// walk, one module price per placed piece, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchFurnishedScene.h"
#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"

using namespace DuduverudIzeriv;
using engine::SceneObject;

namespace {

using Scene = bench::FurnishedScene;

void BareWalk(Scene& s) {
  float sum = 0;
  for (FurnitureController* fc : s.placed) sum += fc->GetModulePriceForEstimate();
  benchmark::DoNotOptimize(sum);
}

// Runs `step` per iteration with the bare walk beside it, and gives the ratio of the medians as a
// plain number.
template <class Step>
void Measure(benchmark::State& state, Scene& s, Step&& step) {
  bench::MeasureBesideBare(state, step, [&] { BareWalk(s); });
}

void BM_EstimateRowsOf1000Objects(benchmark::State& state) {
  Scene s(1000, false);
  Measure(state, s, [&] {
    std::vector<FurnitureExportData> rows = s.editor->GetFurnitureExportData(true, false, SortFurnituresType::None);
    benchmark::DoNotOptimize(rows.data());
  });
}
BENCHMARK(BM_EstimateRowsOf1000Objects)->Unit(benchmark::kMillisecond);

void BM_UpdateModulesPriceOf1000Objects(benchmark::State& state) {
  Scene s(1000, false);
  Measure(state, s, [&] { s.editor->UpdateModulesPrice(); });
}
BENCHMARK(BM_UpdateModulesPriceOf1000Objects)->Unit(benchmark::kMillisecond);

// The same pass when every piece changed since the last one (each piece's size alternates between
// two widths outside the timing), so every piece builds its description again: the pass after a
// change to all pieces, against the bare walk of unchanged pieces.
void BM_UpdateModulesPriceOf1000ChangedObjects(benchmark::State& state) {
  Scene s(1000, false);
  bench::Samples timed, bare;
  bool wide = false;
  for (auto _ : state) {
    state.PauseTiming();
    wide = !wide;
    for (FurnitureController* fc : s.placed) fc->currentSize.width = wide ? 0.61f : 0.6f;
    state.ResumeTiming();
    timed.Time([&] { s.editor->UpdateModulesPrice(); });
    state.PauseTiming();
    bare.Time([&] { BareWalk(s); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}
BENCHMARK(BM_UpdateModulesPriceOf1000ChangedObjects)->Unit(benchmark::kMillisecond);

}  // namespace
