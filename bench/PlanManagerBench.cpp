// Plan manager: the after-all-updates step (ceilings, and wall culling at most every 0.1 s) on a
// 304-wall floor, and copying a 304-wall floor into a new storey; each beside the bare work.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/base/Provider.h"
#include "core/utils/UtilsGeometry.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/IPlanViewHost.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;
using NodePtr = std::shared_ptr<PlanArea::Node>;

class CameraHost : public IPlanViewHost {
 public:
  std::optional<Vector3> RoomCameraPosition() const override { return Vector3(5.0f, 12.0f, -15.0f); }
};

// A grid of 10 × 14 rooms of 1 m (304 walls) on `floor`.
void DrawGrid(PlanArea::PlanFloor& floor) {
  constexpr int kColumns = 10, kRows = 14;
  auto self = floor.shared_from_this();
  std::vector<NodePtr> nodes;
  for (int y = 0; y <= kRows; ++y)
    for (int x = 0; x <= kColumns; ++x) nodes.push_back(std::make_shared<PlanArea::Node>(Vector2(float(x), float(y)), self));
  auto at = [&](int x, int y) { return nodes[static_cast<std::size_t>(y * (kColumns + 1) + x)]; };
  for (int y = 0; y <= kRows; ++y)
    for (int x = 0; x <= kColumns; ++x) {
      if (x < kColumns) PlanArea::Wall::Create(at(x, y), at(x + 1, y), self, "");
      if (y < kRows) PlanArea::Wall::Create(at(x, y), at(x, y + 1), self, "");
    }
}

// A plan manager with the grid on its only floor, rebuilt once, and a room camera south of it.
struct ManagedGrid {
  ManagedGrid() {
    engine::Log::SetStderr(false);
    Provider<IPlanViewHost>::Set([this]() -> IPlanViewHost* { return &host; });
    manager = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    manager->height = 2.7f;
    manager->CreateRoom();
    floor = manager->Area()->FirstFloor();
    floor->DestroyWalls();
    DrawGrid(*floor);
    world.Step(0.02f);
  }
  ~ManagedGrid() { Provider<IPlanViewHost>::Set({}); }

  engine::World world;
  CameraHost host;
  PlanManager* manager = nullptr;
  PlanArea::PlanFloor* floor = nullptr;
};

// One frame of `range(0)` ms: the frame's steps, with culling when 0.1 s have passed.
void BM_FrameWithAfterAllUpdatesStep(benchmark::State& state) {
  ManagedGrid grid;
  const float dt = static_cast<float>(state.range(0)) / 1000.0f;
  int passes = 0;
  for (auto _ : state) {
    const float before = grid.manager->m_fLastCullUpdate;
    grid.world.Step(dt);
    if (grid.manager->m_fLastCullUpdate != before) ++passes;
  }
  state.counters["walls"] = grid.floor->WallsCount();
  state.counters["culled"] = static_cast<double>(grid.floor->wallsToCull.Size());
  state.counters["passes_per_frame"] = static_cast<double>(passes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithAfterAllUpdatesStep)->Arg(110)->Arg(16)->Unit(benchmark::kMicrosecond);

// The bare work of a culling frame: the floor's camera culling pass alone.
void BM_BareCullingPass(benchmark::State& state) {
  ManagedGrid grid;
  const Vector3 camera = *grid.host.RoomCameraPosition();
  for (auto _ : state) grid.floor->UpdateWallsCullByCamera(camera, 0.3f);
  state.counters["walls"] = grid.floor->WallsCount();
}
BENCHMARK(BM_BareCullingPass)->Unit(benchmark::kMicrosecond);

// The same pass done over every pair of walls, as the plain quadratic form does it.
void BM_CullingPassOverEveryPair(benchmark::State& state) {
  ManagedGrid grid;
  const Vector3 camera = *grid.host.RoomCameraPosition();
  const std::vector<std::shared_ptr<PlanArea::Wall>> walls = grid.floor->Walls();
  for (auto _ : state) {
    const Vector3 local = grid.floor->trs->InverseTransformPoint(camera);
    const Vector2 c(local.x, local.z);
    std::vector<char> culled(walls.size(), 0);
    for (std::size_t w = 0; w < walls.size(); ++w) {
      if (culled[w]) continue;
      const Vector2 a = walls[w]->N1()->Position(), b = walls[w]->N2()->Position();
      for (std::size_t v = 0; v < walls.size(); ++v) {
        if (v == w || culled[v]) continue;
        const Vector2 p = walls[v]->N1()->Position(), q = walls[v]->N2()->Position();
        if (UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, a, c) ||
            UtilsGeometry::LineSegmentsIntersectionNotOn(p, q, b, c) ||
            UtilsGeometry::IsPointInsideTriangle(p, a, b, c) || UtilsGeometry::IsPointInsideTriangle(q, a, b, c))
          culled[v] = 1;
      }
    }
    for (std::size_t i = 0; i < walls.size(); ++i)
      if (PlanWallMono* mono = walls[i]->wallMono.Get()) mono->SetRenderCull(culled[i] ? 0.3f : 1.0f);
  }
  state.counters["walls"] = static_cast<double>(walls.size());
}
BENCHMARK(BM_CullingPassOverEveryPair)->Unit(benchmark::kMicrosecond);

// The part of a pass no index can save: every wall object takes its cull value.
void BM_SettingEveryWallsCull(benchmark::State& state) {
  ManagedGrid grid;
  const std::vector<std::shared_ptr<PlanArea::Wall>> walls = grid.floor->Walls();
  for (auto _ : state) PlanArea::PlanFloor::UpdateWallsCull(walls, 0.3f);
}
BENCHMARK(BM_SettingEveryWallsCull)->Unit(benchmark::kMicrosecond);

// AddNewFloor_CopyLast of the 304-wall floor (the copy is removed outside the timing).
void BM_AddNewFloorCopyLast304(benchmark::State& state) {
  ManagedGrid grid;
  PlanArea* area = grid.manager->Area();
  for (auto _ : state) {
    benchmark::DoNotOptimize(area->AddNewFloor_CopyLast());
    state.PauseTiming();
    area->DestroyLastFloor();
    state.ResumeTiming();
  }
  state.counters["walls"] = grid.floor->WallsCount();
}
BENCHMARK(BM_AddNewFloorCopyLast304)->Unit(benchmark::kMillisecond);

// The bare work of that copy: a new floor on which the same 304 walls are drawn directly.
void BM_BareNewFloorWithTheSameWalls(benchmark::State& state) {
  ManagedGrid grid;
  PlanArea* area = grid.manager->Area();
  for (auto _ : state) {
    DrawGrid(*area->AddNewFloor(2.7f));
    state.PauseTiming();
    area->DestroyLastFloor();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareNewFloorWithTheSameWalls)->Unit(benchmark::kMillisecond);

}  // namespace
