// Floor plan graph: the rebuild step after a node drag in a 304-wall floor, many moves of one node
// within a frame, and the closest-wall query; each beside the bare work it wraps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/geometry/Segment2D.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using NodePtr = std::shared_ptr<PlanArea::Node>;
using WallPtr = std::shared_ptr<PlanArea::Wall>;

// A grid of 10 × 14 rooms of 1 m: 304 walls; inner nodes join four walls, edge nodes three.
struct GridPlan {
  static constexpr int kColumns = 10, kRows = 14;

  GridPlan() {
    engine::Log::SetStderr(false);
    area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 20.0f, 20.0f, 9);
    floor = area->FirstFloor()->shared_from_this();
    std::vector<NodePtr> nodes;
    for (int y = 0; y <= kRows; ++y)
      for (int x = 0; x <= kColumns; ++x)
        nodes.push_back(std::make_shared<PlanArea::Node>(Vector2(float(x), float(y)), floor));
    auto at = [&](int x, int y) { return nodes[static_cast<std::size_t>(y * (kColumns + 1) + x)]; };
    for (int y = 0; y <= kRows; ++y)
      for (int x = 0; x <= kColumns; ++x) {
        if (x < kColumns) PlanArea::Wall::Create(at(x, y), at(x + 1, y), floor, "");
        if (y < kRows) PlanArea::Wall::Create(at(x, y), at(x, y + 1), floor, "");
      }
    floor->Update();
    edgeNode = at(kColumns / 2, 0);  // three walls
  }

  // Moves the edge node a little and queues what its move reshapes.
  void Drag(int step) {
    edgeNode->position = Vector2(float(kColumns / 2) + 0.001f * float(step % 50), -0.001f * float(step % 50));
    edgeNode->EnqueueRelativeWallsUpdate();
  }

  engine::World world;
  PlanArea* area = nullptr;
  std::shared_ptr<PlanArea::PlanFloor> floor;
  NodePtr edgeNode;
};

// One rebuild step after `range(0)` moves of a node of degree 3 within one frame.
void BM_RebuildStepAfterDragOfADegree3Node(benchmark::State& state) {
  GridPlan plan;
  const int moves = static_cast<int>(state.range(0));
  int step = 0;
  std::size_t queued = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < moves; ++i) plan.Drag(++step);
    queued = plan.floor->wallsToUpdate.Size();
    state.ResumeTiming();
    plan.floor->Update();
  }
  state.counters["walls"] = static_cast<double>(queued);
  state.counters["degree"] = static_cast<double>(plan.edgeNode->WallsCount());
}
BENCHMARK(BM_RebuildStepAfterDragOfADegree3Node)->Arg(1)->Unit(benchmark::kMicrosecond);

// The moves themselves timed with the step: 100 moves collapse to one rebuild per wall.
void BM_MovesAndRebuildInOneFrame(benchmark::State& state) {
  GridPlan plan;
  const int moves = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    for (int i = 0; i < moves; ++i) plan.Drag(++step);
    plan.floor->Update();
  }
  state.counters["moves"] = moves;
}
BENCHMARK(BM_MovesAndRebuildInOneFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// The bare work of that step: the same walls rebuilt directly, without the queue.
void BM_BareRebuildOfTheSameWalls(benchmark::State& state) {
  GridPlan plan;
  plan.Drag(1);
  const std::vector<WallPtr> walls = plan.floor->wallsToUpdate.ToVector();
  plan.floor->Update();
  for (auto _ : state)
    for (const auto& wall : walls) wall->Update();
  state.counters["walls"] = static_cast<double>(walls.size());
}
BENCHMARK(BM_BareRebuildOfTheSameWalls)->Unit(benchmark::kMicrosecond);

// The closest wall to 100 world points among the 304 walls.
void BM_GetClosestWallOf304(benchmark::State& state) {
  GridPlan plan;
  std::vector<engine::Vector3> points;
  for (int i = 0; i < 100; ++i) points.emplace_back(0.37f * float(i % 29), 1.0f, 0.53f * float(i % 31));
  for (auto _ : state)
    for (const auto& p : points) benchmark::DoNotOptimize(plan.floor->GetClosestWall(p));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_GetClosestWallOf304)->Unit(benchmark::kMicrosecond);

// The bare work of that query: the nearest of the same 304 node segments, held in an array.
void BM_BareClosestSegmentOf304(benchmark::State& state) {
  GridPlan plan;
  std::vector<Segment2D> segments;
  for (const auto& wall : plan.floor->walls) segments.emplace_back(wall->N1()->position, wall->N2()->position);
  std::vector<Vector2> points;
  for (int i = 0; i < 100; ++i) points.emplace_back(0.37f * float(i % 29), 0.53f * float(i % 31));
  for (auto _ : state)
    for (const auto& p : points) {
      std::size_t best = 0;
      float bestSqr = 3.4e38f;
      for (std::size_t i = 0; i < segments.size(); ++i) {
        const float d = (segments[i].GetClosestPointTo(p) - p).SqrMagnitude();
        if (d < bestSqr) bestSqr = d, best = i;
      }
      benchmark::DoNotOptimize(best);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_BareClosestSegmentOf304)->Unit(benchmark::kMicrosecond);

}  // namespace
