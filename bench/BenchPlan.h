#pragma once
// A plan of one storey in its own world, for the plan benchmarks.
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"

namespace bench_support {

struct BenchPlan {
  engine::World world;
  DuduverudIzeriv::PlanArea* area = nullptr;
  std::shared_ptr<DuduverudIzeriv::PlanArea::PlanFloor> floor;

  // A plan `size` × `size` m with walls 2.7 m high.
  explicit BenchPlan(float size) {
    engine::Log::SetStderr(false);
    area = engine::SceneObject::Create("Plan")->AddComponent<DuduverudIzeriv::PlanArea>();
    area->Init(2.7f, size, size, 9);
    floor = area->FirstFloor()->shared_from_this();
  }
  void Step() { world.Step(0.02f); }
};

}  // namespace bench_support
