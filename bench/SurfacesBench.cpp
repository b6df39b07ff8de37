// Plan surfaces: linking the materials of a 40-wall run (`InitRelatedMateials` on one inner side
// of a closed ring of 40 walls). Reports its ratio to a bare baseline: the same related-material
// links made over the 40 containers already at hand, without walking the sides.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/BenchPlan.h"
#include "bench/BenchTiming.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "scene/room/WallController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;

void BM_InitRelatedMateialsOnA40WallRun(benchmark::State& state) {
  bench_support::BenchPlan plan(30.0f);
  // A closed ring of 40 walls round a circle of 6 m.
  std::vector<Vector2> points;
  for (int i = 0; i < 40; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 40.0f;
    points.emplace_back(6.0f * std::cos(a), 6.0f * std::sin(a));
  }
  std::vector<std::shared_ptr<PlanArea::Wall>> walls{plan.floor->CreateNewWall(points[0], points[1])};
  for (std::size_t i = 2; i < points.size(); ++i) walls.push_back(walls.back()->N2()->ExpandWall(points[i]));
  walls.push_back(walls.back()->N2()->ExpandWall(points[0]));
  walls.front()->N1()->MergeWithNode(walls.back()->N2());
  plan.Step();
  plan.Step();
  WallPartMono* first = walls.front()->wallMono->PositivePart();
  const std::vector<WallPartMono*> run = first->GetAllRelativeParts();
  std::vector<std::vector<MaterialContainer*>> lists;
  for (WallPartMono* side : run) lists.push_back(side->FC()->GetMaterials(false));
  const double bareMs = bench::BestMs([&] {
    for (std::size_t i = 0; i < lists.size(); ++i)
      for (std::size_t j = 0; j < lists.size(); ++j)
        if (i != j)
          for (MaterialContainer* mc : lists[j]) mc->AddRelatedMaterials(lists[i]);
  });
  double best = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    first->FC()->InitRelatedMateials();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["sides"] = static_cast<double>(run.size());
  state.counters["ratio_to_bare_links"] = best / bareMs;
}
BENCHMARK(BM_InitRelatedMateialsOnA40WallRun)->Unit(benchmark::kMicrosecond);

}  // namespace
