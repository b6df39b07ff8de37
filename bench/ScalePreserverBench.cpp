// Benchmark of a model resize with parts that keep their size: the box object's UpdateSkinScale
// of a module with 40 preservers (20 handles in world-scale mode, 20 boards in anchor mode).
// Reports its ratio to a bare baseline: the same resize of the same model without preservers.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserver.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

SceneObject* Cube(SceneObject* parent, const std::string& name, const Vector3& size, const Vector3& position) {
  SceneObject* c = engine::Primitive::Create(engine::PrimitiveType::Cube);
  c->SetName(name);
  c->GetTransform().SetParent(&parent->GetTransform(), false);
  c->GetTransform().SetLocalScale(size);
  c->GetTransform().SetLocalPosition(position);
  return c;
}

// A module 0.6 × 0.8 × 0.5 with 20 handles and 20 shelves; with or without their preservers.
BoxObject* Module(BoxArea& area, bool preservers) {
  SceneObject* model = SceneObject::Create("Модуль");
  Cube(model, "Корпус", {0.6f, 0.8f, 0.5f}, {});
  std::vector<std::pair<ScalePreserver*, bool>> made;
  for (int i = 0; i < 20; ++i) {
    const float y = -0.38f + 0.04f * static_cast<float>(i);
    SceneObject* handle = Cube(model, "Ручка " + std::to_string(i), {0.1f, 0.01f, 0.02f}, {0, y, 0.26f});
    SceneObject* shelf = Cube(model, "Полка " + std::to_string(i), {0.56f, 0.016f, 0.48f}, {0, y, 0});
    if (!preservers) continue;
    made.push_back({handle->AddComponent<ScalePreserver>(), false});
    made.push_back({shelf->AddComponent<ScalePreserver>(), true});
  }
  BoxObject* bo = area.CreateNewBoxObject(0.8f, 0.5f, 0.6f, model);
  for (auto& [p, anchored] : made)
    if (anchored) {
      p->SetPreserveFlags(false, true, false);
      p->InitializeAnchors(bo);
    }
  return bo;
}

void BM_UpdateSkinScale40Preservers(benchmark::State& state) {
  engine::World world;
  auto* area = SceneObject::Create("Room")->AddComponent<BoxArea>();
  area->Init(3, 5, 4, nullptr, false, false);
  BoxObject* with = Module(*area, true);
  BoxObject* bare = Module(*area, false);
  float width = 0.6f;
  auto resize = [&](BoxObject* bo) {
    width = width > 1.0f ? 0.6f : width + 0.1f;
    bo->SetScale(0.8f, 0.5f, width);
  };
  const double bareMs = bench::BestMs([&] {
    for (int r = 0; r < 20; ++r) resize(bare);
  });
  for (auto _ : state) resize(with);
  const double ms = bench::BestMs([&] {
    for (int r = 0; r < 20; ++r) resize(with);
  });
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_UpdateSkinScale40Preservers)->Unit(benchmark::kMicrosecond);

}  // namespace
