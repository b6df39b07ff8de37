// Room detection and room rebuilds: re-solving the rooms of a 408-wall network with 60 rooms, and
// the floor rebuild (triangulated planes) of a 100-node room; each beside its bare baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench/BenchPlan.h"
#include "core/geometry/Triangulator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using NodePtr = std::shared_ptr<PlanArea::Node>;

struct Plan : bench_support::BenchPlan {
  Plan() : BenchPlan(40.0f) {}
};

// A 10 × 6 grid of 3 m rooms whose walls are cut into 1 m pieces: 408 walls, 60 rooms.
NodePtr BuildGrid(Plan& plan) {
  std::map<std::pair<int, int>, NodePtr> nodes;
  const auto node = [&](int x, int y) {
    auto& n = nodes[{x, y}];
    if (!n) n = std::make_shared<PlanArea::Node>(Vector2(float(x), float(y)), plan.floor);
    return n;
  };
  const auto wall = [&](int x1, int y1, int x2, int y2) {
    auto w = PlanArea::Wall::Create(node(x1, y1), node(x2, y2), plan.floor, "");
    nodes[{x1, y1}] = w->N1();
    nodes[{x2, y2}] = w->N2();
  };
  for (int y = 0; y <= 18; y += 3)
    for (int x = 0; x < 30; ++x) wall(x, y, x + 1, y);
  for (int x = 0; x <= 30; x += 3)
    for (int y = 0; y < 18; ++y) wall(x, y, x, y + 1);
  return nodes[{0, 0}];
}

// Re-solving the whole network after a merge that changed no loop: every room is matched to its
// loop and kept as it is (no re-outline, no floor rebuild).
void BM_SolveRooms408Walls60Rooms(benchmark::State& state) {
  Plan plan;
  const NodePtr start = BuildGrid(plan);
  plan.floor->RcalculateRooms(*start);
  if (plan.floor->RoomsCount() != 60) state.SkipWithError("the grid did not make 60 rooms");
  for (auto _ : state) plan.floor->RcalculateRooms(*start);
  state.counters["walls"] = double(plan.floor->WallsCount());
  state.counters["rooms"] = double(plan.floor->RoomsCount());
}
BENCHMARK(BM_SolveRooms408Walls60Rooms)->Unit(benchmark::kMillisecond);

// The bare baseline: one walk over the same walls through their shared nodes.
void BM_WalkNetwork408Walls(benchmark::State& state) {
  Plan plan;
  const NodePtr start = BuildGrid(plan);
  for (auto _ : state) benchmark::DoNotOptimize(PlanArea::PlanFloor::GetContourWalls(start.get()).Size());
}
BENCHMARK(BM_WalkNetwork408Walls)->Unit(benchmark::kMillisecond);

std::vector<Vector2> Circle(int count) {
  std::vector<Vector2> points;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * float(i) / float(count);
    points.emplace_back(5.0f + 4.0f * std::cos(a), 5.0f + 4.0f * std::sin(a));
  }
  return points;
}

// The floor rebuild of a 100-node room: bounds, triangulation and both plane meshes.
void BM_UpdateFloor100Nodes(benchmark::State& state) {
  Plan plan;
  const auto points = Circle(100);
  std::vector<std::shared_ptr<PlanArea::Wall>> walls;
  NodePtr first = std::make_shared<PlanArea::Node>(points[0], plan.floor);
  NodePtr prev = first;
  for (std::size_t i = 1; i <= points.size(); ++i) {
    NodePtr next = i == points.size() ? first : std::make_shared<PlanArea::Node>(points[i], plan.floor);
    walls.push_back(PlanArea::Wall::Create(prev, next, plan.floor, ""));
    if (i == 1) first = walls.back()->N1();
    prev = walls.back()->N2();
  }
  auto room = PlanRoom::InstantiateRoom(plan.floor, walls);
  for (auto _ : state) room->UpdateFloor();
  state.counters["nodes"] = double(room->PolyNodes().size());
}
BENCHMARK(BM_UpdateFloor100Nodes)->Unit(benchmark::kMicrosecond);

// The bare baseline: triangulating the same outline.
void BM_Triangulate100Nodes(benchmark::State& state) {
  const auto points = Circle(100);
  for (auto _ : state) {
    auto outline = points;
    Triangulator t(outline);
    benchmark::DoNotOptimize(t.triangles.data());
  }
}
BENCHMARK(BM_Triangulate100Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
