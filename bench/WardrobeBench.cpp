// Benchmarks of the wardrobe body and its manager.
// BM_UpdateAllObjects/N lays out a body of N inner shelves (walls, doors, boxes, base and every
// shelf, two box casts each); its bare baseline, timed in the same iteration, makes 2 × N box
// casts of a shelf's cast box in the same scene. BM_DoorWatch/20 runs the door check of 20
// animated drawers against 5 doors; its baseline transforms one box per drawer and door pair.
// BM_BakeLargeRecord bakes the record of an 80-shelf wardrobe; its baseline instantiates the live
// wardrobe's hierarchy (and destroys the copy). BM_JsonRoundTrip reads that record from its JSON
// text and writes it back; its baseline is a bare parse of the text.
// BM_OpenWardrobes/N/M opens N wardrobes (a 10-shelf, 3-door body each, restored from its record
// as a project opens them, all in one frame, then frames stepped until every body is baked) in a
// room already holding M plain pieces, and reports the longest frame; its baseline, in the same
// room, opens N plain pieces (a cube model each). Both are left in the room until the iteration
// ends, so each later wardrobe is laid out among the earlier ones.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsBounds.h"
#include "engine/core/JsonUtility.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "engine/physics/LayerMask.h"
#include "scene/RecordCreation.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/RoomArea.h"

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

namespace {

struct OpenRoom {
  engine::World world;
  RoomArea* room = nullptr;
  CupboardGeometryBaker baker;
  std::shared_ptr<Serialization::BoxObjectData> wardrobe;  // the record each wardrobe opens from

  OpenRoom() {
    engine::LayerMask::SetLayerName(16, "BoxObject");
    Provider<ICupboardGeometryBaker>::Set([this] { return &baker; });
    room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 60, 60, nullptr, false, 0.1f);
    std::string json;
    {
      Wardrobe body(10);
      body.area->DoorsConstructor()->SetDoorsCount(3);
      body.area->UpdateAllObjects();
      json = engine::JsonUtility::ToJson(*body.area->SerializeCupboard(), false);
      engine::Object::DestroyImmediate(body.root);
    }
    CupboardRoomObject* made = room->CreateNewCupboardRoomObject(json, 16, RoomObject::ObjectPlacement::Floor);
    wardrobe = made->Serialize()->ToObjectData().ToBoxObjectData();
    wardrobe->objId.clear();
    engine::Object::DestroyImmediate(&made->GetSceneObject());
  }
  ~OpenRoom() { Provider<ICupboardGeometryBaker>::Set(nullptr); }

  // Where the i-th piece stands: 50 to a row, 1.1 apart.
  static Vector3 Spot(int i) { return Vector3(-27 + 1.1f * static_cast<float>(i % 50), 0, -27 + 1.1f * static_cast<float>(i / 50)); }

  BoxObject* Plain(int i) {
    engine::SceneObject* cube = engine::Primitive::Create(engine::PrimitiveType::Cube);
    RoomObject* ro = room->CreateNewRoomObject(0.7f, 0.5f, 0.5f, cube, RoomObject::ObjectPlacement::Floor, 16);
    ro->GetTransform().SetLocalPosition(Spot(i) + Vector3(0, 0.35f, 0));
    return ro;
  }
  BoxObject* OpenWardrobe(int i) {
    wardrobe->localPosition = Spot(i) + Vector3(0, 1.2f, 0);
    return RecordCreation::CreateAndDeserialize(*wardrobe, room);
  }
};

void BM_OpenWardrobes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), others = static_cast<int>(state.range(1));
  OpenRoom scene;
  std::vector<BoxObject*> background;
  for (int i = 0; i < others; ++i) background.push_back(scene.Plain(n + i));
  bench::Samples open, plain;
  double longestFrame = 0;
  int frames = 0;
  std::size_t opened = 0;
  for (auto _ : state) {
    std::vector<BoxObject*> made;
    // The records as a project's open makes them in one frame, then frames until every body is baked.
    open.Time([&] {
      longestFrame = bench::TimeMs([&] {
        for (int i = 0; i < n; ++i) made.push_back(scene.OpenWardrobe(i));
      });
      frames = 1;
      auto pending = [&] {
        return std::any_of(made.begin(), made.end(), [](BoxObject* w) {
          auto* wardrobe = dynamic_cast<CupboardRoomObject*>(w);
          return wardrobe && wardrobe->BakePending();
        });
      };
      while (pending() && frames < 100000) {
        longestFrame = std::max(longestFrame, bench::TimeMs([&] { scene.world.Step(0.02f); }));
        ++frames;
      }
    });
    opened = 0;
    for (BoxObject* w : made) opened += w && w->SkinTrs() != nullptr;
    for (BoxObject* w : made)
      if (w) engine::Object::DestroyImmediate(&w->GetSceneObject());
    made.clear();
    plain.Time([&] {
      for (int i = 0; i < n; ++i) made.push_back(scene.Plain(i));
    });
    for (BoxObject* p : made) engine::Object::DestroyImmediate(&p->GetSceneObject());
  }
  state.counters["opened"] = static_cast<double>(opened);
  state.counters["open_ms"] = open.Median();
  state.counters["frames"] = frames;
  state.counters["longest_frame_ms"] = longestFrame;
  state.counters["plain_ms"] = plain.Median();
  state.counters["x_plain"] = open.Median() / plain.Median();
}
BENCHMARK(BM_OpenWardrobes)
    ->Args({25, 0})
    ->Args({100, 0})
    ->Args({100, 2900})
    ->Args({750, 2250})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
