#pragma once
// A plan-like area for the placement tests: a 10 x 3 x 10 m box with one floor spanning it, walls
// on the bound layer tagged "wall", and helpers that make room objects and obstacles.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/RoomObject.h"
#include "tests/support/VectorExpect.h"

namespace placement_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

constexpr int kObjectLayer = BoxObject::kDefaultLayer;
constexpr int kBoundLayer = 21;

class TestFloor : public IRoomObjectsFloor {
 public:
  engine::Handle<engine::Transform> trs;
  engine::Bounds bounds;
  std::set<const RoomObject*> members;

  bool AddRoomObject(RoomObject* ro) override { return ro && members.insert(ro).second; }
  bool RemoveRoomObject(RoomObject* ro) override { return members.erase(ro) > 0; }
  bool ContainsRoomObject(const RoomObject* ro) const override { return members.count(ro) > 0; }
  engine::Transform* FloorTransform() const override { return trs.Get(); }
  float FloorHeight() const override { return bounds.size().y; }
  BoxArea::WallDistances GetWallDistances(const RoomObject& ro) const override {
    return BoxArea::GetInBoundDistances(ro.RoomLocalBounds(), bounds);
  }
};

class TestPlanArea : public BoxArea, public IRoomObjectsFloors {
 public:
  std::shared_ptr<TestFloor> floor = std::make_shared<TestFloor>();
  std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const Vector3& worldPos) override {
    (void)worldPos;
    return floor;
  }
  int PlanAreaBoundLayer() const override { return kBoundLayer; }
};

class PlacementTest : public ::testing::Test {
 protected:
  PlacementTest() {
    RoomObject::s_disableCollisions = false;
    manager = SceneObject::Create("Room")->AddComponent<RoomManager>();
    area = SceneObject::Create("Plan")->AddComponent<TestPlanArea>();
    area->Init(3, 10, 10, nullptr, false, false);
    area->floor->trs = &area->GetTransform();
    area->floor->bounds = area->Bounds();
  }

  // A room object of the size (width x, height y, length z) whose centre is at `center`.
  template <class T = RoomObject>
  T* Object(const Vector3& size, const Vector3& center, BoxArea* in = nullptr) {
    BoxArea* a = in ? in : area;
    T* ro = a->InstantiateNewBoxObject<T>(size.y, size.z, size.x, nullptr);
    a->AddBoxObject(ro);
    ro->SetMainLayer(kObjectLayer);
    ro->GetTransform().SetPosition(center);
    ro->FindClosestFloor();
    return ro;
  }

  // A solid box on the bound layer tagged "wall".
  static engine::BoxCollider* Wall(const Vector3& center, const Vector3& size) {
    SceneObject* go = SceneObject::Create("wall");
    go->SetLayer(kBoundLayer);
    go->SetTag("wall");
    go->GetTransform().SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  // The walls at x = 10 and z = 10 (their inner faces), 0.2 m thick.
  void CornerWalls() {
    Wall({10.1f, 1.5f, 5}, {0.2f, 3, 10});
    Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  }

  engine::World world;
  RoomManager* manager = nullptr;  // its binding settings are the ones placement reads
  TestPlanArea* area = nullptr;
};

}  // namespace placement_test
