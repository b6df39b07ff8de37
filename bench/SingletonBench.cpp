// Lazy singleton lookup with no instance present: every call searches the whole scene.
#include <benchmark/benchmark.h>

#include "core/base/Singleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {
class AbsentPanel : public Singleton<AbsentPanel> {};
}  // namespace DuduverudIzeriv

namespace {

void BM_SingletonInstWithoutInstance(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
  for (int i = 0; i < count - 1; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("Object " + std::to_string(i));
    // Half of the objects sit under the canvas, so both searches walk a large tree.
    if (i % 2 == 0) o->GetTransform().SetParent(&canvas->GetTransform());
  }
  for (auto _ : state) benchmark::DoNotOptimize(DuduverudIzeriv::AbsentPanel::inst());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingletonInstWithoutInstance)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
