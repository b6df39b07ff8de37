// Frame cost and searches over a scene of many objects.

#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

class Spinner : public engine::Component {
 public:
  void OnUpdate() override { angle_ += 1.0f; }
  float angle_ = 0;
};

class Rare : public engine::Component {};

void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o")->AddComponent<Spinner>();
  world.Step(0.016f);
  for (auto _ : state) world.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

void BM_FindObjectOfTypeAmong10000(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o")->AddComponent<Spinner>();
  engine::SceneObject::Create("last")->AddComponent<Rare>();
  for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<Rare>());
}
BENCHMARK(BM_FindObjectOfTypeAmong10000)->Unit(benchmark::kMicrosecond);

void BM_FindByNameAmong10000(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o");
  engine::SceneObject::Create("Canvas");
  for (auto _ : state) benchmark::DoNotOptimize(engine::SceneObject::Find("Canvas"));
}
BENCHMARK(BM_FindByNameAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace
