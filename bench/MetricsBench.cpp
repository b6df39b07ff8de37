// Speed of the dimension labels' turn toward the camera (one camera-move event over every label of
// a pool as large as a furnished plan's, against the bare label mirror of the same labels) and of
// the rows of a wall with many objects (against building the rows alone, without lines), and of the
// camera-chosen size lines recomputed on a camera move (against placing them on fixed edges).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsPool.h"
#include "views/metrics/WallSchemeMetrics.h"

using namespace DuduverudIzeriv;
using engine::Vector3;

namespace {

void BM_CamMoveEventOverEveryLabel(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  auto* manager = engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* root = engine::SceneObject::Create("root");
  MetricsPool pool(&root->GetTransform(), engine::Color::White());
  const int count = static_cast<int>(state.range(0));
  std::vector<ArrowMeter*> meters;
  for (int i = 0; i < count; ++i) {
    pool.GetContainer(i).SetP1({static_cast<float>(i % 20), 0, static_cast<float>(i / 20)});
    pool.GetContainer(i).SetP2({static_cast<float>(i % 20) + 0.8f, 0, static_cast<float>(i / 20)});
    meters.push_back(pool.GetContainer(i).arrowMeter.Get());
  }
  pool.UpdateMetrics();
  engine::Transform& cam = camObject->GetTransform();
  float x = 0;
  for (auto _ : state) {
    cam.SetPosition({x += 0.01f, 5, -5});
    manager->RiseMoveEvent();
  }
  const Vector3 eye(1, 5, -5);
  const double bare = bench::BestMs([&] {
    for (ArrowMeter* meter : meters) meter->LookTextOnCamera(eye);
  });
  state.counters["bare_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  pool.OnDestroy();
}
BENCHMARK(BM_CamMoveEventOverEveryLabel)->Arg(200)->Arg(1000);

void BM_WallSchemeRebuildOfAWallWithManyObjects(benchmark::State& state) {
  engine::World world;
  engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* wall = engine::SceneObject::Create("WallObject");
  const int count = static_cast<int>(state.range(0));
  const float length = 0.6f * static_cast<float>(count) + 1;
  std::vector<engine::Bounds> boxes;
  for (int i = 0; i < count; ++i) {
    const float z = -length / 2 + 0.5f + 0.3f * static_cast<float>(i);  // every box overlaps the next
    const float y = i % 2 ? 2.0f : 0.5f;
    boxes.emplace_back(Vector3(0, y, z), Vector3(0.5f, 0.6f, 0.55f));
  }
  WallSchemeMetrics scheme;
  for (auto _ : state) scheme.RecalculateMetrics_ForFrame(&wall->GetTransform(), 2.7f, length, boxes);
  const WallSchemeMetrics::Line1D chain(-length / 2, length / 2);
  const WallSchemeMetrics::SegmentFunc alongZ = [](const engine::Bounds& b) { return std::make_pair(b.min().z, b.max().z); };
  const double bare = bench::BestMs([&] { benchmark::DoNotOptimize(WallSchemeMetrics::CreateLines(boxes, chain, alongZ)); });
  state.counters["lines"] = static_cast<double>(scheme.AllMetrics().size());
  state.counters["bare_rows_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  scheme.CleanMetrics();
}
BENCHMARK(BM_WallSchemeRebuildOfAWallWithManyObjects)->Arg(10)->Arg(40);

void BM_CameraChosenBoundsPerCameraMove(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
  camObject->SetTag(engine::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  auto* manager = engine::SceneObject::Create("Metrics")->AddComponent<MetricsManger>();
  engine::SceneObject* root = engine::SceneObject::Create("root");
  const engine::Bounds box(Vector3(0, 0.5f, 0), Vector3(2, 1, 4));
  const engine::Matrix4x4 m = root->GetTransform().GetLocalToWorldMatrix();
  BoundsMetrics metrics(&root->GetTransform(), box);
  metrics.alignToCamera = true;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.01f;
    camObject->GetTransform().SetPosition({6 * std::cos(angle), 3, 6 * std::sin(angle)});
    metrics.RecalculateMetrics(box, m);
    metrics.RecalculateTextOnCamera(&camObject->GetTransform());
  }
  const double bare = bench::BestMs([&] {
    for (int i = 0; i < 1000; ++i)
      manager->UpdateArrowMetersForBounds(metrics.lengthMeter.Get(), metrics.widthMeter.Get(), metrics.heightMeter.Get(),
                                          box, m, 0.1f);
  }) / 1000;
  state.counters["bare_fixed_edges_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CameraChosenBoundsPerCameraMove);

}  // namespace
