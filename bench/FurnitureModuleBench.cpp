// The furniture module: placing its 30 inner objects again while one is dragged against 120 bare
// box casts in the same module (the sweeps those placements cost at the least), one sweep point
// against the bare box cast it makes, and restoring a module from its record against a bare read
// of the record.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchModule30.h"
#include "bench/BenchTiming.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using engine::Vector3;

constexpr int kPlanks = bench::kModulePlanksLayer, kBounds = bench::kModuleBoundsLayer;

// A module 2.1 × 0.6 × 1.2 with 30 inner objects: 6 partitions, 12 shelves, 4 drawers with their
// fronts (8), 2 doors and 2 handles.
struct Module30 {
  engine::World world;
  FurnitureModuleArea* area = nullptr;
  FMPlank* dragged = nullptr;
  std::string json;

  Module30() {
    engine::Log::SetStderr(false);
    area = bench::MakeModuleArea();
    dragged = bench::FillModule30(*area);
    json = engine::JsonUtility::ToJson(*area->SerializeConstructor());
  }
  FurnitureModuleArea* MakeArea() { return bench::MakeModuleArea(); }
};

// One frame of a drag: the shelf moved by the pointer, then every object placed again.
void BM_UpdateInnerObjects30DuringADrag(benchmark::State& state) {
  Module30 m;
  const int mask = engine::LayerMask::Bit(kPlanks) | engine::LayerMask::Bit(kBounds);
  bench::Samples module, bare;
  int frame = 0;
  for (auto _ : state) {
    const Vector3 at(0.5f, 1.3f + 0.002f * static_cast<float>(frame++ % 50), 0.3f);
    module.Time([&] {
      m.dragged->UserPlace(at);
      m.area->UpdateInnerObjects();
    });
    // The floor: 120 box casts of shelf size from the same points across the module.
    bare.Time([&] {
      engine::RaycastHit hit;
      for (int i = 0; i < 120; ++i) {
        const Vector3 from(0.1f + 0.008f * static_cast<float>(i), 0.2f + 0.015f * static_cast<float>(i), 0.3f);
        const bool got = engine::Physics::BoxCast(from, Vector3(0.000005f, 0.009f, 0.25f), Vector3(1, 0, 0), hit,
                                                  engine::Quaternion::Identity(), 1.2f, mask,
                                                  engine::QueryTriggerInteraction::Ignore);
        benchmark::DoNotOptimize(got);
      }
    });
  }
  state.counters["module_ms"] = module.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = module.Median() / bare.Median();
}
BENCHMARK(BM_UpdateInnerObjects30DuringADrag)->Unit(benchmark::kMillisecond);

void BM_GetBoxcastPoint(benchmark::State& state) {
  Module30 m;
  const int mask = engine::LayerMask::Bit(kPlanks) | engine::LayerMask::Bit(kBounds);
  const Vector3 from = m.area->Trs()->TransformPoint(Vector3(0.5f, 1.3f, 0.3f));
  const FMInnerObject::BoxCastConfiguration right{Vector3(1, 0, 0), 0.7f};
  const Vector3 size = m.dragged->Size();
  bench::Samples point, bare;
  for (auto _ : state) {
    point.Time([&] {
      for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(m.dragged->GetBoxcastPoint(from, size, right, mask));
    });
    bare.Time([&] {
      engine::RaycastHit hit;
      for (int i = 0; i < 100; ++i)
        benchmark::DoNotOptimize(engine::Physics::BoxCast(from, Vector3(0.000005f, size.y / 2, size.z / 2),
                                                          right.worldDir, hit, engine::Quaternion::Identity(), right.dist,
                                                          mask, engine::QueryTriggerInteraction::Ignore));
    });
  }
  state.counters["point_us"] = point.Median() * 10;  // per call
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["x_bare"] = point.Median() / bare.Median();
}
BENCHMARK(BM_GetBoxcastPoint)->Unit(benchmark::kMillisecond);

// Restoring the 30-object module into a module of its own, against reading its record alone.
void BM_RestoreModule30(benchmark::State& state) {
  Module30 m;
  FurnitureModuleArea* target = m.MakeArea();
  engine::Object::DestroyImmediate(&m.area->GetSceneObject());  // its objects' ids are taken again
  bench::Samples restore, parse;
  for (auto _ : state) {
    restore.Time([&] { benchmark::DoNotOptimize(target->DeserializeConstructor(m.json)); });
    parse.Time([&] {
      auto record = engine::JsonUtility::FromJson<Serialization::FurnitureModuleAreaData>(m.json);
      for (const auto& o : record.objects) benchmark::DoNotOptimize(o.ToBoxObjectData());
    });
  }
  state.counters["objects"] = static_cast<double>(target->InnerObjects().size());
  state.counters["restore_ms"] = restore.Median();
  state.counters["parse_ms"] = parse.Median();
  state.counters["x_parse"] = restore.Median() / parse.Median();
}
BENCHMARK(BM_RestoreModule30)->Unit(benchmark::kMillisecond);

}  // namespace
