// Room object placement per frame of a drag: one wall placement (about ten physics casts) with
// 500 neighbours in the plan against ten bare box casts in the same scene, and the wall-distance
// segments of the metrics against six bare raycasts.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "scene/room/RoomObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

constexpr int kBoundLayer = 21;
constexpr int kNeighbours = 500;

// A 30 x 3 x 30 m plan with a wall along z = 30, 500 boxes standing in a grid and one object
// that is dragged along the wall.
struct PlanFixture {
  engine::World world;
  PlanArea* plan = nullptr;
  RoomObject* dragged = nullptr;

  PlanFixture() {
    engine::Log::SetStderr(false);
    plan = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    plan->Init(3, 30, 30, kBoundLayer);
    engine::SceneObject* wall = engine::SceneObject::Create("wall");
    wall->SetLayer(kBoundLayer);
    wall->SetTag("wall");
    wall->GetTransform().SetPosition({15, 1.5f, 30.1f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({30, 3, 0.2f});
    for (int i = 0; i < kNeighbours; ++i) {
      RoomObject* ro = plan->InstantiateNewBoxObject<RoomObject>(0.8f, 0.6f, 0.6f, nullptr);
      plan->AddBoxObject(ro);
      ro->SetMainLayer(BoxObject::kDefaultLayer);
      ro->GetTransform().SetPosition({0.5f + float(i % 25) * 1.1f, 0.401f, 1 + float(i / 25) * 1.2f});
      ro->FindClosestFloor();
    }
    dragged = plan->InstantiateNewBoxObject<RoomObject>(0.6f, 0.4f, 0.8f, nullptr);
    plan->AddBoxObject(dragged);
    dragged->SetMainLayer(BoxObject::kDefaultLayer);
    dragged->SetPlacement(RoomObject::ObjectPlacement::Wall);
    dragged->GetTransform().SetPosition({15, 1.5f, 29.7f});
    world.Step(0.02f);
  }
};

// One frame of a wall drag: the penetration test, the wall turn, bound sticking, the push-out,
// the bottom-edge casts and the same-skin alignment.
void BM_PlaceToWallWith500Neighbours(benchmark::State& state) {
  PlanFixture f;
  int frame = 0;
  for (auto _ : state) {
    const float x = 5 + float(frame++ % 200) * 0.1f;
    f.dragged->PlaceToWall({x, 1.5f, 30}, {0, 0, -1}, nullptr);
    benchmark::DoNotOptimize(f.dragged->WPos());
  }
}
BENCHMARK(BM_PlaceToWallWith500Neighbours)->Unit(benchmark::kMicrosecond);

// Baseline: ten bare box casts of the dragged box in the same scene.
void BM_BareTenBoxCasts(benchmark::State& state) {
  PlanFixture f;
  const int mask = (1 << BoxObject::kDefaultLayer) | (1 << kBoundLayer);
  const Vector3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
  int frame = 0;
  for (auto _ : state) {
    const Vector3 c(5 + float(frame++ % 200) * 0.1f, 1.5f, 29.7f);
    int hits = 0;
    for (int i = 0; i < 10; ++i) {
      engine::RaycastHit hit;
      hits += engine::Physics::BoxCast(c, {0.4f, 0.3f, 0.2f}, dirs[i % 5], hit, engine::Quaternion::Identity(), 0.2f,
                                       mask, engine::QueryTriggerInteraction::Ignore);
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_BareTenBoxCasts)->Unit(benchmark::kMicrosecond);

// The wall-distance segments the selected object's metrics draw each frame.
void BM_GetAndValidateSegmentsMetrics(benchmark::State& state) {
  PlanFixture f;
  RoomObject* ro = f.plan->RoomObjects().at(260);
  for (auto _ : state) benchmark::DoNotOptimize(ro->GetAndValidateSegmentsMetrics());
}
BENCHMARK(BM_GetAndValidateSegmentsMetrics)->Unit(benchmark::kMicrosecond);

// Baseline: six bare raycasts from the same object's faces on every layer.
void BM_BareSixRaycasts(benchmark::State& state) {
  PlanFixture f;
  RoomObject* ro = f.plan->RoomObjects().at(260);
  const Vector3 c = ro->WPos();
  const Vector3 dirs[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  const Vector3 half(0.3f, 0.4f, 0.3f);
  for (auto _ : state) {
    int hits = 0;
    for (const Vector3& d : dirs) {
      engine::RaycastHit hit;
      const Vector3 from = c + Vector3(d.x * half.x, d.y * half.y, d.z * half.z) + d * 0.0001f;
      hits += engine::Physics::Raycast(engine::Ray(from, d), hit, 1000, -1, engine::QueryTriggerInteraction::Ignore);
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_BareSixRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace
