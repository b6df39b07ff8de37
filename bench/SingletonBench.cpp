// Lazy singleton lookup with no instance present, through the engine's type index, against a
// bare hash look-up by type.
#include <benchmark/benchmark.h>

#include <typeindex>
#include <unordered_map>
#include <vector>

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
    // Half of the objects sit under the canvas, so a walk would cover a large tree.
    if (i % 2 == 0) o->GetTransform().SetParent(&canvas->GetTransform());
  }
  for (auto _ : state) benchmark::DoNotOptimize(DuduverudIzeriv::AbsentPanel::inst());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingletonInstWithoutInstance)->Arg(10000)->Unit(benchmark::kNanosecond);

// The floor: a hash look-up by type that finds nothing.
void BM_BareTypeLookupMiss(benchmark::State& state) {
  std::unordered_map<std::type_index, std::vector<void*>> index;
  index[typeid(int)];
  index[typeid(double)];
  for (auto _ : state) benchmark::DoNotOptimize(index.find(typeid(DuduverudIzeriv::AbsentPanel)) == index.end());
}
BENCHMARK(BM_BareTypeLookupMiss)->Unit(benchmark::kNanosecond);

}  // namespace
