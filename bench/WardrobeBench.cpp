// Benchmarks of the wardrobe body and its manager.
// BM_UpdateAllObjects/N lays out a body of N inner shelves (walls, doors, boxes, base and every
// shelf, two box casts each); its bare baseline, timed in the same iteration, makes 2 × N box
// casts of a shelf's cast box in the same scene. BM_DoorWatch/20 runs the door check of 20
// animated drawers against 5 doors; its baseline transforms one box per drawer and door pair.
// BM_BakeLargeRecord bakes the record of an 80-shelf wardrobe; its baseline instantiates the live
// wardrobe's hierarchy (and destroys the copy). BM_JsonRoundTrip reads that record from its JSON
// text and writes it back; its baseline is a bare parse of the text.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/utils/UtilsBounds.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Cupboard;
using engine::Vector3;

struct Wardrobe {
  engine::World world;
  engine::SceneObject* root = nullptr;
  CupboardArea* area = nullptr;

  // N shelves stacked 0.05 apart in a body 2 wide, 0.6 deep and tall enough for them.
  explicit Wardrobe(int shelves) {
    root = engine::SceneObject::Create("EditCupboard");
    area = root->AddComponent<CupboardArea>();
    const float height = 0.2f + 0.05f * static_cast<float>(shelves);
    area->Init(height, 0.6f, 2, nullptr, false, 0.03f, 0.03f, 0.02f, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
               true);
    for (int i = 0; i < shelves; ++i) {
      PlankObject* p = area->CreateNewPlankObject(0.016f, 0.5f, nullptr, ObjectAligment::Horizontal, 0);
      p->GetTransform().SetLocalPosition(Vector3(1, 0.1f + 0.05f * static_cast<float>(i), 0.3f));
    }
    area->UpdateAllObjects();
  }
};

void BM_UpdateAllObjects(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Wardrobe w(n);
  bench::Samples layout, bare;
  const Vector3 half(0.000005f, 0.008f, 0.26f);
  for (auto _ : state) {
    layout.Time([&] { w.area->UpdateAllObjects(); });
    bare.Time([&] {
      engine::RaycastHit hit;
      for (int i = 0; i < 2 * n; ++i) {
        const Vector3 from(1, 0.1f + 0.05f * static_cast<float>(i / 2), 0.34f);
        benchmark::DoNotOptimize(engine::Physics::BoxCast(from, half, i % 2 ? Vector3::Left() : Vector3::Right(), hit,
                                                          engine::Quaternion::Identity(), 1.0f));
      }
    });
  }
  state.counters["layout_ms"] = layout.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = layout.Median() / bare.Median();
}
BENCHMARK(BM_UpdateAllObjects)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DoorWatch(benchmark::State& state) {
  const int drawers = static_cast<int>(state.range(0));
  Wardrobe w(0);
  w.area->DoorsConstructor()->SetDoorsCount(5);
  std::vector<PlankObject*> boxes;
  for (int i = 0; i < drawers; ++i) {
    engine::SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    model->AddComponent<FurnitureAnimation>();
    PlankObject* d = w.area->CreateNewPlankObject(0.08f, 0.5f, model, ObjectAligment::Horizontal, 0);
    d->SetScale(0.08f, 0.5f, 0.3f);
    d->GetTransform().SetLocalPosition(Vector3(0.2f + 0.09f * static_cast<float>(i % 20), 0.2f + 0.1f * static_cast<float>(i / 20), 0.27f));
    boxes.push_back(d);
  }
  const std::vector<Doors::CDCDoorObject*> doors = w.area->DoorsConstructor()->Doors();
  bench::Samples watch, bare;
  std::size_t hits = 0;
  for (auto _ : state) {
    watch.Time([&] { hits = w.area->CalculateDoorsIntersections().size(); });
    bare.Time([&] {
      for (PlankObject* d : boxes)
        for (std::size_t j = 0; j < doors.size(); ++j)
          benchmark::DoNotOptimize(UtilsBounds::TransformBounds(d->LocalBounds(), &d->GetTransform(), w.area->Trs()));
    });
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["watch_us"] = watch.Median() * 1000;
  state.counters["bare_us"] = bare.Median() * 1000;
  state.counters["x_bare"] = watch.Median() / bare.Median();
}
BENCHMARK(BM_DoorWatch)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_BakeLargeRecord(benchmark::State& state) {
  Wardrobe w(80);
  const std::shared_ptr<Serialization::CupboardAreaData> data = w.area->SerializeCupboard();
  w.root->GetTransform().SetPosition(Vector3(50, 0, 0));  // clear of the bake's own body
  bench::Samples bake, bare;
  for (auto _ : state) {
    bake.Time([&] {
      engine::SceneObject* baked = CupboardManager::BakeSerializedCupboardGeometry(*data);
      engine::Object::DestroyImmediate(baked);
    });
    bare.Time([&] {
      engine::SceneObject* copy = engine::SceneObject::Instantiate(*w.root);
      engine::Object::DestroyImmediate(copy);
    });
  }
  state.counters["bake_ms"] = bake.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = bake.Median() / bare.Median();
}
BENCHMARK(BM_BakeLargeRecord)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_JsonRoundTrip(benchmark::State& state) {
  Wardrobe w(80);
  const std::string json = engine::JsonUtility::ToJson(*w.area->SerializeCupboard(), false);
  bench::Samples trip, bare;
  for (auto _ : state) {
    trip.Time([&] {
      const auto data = engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(json);
      benchmark::DoNotOptimize(engine::JsonUtility::ToJson(data, false));
    });
    bare.Time([&] { benchmark::DoNotOptimize(nlohmann::json::parse(json)); });
  }
  state.counters["bytes"] = static_cast<double>(json.size());
  state.counters["trip_ms"] = trip.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["x_bare"] = trip.Median() / bare.Median();
}
BENCHMARK(BM_JsonRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
