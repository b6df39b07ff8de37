// The module constructor on a module of 30 inner objects: one frame of the pointer input while a
// shelf is dragged (the camera ray onto the middle plane, the move, every object placed again)
// against the bare ray cast and the 120 box casts those placements cost at the least; and a
// carcass resize from the module menu (anchor kept, shell and objects placed again) against 30
// plain SetScale calls.
#include <benchmark/benchmark.h>

#include "bench/BenchModule30.h"
#include "bench/BenchTiming.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using engine::Vector3;

constexpr int kPlanks = bench::kModulePlanksLayer, kBounds = bench::kModuleBoundsLayer;

// A module 2.1 × 0.6 × 1.2 with 30 inner objects (6 partitions, 12 shelves, 4 drawers with their
// fronts, 2 doors with their handles) opened in the constructor, seen by a camera 3 m in front.
struct OpenModule30 {
  engine::World world;
  FurnitureModuleArea* area = nullptr;
  FurnitureModuleManager* manager = nullptr;
  FurnitureModuleInput* input = nullptr;
  engine::Camera* camera = nullptr;
  FMPlank* dragged = nullptr;
  Furniture item;

  OpenModule30() {
    engine::Log::SetStderr(false);
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    area = bench::MakeModuleArea();
    dragged = bench::FillModule30(*area);

    engine::SceneObject* eye = engine::SceneObject::Create("Camera");
    camera = eye->AddComponent<engine::Camera>();
    eye->GetTransform().SetPosition(Vector3(0.6f, 1.0f, -3));
    manager = engine::SceneObject::Create("FurnitureModuleManager")->AddComponent<FurnitureModuleManager>();
    input = manager->GetSceneObject().AddComponent<FurnitureModuleInput>();
    input->manager = manager;
    input->cam = camera;
    manager->furnitureModuleInput = input;
    item.name = "Шкаф";
    manager->Show(area, &item, nullptr);
    world.Step(0.02f);
    input->ChangeSelectedObject(dragged);
  }
};

void BM_ModuleInputFrameDuringADrag(benchmark::State& state) {
  OpenModule30 m;
  const int mask = engine::LayerMask::Bit(kPlanks) | engine::LayerMask::Bit(kBounds);
  // The pointer's positions over the shelf's path, built before the timing.
  std::vector<Vector3> pointer;
  for (int i = 0; i < 50; ++i)
    pointer.push_back(m.camera->WorldToScreenPoint(
        m.area->Trs()->TransformPoint(Vector3(0.595f, 1.3f + 0.002f * static_cast<float>(i), 0.3f))));
  bench::Samples frame, bare;
  std::size_t n = 0;
  for (auto _ : state) {
    const Vector3 at = pointer[n++ % pointer.size()];
    frame.Time([&] {
      m.input->MoveCurrentObject(at);
      m.input->OnMoveCurrentObject();
    });
    // The floor: the camera ray onto the planks and 120 shelf-sized box casts across the module.
    bare.Time([&] {
      engine::RaycastHit hit;
      benchmark::DoNotOptimize(
          engine::Physics::Raycast(m.camera->ScreenPointToRay(at), hit, 10000, engine::LayerMask::Bit(kPlanks)));
      for (int i = 0; i < 120; ++i) {
        const Vector3 from(0.1f + 0.008f * static_cast<float>(i), 0.2f + 0.015f * static_cast<float>(i), 0.3f);
        benchmark::DoNotOptimize(engine::Physics::BoxCast(from, Vector3(0.000005f, 0.009f, 0.25f), Vector3(1, 0, 0),
                                                          hit, engine::Quaternion::Identity(), 1.2f, mask,
                                                          engine::QueryTriggerInteraction::Ignore));
      }
    });
  }
  // The shelf followed the pointer (a missed plane would make the frame cheap).
  state.counters["shelf_y"] = m.dragged->GetTransform().GetLocalPosition().y;
  state.counters["frame_ms"] = frame.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = frame.Median() / bare.Median();
}
BENCHMARK(BM_ModuleInputFrameDuringADrag)->Unit(benchmark::kMillisecond);

void BM_CarcassResizeOf30Objects(benchmark::State& state) {
  OpenModule30 m;
  std::vector<FMInnerObject*> objects = m.area->InnerObjects();
  bench::Samples resize, bare;
  int i = 0;
  for (auto _ : state) {
    const float width = (i++ % 2) ? 1.2f : 1.25f;
    resize.Time([&] { m.manager->SetSize(Vector3(width, 2.1f, 0.6f)); });
    // The floor: each object given its own size once.
    bare.Time([&] {
      for (FMInnerObject* o : objects) {
        const Vector3 s = o->Size();
        o->SetScale(s.y, s.z, s.x);
      }
    });
  }
  state.counters["resize_ms"] = resize.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = resize.Median() / bare.Median();
}
BENCHMARK(BM_CarcassResizeOf30Objects)->Unit(benchmark::kMillisecond);

}  // namespace
