// Speed of the scene's estimate rows for a furnished scene of 1,000 objects (50 kinds, so most
// objects merge into an existing row) and of recomputing every placed piece's price. Each reports
// its ratio to the bare walk, one module price per placed piece, run beside each iteration.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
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

struct Scene {
  explicit Scene(int objects) {
    engine::LayerMask::SetLayerName(16, "BoxObject");
    plan = SceneObject::Create("Plan")->AddComponent<PlanManager>();
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    editor->roomManager = plan;
    world.Step(0.02f);
    for (int k = 0; k < 50; ++k) {
      items.emplace_back("Модуль " + std::to_string(k), Size(0.72f, 0.4f + k * 0.01f, 0.56f));
      items.back().price = 1000 + k;
    }
    for (int i = 0; i < objects; ++i) {
      RoomObject* ro = area->CreateNewRoomObject(0.7f, 0.5f, 0.5f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      ro->GetTransform().SetPosition({(i % 40) * 0.6f, 0.35f, (i / 40) * 0.6f});
      FurnitureController* fc = ro->furnitureController.Get();
      fc->furnitureModel = &items[static_cast<std::size_t>(i) % items.size()];
      fc->SetRoomObject(ro);
      editor->AddToRoomObjects(fc);
      placed.push_back(fc);
    }
  }
  engine::World world;
  PlanManager* plan = nullptr;
  PlanArea* area = nullptr;
  RoomTestGUI* editor = nullptr;
  std::vector<Furniture> items;
  std::vector<FurnitureController*> placed;
};

void BareWalk(Scene& s) {
  float sum = 0;
  for (FurnitureController* fc : s.placed) sum += fc->GetModulePriceForEstimate();
  benchmark::DoNotOptimize(sum);
}

// Runs `step` per iteration with the bare walk beside it, and gives the ratio of the medians as a
// plain number.
template <class Step>
void Measure(benchmark::State& state, Scene& s, Step&& step) {
  bench::Samples timed, bare;
  for (auto _ : state) {
    timed.Time(step);
    state.PauseTiming();
    bare.Time([&] { BareWalk(s); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}

void BM_EstimateRowsOf1000Objects(benchmark::State& state) {
  Scene s(1000);
  Measure(state, s, [&] {
    std::vector<FurnitureExportData> rows = s.editor->GetFurnitureExportData(true, false, SortFurnituresType::None);
    benchmark::DoNotOptimize(rows.data());
  });
}
BENCHMARK(BM_EstimateRowsOf1000Objects)->Unit(benchmark::kMillisecond);

void BM_UpdateModulesPriceOf1000Objects(benchmark::State& state) {
  Scene s(1000);
  Measure(state, s, [&] { s.editor->UpdateModulesPrice(); });
}
BENCHMARK(BM_UpdateModulesPriceOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
