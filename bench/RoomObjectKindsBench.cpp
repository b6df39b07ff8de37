// Room-object kinds: a plan wall moved with 30 windows in it (each window re-seated by
// UpdatePlanWallPosition) against a bare loop that carries the same 30 points through the wall's
// new transform, and a dynamic-mesh rebuild with 200 outline points (UpdateDynamicMesh) against
// the bare triangulation of the same outline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchPlan.h"
#include "bench/BenchTiming.h"
#include "core/geometry/Triangulator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;

constexpr int kWindows = 30;
constexpr int kOutlinePoints = 200;
// Length of one timed run. Counters divide by it, so a run of 2 ms gives 2 * 1000 / 100 = 20 us
// per move.
constexpr int kMovesPerRun = 100;

// A 20 m plan wall with 30 windows spread along it.
struct WallWithWindows : bench_support::BenchPlan {
  PlanWallMono* mono = nullptr;
  std::vector<WindowObject*> windows;

  WallWithWindows() : BenchPlan(40.0f) {
    std::shared_ptr<PlanArea::Wall> wall = floor->CreateNewWall(Vector2(0, 0), Vector2(20, 0));
    // The wall is stepped once between its creation and the reading of wallMono. The methods below
    // dereference mono without a null check, so it has to be set by then.
    Step();
    mono = wall->wallMono.Get();
    for (int i = 0; i < kWindows; ++i) {
      WindowObject* w = area->CreateNewWindowObject(nullptr, 18);
      w->SetScale(Vector3(0.5f, 1.2f, 0.2f));
      w->ReplaceParentWall(mono);
      // Positions are in the wall's own space, along its z axis: window 0 sits at -9.5 and window
      // 29 at -9.5 + 0.65 * 29 = 9.35, inside the 10 m on either side of the middle of a 20 m
      // wall.
      w->localWallPosition = Vector3(0, 1, -9.5f + 0.65f * float(i));
      windows.push_back(w);
    }
  }

  // Turns and shifts the wall a little, as a drag of one of its ends does.
  void MoveWall(float& angle) {
    mono->GetTransform().SetPositionAndRotation(Vector3(10 + 0.01f * angle, 0, 0),
                                                engine::Quaternion::Euler(0, 90 + angle, 0));
    // The caller keeps the angle between calls. It climbs 0, 0.5, ... 30, 30.5 and then restarts
    // at 0, so two moves in a row never set the same pose.
    angle = angle > 30 ? 0 : angle + 0.5f;
  }
  void BareFollow() {
    const engine::Transform& t = mono->GetTransform();
    // Only computes the points and leaves the windows where they are. DoNotOptimize keeps the
    // compiler from dropping results that nobody reads.
    for (WindowObject* w : windows) benchmark::DoNotOptimize(t.TransformPoint(w->localWallPosition));
  }
};

void BM_Baseline_BareWallPointsLoop(benchmark::State& state) {
  WallWithWindows f;
  float angle = 0;
  for (auto _ : state) {
    f.MoveWall(angle);
    f.BareFollow();
  }
}
BENCHMARK(BM_Baseline_BareWallPointsLoop);

void BM_PlanWallMovedWith30Windows(benchmark::State& state) {
  WallWithWindows f;
  float angle = 0;
  // Both timed runs make the same number of MoveWall calls, so the cost of setting the transform
  // is in both halves of the ratio. The shared angle simply carries on from one run to the next.
  const double bareMs = bench::BestMs([&] {
    for (int k = 0; k < kMovesPerRun; ++k) {
      f.MoveWall(angle);
      f.BareFollow();
    }
  });
  const double movedMs = bench::BestMs([&] {
    for (int k = 0; k < kMovesPerRun; ++k) {
      f.MoveWall(angle);
      f.mono->UpdateWallObjects();
    }
  });
  // This loop gives the library's own time per move. The two counters below come from the runs
  // timed above and not from here.
  for (auto _ : state) {
    f.MoveWall(angle);
    f.mono->UpdateWallObjects();
  }
  state.counters["us_per_wall_move"] = movedMs * 1000.0 / kMovesPerRun;
  state.counters["ratio_to_bare_points"] = movedMs / bareMs;
}
BENCHMARK(BM_PlanWallMovedWith30Windows);

// A star-shaped outline of 200 points, not convex, so that the triangulator clips real ears.
std::vector<Vector2> Outline() {
  std::vector<Vector2> out;
  for (int i = 0; i < kOutlinePoints; ++i) {
    const float a = 2.0f * engine::Mathf::kPI * static_cast<float>(i) / kOutlinePoints;
    // Even points lie at radius 1 and odd ones at 0.8, giving 100 tips and 100 notches. The count
    // must stay even: point 199 is then a notch beside the tip at point 0, and the alternation
    // holds where the outline closes.
    const float r = (i % 2 == 0) ? 1.0f : 0.8f;
    out.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return out;
}

void BareTriangulation(const std::vector<Vector2>& outline) {
  // The triangulator is given a fresh copy, so the caller's outline stays the same for each
  // repeat. The copying is part of the measured time.
  std::vector<Vector2> copy = outline;
  engine::Mesh* mesh = Triangulator(copy).ToThickMesh(1);
  benchmark::DoNotOptimize(mesh);
  // Each call makes a mesh of its own, so it is destroyed here; otherwise meshes would pile up
  // over the repeats.
  engine::Object::DestroyImmediate(mesh);
}

void BM_Baseline_BareTriangulation200(benchmark::State& state) {
  engine::World world;
  const std::vector<Vector2> outline = Outline();
  for (auto _ : state) BareTriangulation(outline);
}
BENCHMARK(BM_Baseline_BareTriangulation200)->Unit(benchmark::kMicrosecond);

void BM_DynamicMeshRebuild200Points(benchmark::State& state) {
  engine::World world;
  engine::Log::SetStderr(false);
  auto* room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 30, 30, nullptr, false, 0.2f);
  DynamicMeshRoomObject* mesh = room->CreateNewDynamicMeshRoomObject(1, 1, 0.25f, 16, RoomObject::ObjectPlacement::Floor);
  const std::vector<Vector2> outline = Outline();
  // The points are set once, outside the timing, from the same outline that the bare runs
  // triangulate.
  mesh->m_list2DPoints = outline;
  constexpr int kRebuilds = 20;
  const double bareMs = bench::BestMs([&] {
    for (int k = 0; k < kRebuilds; ++k) BareTriangulation(outline);
  });
  const double rebuildMs = bench::BestMs([&] {
    for (int k = 0; k < kRebuilds; ++k) mesh->UpdateDynamicMesh();
  });
  for (auto _ : state) mesh->UpdateDynamicMesh();
  state.counters["us_per_rebuild"] = rebuildMs * 1000.0 / kRebuilds;
  // Both runs hold 20 repeats, so their times divide directly, without a conversion to one
  // rebuild.
  state.counters["ratio_to_bare_triangulation"] = rebuildMs / bareMs;
}
BENCHMARK(BM_DynamicMeshRebuild200Points)->Unit(benchmark::kMicrosecond);

}  // namespace
