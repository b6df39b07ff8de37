// The panorama viewer's per-frame and per-room work: placing the icons of 50 position panoramas
// in one frame against 50 bare viewport projections of the same points by the same camera, and
// the panorama ids of 1,000 plan rooms against the rooms' bare MD5 digests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench/BenchPlan.h"
#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/panoramas/PanoramaUIManager.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::PanoramaSystem;
using engine::Vector3;

// Two benchmarks set a panorama operation against the plainer work beside it. The first wires a
// panel, an icon template and a camera, creates 50 panoramas and times Place on their icons; the
// second builds a grid of rooms and times their panorama ids. In both, the reference runs in the
// same iteration with the library's timer paused, while the Samples objects do their own timing,
// and the reported ratio is one median over the other.
void BM_PlaceIconsOf50PositionPanoramas(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::World world;
  PanoramaManager* manager = engine::SceneObject::Create("PanoramaManager")->AddComponent<PanoramaManager>();
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PanoramaCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>();
  engine::SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvasObject.GetTransform());
  // The panel stays inactive until ui->manager and ui->iconPrefab are set, so that its activation
  // finds both fields filled.
  panel.SetActive(false);
  auto* ui = panel.AddComponent<PanoramaUIManager>();
  ui->manager = manager;
  engine::SceneObject& templates = engine::ui::CreateUIObject("Templates", &panel.GetTransform());
  templates.SetActive(false);
  engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &templates.GetTransform());
  engine::ui::RectTransform::Of(icon)->SetSizeDelta({40, 40});
  icon.AddComponent<engine::ui::Image>();
  ui->iconPrefab = icon.AddComponent<PanoramaIconUI>();
  panel.SetActive(true);
  engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
  eye->SetTag(engine::kMainCameraTag);
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  eye->GetTransform().SetPosition({0, 1.5f, -2});
  world.Step(0.02f);
  // Half in front of the camera, half behind it.
  std::vector<Panorama*> panoramas;
  // The camera stands at z = -2. Panoramas 0 to 24 lie at z = 3 to 27 and 25 to 49 at z = -30 to
  // -54, with x running from -5 to 4.
  for (int i = 0; i < 50; ++i)
    panoramas.push_back(manager->CreatePanorama(Vector3(float(i % 10) - 5, 1.5f, i < 25 ? 3.0f + i : -5.0f - i)));
  std::vector<PanoramaIconUI*> icons;
  std::vector<Vector3> points;
  for (Panorama* pan : panoramas) {
    icons.push_back(ui->GetIconUI(pan));
    // Positions are copied beforehand, so the bare loop measures the projection alone and not the
    // reading of transforms.
    points.push_back(pan->GetTransform().GetPosition());
  }
  // Place is called through these pointers. An error set before the loop makes the library run no
  // iterations, so a null icon is not reached.
  if (icons.size() != 50 || std::find(icons.begin(), icons.end(), nullptr) != icons.end())
    state.SkipWithError("not every position panorama has its icon");
  bench::Samples place, bare;
  for (auto _ : state) {
    place.Time([&] {
      for (int round = 0; round < 100; ++round)
        for (PanoramaIconUI* i : icons) i->Place();
    });
    state.PauseTiming();
    bare.Time([&] {
      for (int round = 0; round < 100; ++round)
        for (const Vector3& p : points) benchmark::DoNotOptimize(camera->WorldToViewportPoint(p));
    });
    state.ResumeTiming();
  }
  // Per frame of 50 icons (each sample holds 100 frames).
  state.counters["frame_us"] = place.Median() * 10;
  // A sample is in milliseconds for 100 frames, so the factor is 1000 / 100 = 10: a 2 ms sample
  // means 20 µs per frame.
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["ratio_to_bare"] = place.Median() / bare.Median();
}
BENCHMARK(BM_PlaceIconsOf50PositionPanoramas)->Unit(benchmark::kMillisecond)->Iterations(50);

// A 40 × 25 grid of 2 m rooms: 1,000 rooms of four walls each.
void BuildRoomGrid(bench_support::BenchPlan& plan) {
  using NodePtr = std::shared_ptr<PlanArea::Node>;
  // Nodes are kept by grid position so that walls meeting at a corner share one node, which is
  // what joins them into closed rooms.
  std::map<std::pair<int, int>, NodePtr> nodes;
  const auto node = [&](int x, int y) {
    auto& n = nodes[{x, y}];
    if (!n) n = std::make_shared<PlanArea::Node>(engine::Vector2(float(x), float(y)), plan.floor);
    return n;
  };
  const auto wall = [&](int x1, int y1, int x2, int y2) {
    auto w = PlanArea::Wall::Create(node(x1, y1), node(x2, y2), plan.floor, "");
    // Stores the nodes the wall actually holds, so later walls at these corners attach to them
    // even if Create did not keep the ones passed in.
    nodes[{x1, y1}] = w->N1();
    nodes[{x2, y2}] = w->N2();
  };
  // 26 lines of 40 horizontal walls and 41 lines of 25 vertical ones make 2,065 walls, inner walls
  // being shared by two rooms.
  for (int y = 0; y <= 50; y += 2)
    for (int x = 0; x < 80; x += 2) wall(x, y, x + 2, y);
  for (int x = 0; x <= 80; x += 2)
    for (int y = 0; y < 50; y += 2) wall(x, y, x, y + 2);
  // Runs once after the last wall, when every room's outline is closed.
  plan.floor->RcalculateRooms(*nodes[{0, 0}]);
}

// The room pointers are borrowed from plan.floor, so the plan must stay alive and unchanged
// through the loop.
void BM_RoomPanoramaIdsOf1000Rooms(benchmark::State& state) {
  bench_support::BenchPlan plan(100.0f);
  BuildRoomGrid(plan);
  std::vector<const PlanRoom*> rooms;
  for (const auto& room : plan.floor->Rooms()) rooms.push_back(room.get());
  if (rooms.size() != 1000) state.SkipWithError("the grid did not make 1,000 rooms");
  bench::Samples ids, digests;
  for (auto _ : state) {
    ids.Time([&] {
      for (const PlanRoom* room : rooms) benchmark::DoNotOptimize(PanoramaManager::RoomPanoramaId(*room));
    });
    state.PauseTiming();
    digests.Time([&] {
      for (const PlanRoom* room : rooms) benchmark::DoNotOptimize(room->CalculateRoomMD5());
    });
    state.ResumeTiming();
  }
  state.counters["rooms"] = double(rooms.size());
  state.counters["ms"] = ids.Median();
  state.counters["md5_ms"] = digests.Median();
  state.counters["ratio_to_md5"] = ids.Median() / digests.Median();
}
BENCHMARK(BM_RoomPanoramaIdsOf1000Rooms)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
