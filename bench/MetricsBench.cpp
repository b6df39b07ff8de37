// Speed of the dimension labels' turn toward the camera (one camera-move event over every label of
// a pool as large as a furnished plan's, against the bare label mirror of the same labels) and of
// the rows of a wall with many objects (against building the rows alone, without lines), and of the
// camera-chosen size lines recomputed on a camera move (against placing them on fixed edges), and of
// the full redraw of a large plan (against switching its objects' and edges' lines directly).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/room/RoomObject.h"
#include "views/MetricsController.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsPool.h"
#include "views/metrics/WallSchemeMetrics.h"

using namespace DuduverudIzeriv;
using engine::Vector3;

namespace {

// Each iteration moves the camera and raises one move event with `count` labels in the pool. The
// bare figure turns the same labels by direct calls, without the event.
void BM_CamMoveEventOverEveryLabel(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  // The camera is not handed to the manager here; the tag is what marks it as the main one.
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  auto* manager = engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* root = engine::SceneObject::Create("root");
  MetricsPool pool(&root->GetTransform(), engine::Color::White());
  const int count = static_cast<int>(state.range(0));
  std::vector<ArrowMeter*> meters;
  for (int i = 0; i < count; ++i) {
    // Lays the meters in rows of 20, each 0.8 long with a gap of 0.2 to the next. Meter 45 runs
    // from x = 5 to 5.8 at z = 2, since i / 20 is an integer division.
    pool.GetContainer(i).SetP1({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
    pool.GetContainer(i).SetP2({static_cast<float>(i % 20) + 0.8f, 0, static_cast<float>(i / 20)});
    // The text meters are gathered once, so the bare loop below does not go through the pool.
    meters.push_back(pool.GetContainer(i).arrowMeter.Get());
  }
  pool.UpdateMetrics();
  engine::Transform& cam = camObject->GetTransform();
  float x = 0;
  for (auto _ : state) {
    // x grows by 0.01 before each event, so the event comes with a changed camera position and not
    // a repeated one.
    cam.SetPosition({x += 0.01f, 5, -5});
    manager->RiseMoveEvent();
  }
  const Vector3 eye(1, 5, -5);
  const double bare = bench::BestMs([&] {
    for (ArrowMeter* meter : meters) meter->LookTextOnCamera(eye);
  });
  state.counters["bare_us"] = bare * 1e3;
  // The bare time in seconds, given as an inverted rate, comes out as the time per iteration
  // divided by the bare time. With bare 0.5 ms and 2 ms per iteration it shows 4.
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The pool is a plain local and not a component, so its clean-up is called by hand while the
  // world still exists.
  pool.OnDestroy();
}
BENCHMARK(BM_CamMoveEventOverEveryLabel)->Arg(200)->Arg(1000);

// Rebuilds the size lines of one wall again and again on the same scheme, so from the second
// iteration on a rebuild also meets the lines of the one before. The bare figure sorts the same
// boxes into rows without making any lines.
void BM_WallSchemeRebuildOfAWallWithManyObjects(benchmark::State& state) {
  engine::World world;
  engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* wall = engine::SceneObject::Create("WallObject");
  const int count = static_cast<int>(state.range(0));
  // The wall grows with the number of boxes: 10 boxes give a length of 7, 40 give 25.
  const float length = 0.6f * static_cast<float>(count) + 1;
  std::vector<engine::Bounds> boxes;
  for (int i = 0; i < count; ++i) {
    // Centers are 0.3 apart and boxes 0.55 wide, so a box overlaps its direct neighbours along z
    // but clears the one after by 0.05.
    const float z = -length / 2 + 0.5f + 0.3f * static_cast<float>(i);  // every box overlaps the next
    // Heights alternate between 0.5 and 2, so neighbours that overlap along the wall are apart
    // vertically.
    const float y = i % 2 ? 2.0f : 0.5f;
    boxes.emplace_back(Vector3(0, y, z), Vector3(0.5f, 0.6f, 0.55f));
  }
  WallSchemeMetrics scheme;
  for (auto _ : state) scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2.7f, length, boxes);
  const WallSchemeMetrics::Line1D chain(-length / 2, length / 2);
  // Reduces a box to its interval along the wall: the first of 10 boxes, centered at z = -3,
  // becomes -3.275 to -2.725.
  const WallSchemeMetrics::SegmentFunc alongZ = [](const engine::Bounds& b) { return std::make_pair(b.min().z, b.max().z); };
  const double bare = bench::BestMs([&] { benchmark::DoNotOptimize(WallSchemeMetrics::CreateLines(boxes, chain, alongZ)); });
  // Read before CleanMetrics, while the lines of the last rebuild are still there.
  state.counters["lines"] = static_cast<double>(scheme.AllMetrics().size());
  state.counters["bare_rows_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  scheme.CleanMetrics();
}
BENCHMARK(BM_WallSchemeRebuildOfAWallWithManyObjects)->Arg(10)->Arg(40);

// Times the recalculation of a box's three size lines and their text after a camera move, with the
// edges chosen by the camera, against placing the same three meters on fixed edges.
void BM_CameraChosenBoundsPerCameraMove(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  auto* manager = engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* root = engine::SceneObject::Create("root");
  const engine::Bounds box(Vector3(0, 0.5f, 0), Vector3(2, 1, 4));
  // Taken once, since the root never moves here; only the camera does.
  const engine::Matrix4x4 m = root->GetTransform().GetLocalToWorldMatrix();
  BoundsMetrics metrics(&root->GetTransform(), box);
  metrics.alignToCamera = true;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.01f;
    // The camera circles the box at radius 6 and height 3. At 0.01 radians a step a full turn
    // takes about 628 iterations, so the view passes every side of the box.
    camObject->GetTransform().SetPosition({6 * std::cos(angle), 3, 6 * std::sin(angle)});
    metrics.RecalculateMetrics(box, m);
    metrics.RecalculateTextOnCamera(&camObject->GetTransform());
  }
  const double bare = bench::BestMs([&] {
    // One call is too short to time well, so a run makes 1000 and the result is divided by 1000,
    // which leaves milliseconds per call.
    for (int i = 0; i < 1000; ++i)
      manager->UpdateArrowMetersForBounds(metrics.lengthMeter.Get(), metrics.widthMeter.Get(), metrics.heightMeter.Get(),
                                          box, m, 0.1f);
  }) / 1000;
  state.counters["bare_fixed_edges_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CameraChosenBoundsPerCameraMove);

// A plan of `walls` separate walls and 300 cabinets, a third of them priced, in rows of equal
// sizes; one iteration shows every metric and hides it again. The bare baseline switches the
// same 100 priced objects and every edge line directly.
void BM_FullRedrawOfALargeScene(benchmark::State& state) {
  engine::World world;
  // Registered before the plan and its objects are created, so the factories are there from the
  // start.
  ObjectMetricsFactory::Register();
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>()->GetTransform().SetPosition({10, 20, -10});
  engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  auto* area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
  area->Init(2.7f, 40, 40, 9);
  auto* controller = area->GetSceneObject().AddComponent<MetricsController>();
  PlanArea::PlanFloor* floor = area->FirstFloor();
  const int walls = static_cast<int>(state.range(0));
  for (int i = 0; i < walls; ++i) {
    // Parallel walls 0.8 apart and 30 long, so they never meet: for 40 walls y goes from -16 to
    // 15.2.
    const float y = static_cast<float>(i) * 0.8f - 16;
    floor->CreateNewWall({-15, y}, {15, y});
  }
  world.Step(0.02f);
  // All 300 controllers point at one of these two models, so the price set here applies to every
  // third cabinet at once.
  Furniture priced, plain;
  priced.price = 100;
  std::vector<RoomObject*> objects;
  for (int i = 0; i < 300; ++i) {
    // Five heights from 0.7 to 1.1 repeat along the row, so many cabinets have equal sizes.
    const float height = 0.7f + 0.1f * static_cast<float>(i % 5);
    RoomObject* ro = area->CreateNewRoomObject(height, 0.5f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 0);
    // Thirty cabinets a row in ten rows 2 apart. Cabinet 45 stands at x = 0, z = -8, since i / 30
    // is an integer division.
    ro->GetTransform().SetPosition({static_cast<float>(i % 30) - 15, 0, static_cast<float>(i / 30) * 2 - 10});
    floor->AddRoomObject(ro);
    auto* fc = ro->GetSceneObject().GetComponent<FurnitureController>();
    // Added only if the new object has none yet, so it never carries two controllers.
    if (!fc) fc = ro->GetSceneObject().AddComponent<FurnitureController>();
    fc->furnitureModel = i % 3 == 0 ? &priced : &plain;
    // The object and its controller are linked both ways, so each can be reached from the other.
    fc->roomObject = ro;
    ro->furnitureController = fc;
    if (i % 3 == 0) objects.push_back(ro);  // the redraw switches only estimate items when there are any
  }
  for (auto _ : state) {
    // Showing and hiding form one iteration, so each iteration starts with the metrics hidden
    // again.
    controller->ShowAllMetrics(true, false, true);
    controller->ShowAllMetrics(false, false, true);
  }
  std::vector<WallPartMono*> sides = area->GetComponentsInChildren<WallPartMono>(true);
  const double bare = bench::BestMs([&] {
    // One bare run also shows and then hides, which keeps it comparable with one iteration above.
    for (bool show : {true, false}) {
      for (RoomObject* ro : objects) ro->SetShowMetricsPersistent(show);
      for (WallPartMono* side : sides) side->EdgeMetrics()->SetPersistentActive(show);
    }
  });
  state.counters["bare_switch_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The providers are static and outlive this world, so they are emptied by hand; a benchmark run
  // later in the same process would otherwise still find these factories.
  Provider<IObjectMetricsFactory>::Set({});
  Provider<IWallMetricsFactory>::Set({});
}
BENCHMARK(BM_FullRedrawOfALargeScene)->Arg(40);

}  // namespace
