// Speed of a drag frame of the room editor (the placement ray and PlaceRO) in a furnished room,
// and of several creations from the catalog running at once. Each reports its ratio to the bare
// operation it is built on: the physics ray, and making the room objects directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomArea.h"

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Times two editor actions in a scene built in code: moving the selected object under a changing
// pointer, and requesting a batch of catalog pieces. Scene sets up the camera, plan, room, floor
// and wall colliders and the editor, and each benchmark makes its own before its loop. The bare
// operation is timed after the loop, in that same scene. The creation benchmark empties the plan
// area between iterations, outside the timing, so that batches start from the same state.
constexpr int kObjectsLayer = 16, kAreaBoundLayer = 17;

struct Scene {
  Scene() {
    engine::LayerMask::SetLayerName(kObjectsLayer, "BoxObject");
    engine::LayerMask::SetLayerName(kAreaBoundLayer, "AreaBound");
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camObject->GetTransform().SetPosition({0, 2, -10});
    camObject->AddComponent<engine::Camera>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    plan = SceneObject::Create("Plan")->AddComponent<PlanManager>();
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 12, 12, nullptr, false, 0.15f);
    // The floor's centre at y -0.05 with a thickness of 0.1 puts its top face at y 0. The wall,
    // centred at z 6, has its near face at z 5.95 as seen from the camera at z -10.
    Surface(RoomManager::FloorTag, {0, -0.05f, 0}, {40, 0.1f, 40});
    Surface(RoomManager::WallTag, {0, 1.5f, 6}, {40, 6, 0.1f});
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    editor->roomManager = plan;
    world.Step(0.02f);
  }
  void Surface(const std::string& tag, const Vector3& at, const Vector3& size) {
    SceneObject* o = SceneObject::Create(tag);
    o->SetTag(tag);
    o->SetLayer(kAreaBoundLayer);
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  // Members are built in declaration order before the constructor body runs, so the world exists
  // when the first SceneObject is created. It is also destroyed after drive.
  engine::World world;
  engine::InputDriver drive;
  PlanManager* plan = nullptr;
  PlanArea* area = nullptr;
  RoomArea* room = nullptr;
  RoomTestGUI* editor = nullptr;
};

void BM_DragFrameInAFurnishedRoom(benchmark::State& state) {
  Scene s;
  for (int i = 0; i < 100; ++i) {
    RoomObject* ro = s.room->CreateNewRoomObject(0.8f, 0.5f, 0.5f, nullptr, RoomObject::ObjectPlacement::Floor, kObjectsLayer);
    // A grid of ten by ten, 1.2 apart, from -5.5 to 5.3 on both axes. Object 37 lands at x -5.5 +
    // 7 * 1.2 = 2.9 and z -5.5 + 3 * 1.2 = -1.9.
    ro->GetTransform().SetPosition({-5.5f + (i % 10) * 1.2f, 0.4f, -5.5f + (i / 10) * 1.2f});
  }
  RoomObject* dragged = s.room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, kObjectsLayer);
  // MoveCurrentRoomObject takes no object, so the piece to drag must be selected before the loop.
  s.editor->SelectRoomObject(dragged);
  std::vector<Vector3> pointer;
  // The points run from x 200 to 767 and y 60 to 270, inside the 1000 by 800 screen, so
  // consecutive frames get different pointer positions.
  for (int i = 0; i < 64; ++i) pointer.emplace_back(200.0f + i * 9, 60.0f + (i % 8) * 30, 0);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(s.editor->MoveCurrentRoomObject(pointer[i++ % pointer.size()], false));
  // Bare: the physics ray through the same screen points on all layers.
  const engine::Camera* cam = engine::Camera::GetMain();
  const double bare = bench::BestMs([&] {
    for (int k = 0; k < 10000; ++k) {
      engine::RaycastHit hit;
      benchmark::DoNotOptimize(engine::Physics::Raycast(cam->ScreenPointToRay(pointer[k % pointer.size()]), hit, 10000,
                                                        engine::Physics::kAllLayers));
    }
  }) / 10000;
  // BestMs gives milliseconds and the division makes that one ray, so 0.002 becomes 2000 ns.
  state.counters["bare_ns"] = bare * 1e6;
  // An inverted iteration-invariant rate comes out as loop time / (iterations * value). With the
  // value in seconds that is one frame over one ray: 4 us against 2 us reads 2.
  state.counters["ratio_to_bare"] =
      benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragFrameInAFurnishedRoom);

void BM_SeveralCreationsAtOnce(benchmark::State& state) {
  Scene s;
  const int n = static_cast<int>(state.range(0));
  // The loop passes pointers to these elements to the editor, so the vector must not grow or
  // shrink once filled.
  std::vector<Furniture> items;
  for (int i = 0; i < n; ++i) items.emplace_back("Стул " + std::to_string(i), Size(0.9f, 0.5f, 0.6f));
  // Every model is in the loader's cache, as after a first load.
  for (const Furniture& f : items) {
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    // Without its collider the cached model cannot be hit by physics queries, and the position
    // below keeps it far from the room.
    engine::Object::DestroyImmediate(model->GetComponent<engine::Collider>());
    model->GetTransform().SetPosition({500, 500, 500});
    BundlesLoader::Instance()->DeliverBundle(f.GetUrl(), model);
  }
  for (auto _ : state) {
    for (const Furniture& f : items) s.editor->CreateSimpleOrComplexFurniture(&f, false);
    // The loader hands every model over; every task sizes, selects, records, places and
    // registers its object.
    s.world.Step(0.02f);
    state.PauseTiming();
    // The selection is dropped before the objects are destroyed, so the editor is not left with a
    // selected object that is gone.
    s.editor->OnChangeCurrentSelection(nullptr, false);
    for (RoomObject* ro : s.area->GetSceneObject().GetComponentsInChildren<RoomObject>(true))
      engine::Object::DestroyImmediate(&ro->GetSceneObject());
    // The list would otherwise keep entries from earlier iterations and grow by a batch each time.
    s.editor->furnitures.clear();
    state.ResumeTiming();
  }
  // Bare: the same number of room objects made directly.
  const double bare = bench::BestMs([&] {
    std::vector<RoomObject*> made;
    for (int i = 0; i < n; ++i) made.push_back(s.area->CreateNewRoomObject());
    // Removing the objects within the lambda leaves the area as it was, however often the lambda
    // runs.
    for (RoomObject* ro : made) engine::Object::DestroyImmediate(&ro->GetSceneObject());
  });
  state.counters["bare_ms"] = bare;
  state.counters["ratio_to_bare"] =
      benchmark::Counter(bare, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeveralCreationsAtOnce)->Arg(8)->Arg(32);

}  // namespace
