// Kitchen modules: one module resized (its parts refitted and its four plinths' wall casts)
// against the four bare casts, the tabletop depth set on a set of 30 modules against 30 bare
// bounded-scale resizes, and restoring a 30-module kitchen against a bare read of its record.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/room/KitchenArea.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using Module = CompositeGarnitureObject;

// A room with one complex object, its options and a row of 30 modules. Each benchmark function
// builds its own before its loop, so the construction is not measured and no benchmark sees sizes
// left by another.
struct Kitchen30 {
  engine::World world;
  KitchenArea* room = nullptr;
  ComplexObject* set = nullptr;
  KitchenOptions* options = nullptr;
  std::vector<Module*> modules;

  Kitchen30() {
    engine::Log::SetStderr(false);
    HandKitchenSeams();
    room = engine::SceneObject::Create("Room")->AddComponent<KitchenArea>();
    room->Init(3, 20, 6, nullptr, false, 0.15f);
    set = room->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, 19, 16);
    auto* fc = set->GetSceneObject().AddComponent<FurnitureController>();
    options = set->GetSceneObject().AddComponent<KitchenOptions>();
    options->SetComplexObject(set, fc);
    for (int i = 0; i < 30; ++i) {
      auto* m = dynamic_cast<Module*>(
          room->CreateNewCompositeGarnitureObject(0.85f, 0.56f, 0.6f, nullptr, RoomObjectPlacement::Floor, 16));
      // The modules stand 0.6 apart, as wide as they are made, so they form an unbroken row from x
      // = -9 to x = 8.4. The y of 0.425 is half the height of 0.85.
      m->GetTransform().SetLocalPosition(Vector3(-9 + 0.6f * static_cast<float>(i), 0.425f, 0));
      modules.push_back(m);
    }
    // Steps the world once here, so that work the new objects do in their first step stays out of
    // the samples.
    world.Step(0.02f);
  }
};

void BM_ResizeOneModule(benchmark::State& state) {
  Kitchen30 k;
  Module* m = k.modules.front();
  m->SetActiveTabletopPlinths(true);
  bench::Samples module, bare;
  int frame = 0;
  for (auto _ : state) {
    // The width goes from 0.6 to 0.649 and starts over after 50 iterations, so each resize asks
    // for another width than the one before it.
    const float width = 0.6f + 0.001f * static_cast<float>(frame++ % 50);
    module.Time([&] {
      m->SetScale(0.85f, 0.56f, width);
      m->UpdateExternalObjects();
      m->UpdatePlinthsVisibility();
    });
    bare.Time([&] {
      engine::RaycastHit hit;
      // The half extents are half of the 0.6 by 0.85 by 0.56 module and stay fixed while the real
      // width varies. Each cast reaches 0.01, one per horizontal direction, and the mask 1 << 17
      // admits layer 17 alone.
      for (const Vector3& dir : {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, -1)})
        benchmark::DoNotOptimize(engine::Physics::BoxCast(m->GetTransform().GetPosition(), Vector3(0.3f, 0.425f, 0.28f),
                                                          dir, hit, engine::Quaternion::Identity(), 0.01f, 1 << 17,
                                                          engine::QueryTriggerInteraction::Ignore));
    });
  }
  // Medians keep a few unusually slow samples from moving the figures, and the ratio is taken
  // between the two medians.
  state.counters["module_ms"] = module.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = module.Median() / bare.Median();
}
BENCHMARK(BM_ResizeOneModule)->Unit(benchmark::kMillisecond);

void BM_SetTabletopDepth30(benchmark::State& state) {
  Kitchen30 k;
  std::vector<BoundedScale*> scales;
  // The pointers are collected before the loop, so the bare side measures the resizes without the
  // walk from module to tabletop.
  for (Module* m : k.modules) scales.push_back(m->Tabletop()->m_bs.Get());
  bench::Samples options, bare;
  int frame = 0;
  for (auto _ : state) {
    const float depth = 0.6f + 0.001f * static_cast<float>(frame++ % 50);
    options.Time([&] { k.options->SetTabletopDepth(depth); });
    bare.Time([&] {
      // Asks for 0.001 more depth than the options were just given, so the bare resize does not
      // repeat the depth set a moment earlier.
      for (BoundedScale* bs : scales) bs->SetScale(Vector3(0.601f, 0.026f, depth + 0.001f));
    });
  }
  state.counters["options_ms"] = options.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = options.Median() / bare.Median();
}
BENCHMARK(BM_SetTabletopDepth30)->Unit(benchmark::kMillisecond);

void BM_RestoreKitchen30(benchmark::State& state) {
  Kitchen30 k;
  // Written once, before the loop, so every iteration restores the same record into the same room.
  const std::string json = engine::JsonUtility::ToJson(*k.room->Serialize());
  bench::Samples restore, parse;
  for (auto _ : state) {
    restore.Time([&] {
      // The restore sample includes reading the text, the same read the bare side does, so x_parse
      // shows the cost of the whole restore relative to the read and not the rebuilding alone.
      const auto data = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(json);
      k.room->Deserialize(data);
    });
    parse.Time([&] {
      const auto data = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(json);
      // The bare read also converts each inner object to its box data, so its sample covers more
      // than the outer record.
      for (const auto& o : data.mainComplexObject.innerObjects) benchmark::DoNotOptimize(o.ToBoxObjectData());
    });
  }
  state.counters["restore_ms"] = restore.Median();
  state.counters["parse_ms"] = parse.Median();
  state.counters["x_parse"] = restore.Median() / parse.Median();
}
// The count is fixed at ten, so both medians come from ten samples.
BENCHMARK(BM_RestoreKitchen30)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
