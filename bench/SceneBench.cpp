// Frame cost, searches and teardown over scenes of many objects, each next to the bare
// operation it should stay close to.

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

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

// One frame step of 10,000 objects with a per-frame component each (and range(0) objects with a
// component without one), beside the floor in the same iteration: one real virtual call of the
// same step on each of the same components.
void BM_FrameOf10000Objects(benchmark::State& state) {
  engine::World world;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 10000; ++i) spinners.push_back(engine::SceneObject::Create("o")->AddComponent<Spinner>());
  // range(0) more objects with a component that has no per-frame step.
  for (int i = 0; i < state.range(0); ++i) engine::SceneObject::Create("r")->AddComponent<Rare>();
  world.Step(0.016f);
  bench::Samples frame, floor;
  for (auto _ : state) {
    floor.Time([&] {
      for (Spinner* s : spinners) {
        benchmark::DoNotOptimize(s);
        s->OnUpdate();
      }
    });
    frame.Time([&] { world.Step(0.016f); });
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["frame_ms"] = frame.Median();
  state.counters["virtual_calls_ms"] = floor.Median();
  state.counters["x_virtual_call"] = frame.Median() / floor.Median();
}
BENCHMARK(BM_FrameOf10000Objects)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

/* SEARCHES: answered from the type index, against a bare hash look-up by type */

void BM_FindObjectOfTypeAmong10000(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o")->AddComponent<Spinner>();
  engine::SceneObject::Create("last")->AddComponent<Rare>();
  for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<Rare>());
}
BENCHMARK(BM_FindObjectOfTypeAmong10000)->Unit(benchmark::kNanosecond);

void BM_FindObjectsOfType100Among10000(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) {
    engine::SceneObject* o = engine::SceneObject::Create("o");
    o->AddComponent<Spinner>();
    if (i % 100 == 0) o->AddComponent<Rare>();
  }
  for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectsOfType<Rare>());
}
BENCHMARK(BM_FindObjectsOfType100Among10000)->Unit(benchmark::kMicrosecond);

// The floor: one hash look-up by type of a list of one pointer.
void BM_BareTypeLookup(benchmark::State& state) {
  std::unordered_map<std::type_index, std::vector<void*>> index;
  int payload = 0;
  index[typeid(Spinner)].push_back(&payload);
  index[typeid(Rare)].push_back(&payload);
  for (auto _ : state) {
    auto it = index.find(typeid(Rare));
    benchmark::DoNotOptimize(it->second.front());
  }
}
BENCHMARK(BM_BareTypeLookup)->Unit(benchmark::kNanosecond);

void BM_FindByNameAmong10000(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("o");
  engine::SceneObject::Create("Canvas");
  for (auto _ : state) benchmark::DoNotOptimize(engine::SceneObject::Find("Canvas"));
}
BENCHMARK(BM_FindByNameAmong10000)->Unit(benchmark::kMicrosecond);

// The floor of a name search: comparing 10,001 names in a flat list.
void BM_BareNameScan10000(benchmark::State& state) {
  std::vector<std::string> names(10000, "o");
  names.push_back("Canvas");
  for (auto _ : state) {
    const std::string* found = nullptr;
    for (const std::string& n : names)
      if (n == "Canvas") {
        found = &n;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_BareNameScan10000)->Unit(benchmark::kMicrosecond);

/* TEARDOWN AND DESTROY: linear in the number of objects */

// Roots with one component each; the world's destruction is timed.
void BM_WorldTeardown(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    for (int i = 0; i < count; ++i) engine::SceneObject::Create("o")->AddComponent<Spinner>();
    state.ResumeTiming();
    world.reset();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldTeardown)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Children of one parent destroyed one by one, first to last.
void BM_DestroyChildrenOneByOne(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    std::vector<engine::SceneObject*> children;
    children.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      children.push_back(engine::SceneObject::Create("c"));
      children.back()->GetTransform().SetParent(&parent->GetTransform(), false);
    }
    state.ResumeTiming();
    for (engine::SceneObject* c : children) engine::Object::DestroyImmediate(c);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyChildrenOneByOne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Deferred destroys of many roots queued in one frame and flushed at its end.
void BM_DeferredDestroyInOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(engine::SceneObject::Create("o"));
    state.ResumeTiming();
    for (engine::SceneObject* o : objects) engine::Object::Destroy(o);
    world->Step(0.016f);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DeferredDestroyInOneFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: freeing as many heap objects of a scene object's and a component's size.
void BM_BareFree(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  struct Blob {
    char bytes[160];
  };
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::unique_ptr<Blob>> blobs;
    blobs.reserve(static_cast<std::size_t>(count) * 3);
    for (int i = 0; i < count * 3; ++i) blobs.push_back(std::make_unique<Blob>());
    state.ResumeTiming();
    blobs.clear();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareFree)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
