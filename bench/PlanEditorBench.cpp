// Speed of the 2D plan editor on a plan of 300 walls (15 rows of 20 chained walls): the snapping
// query a node drag runs each frame, against the floor's bare nearest-node-by-axis search it is
// built on; and the re-lay-out of every handle that a 2D pan or zoom triggers, against the bare
// canvas projection of every node.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchTiming.h"
#include "core/utils/UIExtensions.h"
#include "editor/plan/Mode.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanUITemplates.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

using namespace DuduverudIzeriv;
using engine::Vector2;

namespace {

// Fixture built afresh by both benchmarks: an orthographic camera, a plan manager, a canvas with
// the plan UI, and the walls. All of it is made in the constructor, outside the timed loops.
struct EditedPlan {
  EditedPlan() {
    driver.SetScreen(1000, 1000);
    engine::Camera::SetScreenSize(1000, 1000);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the view's height: the square screen shows 80 by 80 units around (30, 20), so x from
    // -10 to 70, which holds the rows' 0 to 60 with a margin.
    camera->SetOrthographicSize(40);
    camObject->GetTransform().SetPosition({30, 50, 20});
    camObject->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    plan->width = plan->length = 0;
    plan->roomTemplates = {""};
    plan->CreateRoom();
    canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    ui = CreatePlanUI(*canvas, plan, true);
    floor = plan->Area()->SelectedFloor();
    // Each row is one wall plus 19 expansions from its last end, so 20 walls share 21 nodes. Odd
    // nodes are raised by 0.4, so neighbours in a row differ on both axes: row 1 runs (0, 3), (3,
    // 3.4), (6, 3) and on to (60, 3).
    for (int row = 0; row < 15; ++row) {
      auto wall = floor->CreateNewWall({0, 3.0f * static_cast<float>(row)}, {3, 3.0f * static_cast<float>(row) + 0.4f});
      for (int i = 2; i <= 20; ++i)
        wall = wall->N2()->ExpandWall({3.0f * static_cast<float>(i), 3.0f * static_cast<float>(row) + (i % 2) * 0.4f});
    }
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
  }
  // The camera's screen size is static and outlives the fixture, so a fixed size is set again for
  // whatever runs next in the process.
  ~EditedPlan() { engine::Camera::SetScreenSize(1920, 1080); }

  // Declared first, so the world exists before the constructor body creates objects and is
  // destroyed after the driver. The raw pointers below own nothing.
  engine::World world;
  engine::InputDriver driver;
  PlanManager* plan = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  PlanUIManager* ui = nullptr;
  PlanArea::PlanFloor* floor = nullptr;
};

void SnappingQueryOfADraggedNode(benchmark::State& state) {
  EditedPlan p;
  Mode& mode = *p.ui->ModeAt(PlanUIManager::kEditNodesMode);
  const auto dragged = p.floor->Nodes()[150];
  const std::vector<const PlanArea::Node*> excluded{dragged.get()};
  std::vector<Vector2> points;
  // Spreads x over 0 to 14.49 and y over 0 to 43.35, past the top row, so successive queries meet
  // different neighbours.
  for (int i = 0; i < 256; ++i) points.emplace_back(0.23f * static_cast<float>(i % 64), 0.17f * static_cast<float>(i));
  std::size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(mode.GetPositionByBundings(points[k++ % points.size()], excluded));
  // One search is too short to time alone, so 10,000 are timed together and divided, leaving
  // milliseconds per search.
  const double bare = bench::BestMs([&] {
    PlanArea::PlanFloor::NodePtr x, y;
    float dx = 0, dy = 0;
    for (int i = 0; i < 10000; ++i) {
      p.floor->GetClosestNodesByAxisExclude(points[static_cast<std::size_t>(i) % points.size()], x, y, dx, dy, excluded);
      benchmark::DoNotOptimize(x);
    }
  }) / 10000;
  state.counters["nodes"] = p.floor->NodesCount();
  state.counters["bare_ns"] = bare * 1e6;
  // The inverted rate is seconds per iteration divided by this value, hence bare in seconds: 6 µs
  // per query over a bare 2 µs reads 3.
  state.counters["ratio_to_bare"] =
      benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SnappingQueryOfADraggedNode);

void RelayoutOfAllHandlesOnA2dPan(benchmark::State& state) {
  EditedPlan p;
  for (auto _ : state) p.ui->UpdateUIPosition();
  // One pass projects the nodes only, while the handles counted below include walls too, so the
  // ratio compares whole passes, not single handles.
  const double bare = bench::BestMs([&] {
    for (const auto& node : p.floor->Nodes())
      benchmark::DoNotOptimize(UIExtensions::WorldToCanvas(*p.canvas, node->WorldPosition(), nullptr));
  });
  state.counters["walls"] = p.floor->WallsCount();
  state.counters["handles"] = static_cast<double>(p.ui->NodesUiMap().size() + p.ui->WallsUiMap().size());
  state.counters["bare_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] =
      benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RelayoutOfAllHandlesOnA2dPan)->Unit(benchmark::kMicrosecond);

}  // namespace
