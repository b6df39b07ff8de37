// Containers of room objects: fitting a 300-member kitchen's box and carrying its members through a
// turn, against the bare loops over the members' boxes and transforms; the objects inside a screen
// frame among 1,000 room objects, against bare plane tests of their boxes.
#include <array>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchTiming.h"
#include "engine/core/Log.h"
#include "engine/math/Plane.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

constexpr int kMembers = 300;
constexpr int kFrameObjects = 1000;

// The world is a member, so it is already alive when the constructor's body creates scene objects.
// The raw pointers own nothing and are good for as long as the fixture lives.
struct KitchenFixture {
  engine::World world;
  RoomArea* room = nullptr;
  ComplexObject* kitchen = nullptr;

  KitchenFixture() {
    engine::Log::SetStderr(false);
    room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 30, 30, nullptr, false, 0.15f);
    kitchen = room->CreateNewComplexObject(20);
    for (int i = 0; i < kMembers; ++i) {
      RoomObject* ro = room->CreateNewRoomObject(0.8f, 0.6f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      // Members fill 30 columns, then 3 levels, then the next row in depth, by whole-number
      // division. Member 95 has column 5, level 0 and row 1, so it stands at x 3.55, y 0.4, z 1.7.
      // The last row holds 30 members on one level.
      ro->GetTransform().SetPosition({0.5f + float(i % 30) * 0.61f, 0.4f + float(i / 30 % 3) * 0.81f, 1 + float(i / 90) * 0.7f});
      // The member is attached once it stands in its place.
      kitchen->AttachRoomObject(ro, false);
    }
    world.Step(0.02f);
  }
};

// One bounds fit and one turn that carries every member.
void BM_KitchenOf300UpdateBoundsAndPlaceAllObjects(benchmark::State& state) {
  KitchenFixture f;
  const std::vector<RoomObject*> members = f.kitchen->AllObjects();
  engine::Transform& space = f.kitchen->GetTransform();
  // Bare: the members' boxes in the kitchen's frame, then one pose read and write per member.
  const double bareMs = bench::BestMs([&] {
    // The box starts from the first member rather than from an empty box at the origin, which
    // would stretch the result. This needs at least one member; taking the first in again below
    // changes nothing.
    engine::Bounds b = members.front()->GetBoundsLocalToTransform(&space);
    for (RoomObject* ro : members) b.Encapsulate(ro->GetBoundsLocalToTransform(&space));
    for (RoomObject* ro : members) {
      engine::Transform& t = ro->GetTransform();
      // Writing back the pose just read costs a read and a write but leaves the layout as it was
      // for the measured part.
      t.SetPositionAndRotation(t.GetPosition(), t.GetRotation());
    }
    benchmark::DoNotOptimize(b);
  });
  double best = 1e300;
  float yaw = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.kitchen->UpdateBounds();
    // The yaw grows by 1 each iteration, so each pass sets a new rotation instead of repeating the
    // last one. The turn is done in the callback, which lets PlaceAllObjects carry the members
    // along with it.
    f.kitchen->PlaceAllObjects([&] { f.kitchen->GetTransform().SetRotation(engine::Quaternion::Euler(0, yaw += 1, 0)); });
    // The fastest iteration is kept, and the starting 1e300 loses to the first sample. The library
    // reports a mean, which is why the time is also taken by hand.
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["ratio_to_bare_member_loops"] = best / bareMs;
}
BENCHMARK(BM_KitchenOf300UpdateBoundsAndPlaceAllObjects)->Unit(benchmark::kMicrosecond);

struct FrameFixture {
  engine::World world;
  RoomArea* room = nullptr;
  std::vector<engine::Vector2> frame;

  FrameFixture() {
    engine::Log::SetStderr(false);
    room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 40, 40, nullptr, false, 0.15f);
    for (int i = 0; i < kFrameObjects; ++i) {
      RoomObject* ro = room->CreateNewRoomObject(0.8f, 0.6f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      // The objects form 40 columns 1 apart and 25 rows 1.5 apart, so the last one stands at x
      // 39.5, z 36.5.
      ro->GetTransform().SetPosition({0.5f + float(i % 40) * 1.0f, 0.4f, 0.5f + float(i / 40) * 1.5f});
    }
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform().SetPosition({20, 25, 18});
    // The camera hangs near the middle of the grid and is turned 90 degrees about x to look
    // straight down on it.
    cam->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    world.Step(0.02f);
    const engine::Camera* c = engine::Camera::GetMain();
    // Without a main camera the frame falls back to a screen of 800 by 600.
    const float w = c ? float(c->GetPixelWidth()) : 800, h = c ? float(c->GetPixelHeight()) : 600;
    // The corners go round the middle half of the screen in order. At 800 by 600 they are (200,
    // 150), (200, 450), (600, 450) and (600, 150).
    frame = {{w * 0.25f, h * 0.25f}, {w * 0.25f, h * 0.75f}, {w * 0.75f, h * 0.75f}, {w * 0.75f, h * 0.25f}};
  }
};

void BM_GetInFrameObjectsOf1000(benchmark::State& state) {
  FrameFixture f;
  const std::vector<RoomObject*> objects = f.room->RoomObjects();
  std::vector<engine::Bounds> boxes;
  for (RoomObject* ro : objects) boxes.push_back(ro->GetBoxCollider()->GetBounds());
  // Each plane is a normal and a point on it, and the normals face inward. Together they bound x
  // and z from 10 to 30 and y from -975 to 25. The box is fixed and not worked out from the
  // camera, so its count need not equal the "found" counter.
  const std::array<engine::Plane, 6> planes = {
      engine::Plane(Vector3(1, 0, 0), Vector3(10, 0, 0)),  engine::Plane(Vector3(-1, 0, 0), Vector3(30, 0, 0)),
      engine::Plane(Vector3(0, 0, 1), Vector3(0, 0, 10)),  engine::Plane(Vector3(0, 0, -1), Vector3(0, 0, 30)),
      engine::Plane(Vector3(0, -1, 0), Vector3(0, 25, 0)), engine::Plane(Vector3(0, 1, 0), Vector3(0, -975, 0))};
  // Bare: the plane test of every box, with the boxes already at hand.
  const double bareMs = bench::BestMs([&] {
    int inside = 0;
    for (const engine::Bounds& b : boxes) inside += engine::GeometryUtility::TestPlanesAABB(planes, b) ? 1 : 0;
    benchmark::DoNotOptimize(inside);
  });
  double best = 1e300;
  std::size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The count is overwritten in each iteration, so the counter shows the last one.
    found = f.room->GetInFrameObjects(f.frame).size();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["found"] = static_cast<double>(found);
  state.counters["ratio_to_bare_plane_tests"] = best / bareMs;
}
BENCHMARK(BM_GetInFrameObjectsOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace
