/*
 * Gives window tests the chain a window goes through to reach a wall. The window asks its room for
 * a floor, TestPlanRoom returns its one TestFloor for whatever position, and the floor picks the
 * closest TestWall. That wall then supplies the position, rotation, thickness and plinth depth,
 * and keeps the window in its list. Walls have to be made with Wall(), which enters them in the
 * floor's list; the list is read at each search, so a wall may be added after the window.
 */
#pragma once
// A plan-like room for the window tests: a room area that answers one floor, whose walls are
// straight test walls (IWallObjectHost) with a length, a thickness and plinths.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/room/IRoomObjectsFloor.h"
#include "scene/room/IWallObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace wall_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// A straight wall along its local +z, centred on its transform.
class TestWall : public engine::Component, public IWallObjectHost {
 public:
  float length = 4, width = 0.1f, plinth = 0;
  std::vector<IWallObject*> objects;
  // Count the calls, including those that change nothing, so a test can tell that a wall was not
  // asked at all.
  int adds = 0, removes = 0;

  // The point is local to the wall, but the tangent is its world rotation. The point lies on the
  // centre line, keeps its height and stays ext.x away from both ends: with length 4 and ext.x
  // 0.5, z is held between -1.5 and 1.5.
  Vector3 GetLocalClosestPointTo(const Vector3& p, engine::Quaternion& tangent, const Vector3& ext) const override {
    tangent = GetTransform().GetRotation();
    return {0, p.y, engine::Mathf::Clamp(p.z, ext.x - length * 0.5f, length * 0.5f - ext.x)};
  }
  float WallWidth() const override { return width; }
  float GetMaxPlinthsDepth() const override { return plinth; }
  engine::Transform* WallTransform() const override { return &GetTransform(); }
  // Returns false for an object that is already listed and does not add it twice.
  bool AddWallObject(IWallObject* wo) override {
    ++adds;
    if (std::find(objects.begin(), objects.end(), wo) != objects.end()) return false;
    objects.push_back(wo);
    return true;
  }
  bool RemoveWallObject(IWallObject* wo) override {
    ++removes;
    return std::erase(objects, wo) > 0;
  }
  BoxArea::WallSegments GetWallDistances(IWallObject* wo, int layerMask) const override {
    (void)wo;
    (void)layerMask;
    // An empty result stands for no distances, so the segments a window reports from it are
    // inactive.
    return {};
  }
};

class TestFloor : public IRoomObjectsFloor {
 public:
  std::set<const RoomObject*> members;
  // Handles and not plain pointers, so a wall destroyed during a test reads as null and is passed
  // over in the search.
  std::vector<engine::Handle<TestWall>> walls;

  // False for null and for an object that is already a member.
  bool AddRoomObject(RoomObject* ro) override { return ro && members.insert(ro).second; }
  bool RemoveRoomObject(RoomObject* ro) override { return members.erase(ro) > 0; }
  bool ContainsRoomObject(const RoomObject* ro) const override { return members.count(ro) > 0; }
  IWallObjectHost* GetClosestWallHost(const Vector3& p) const override {
    TestWall* best = nullptr;
    float bestSqr = 1e30f;
    for (const auto& h : walls)
      if (TestWall* w = h.Get()) {
        // Measured to the centre of the wall and not to its nearest point, so with long walls the
        // choice depends on where their middles are. On a tie the wall added first wins.
        const float d = (w->GetTransform().GetPosition() - p).SqrMagnitude();
        if (d < bestSqr) best = w, bestSqr = d;
      }
    return best;
  }
};

class TestPlanRoom : public RoomArea, public IRoomObjectsFloors {
 public:
  // One floor for the life of the room; Wall() and the windows work on this same object.
  std::shared_ptr<TestFloor> floor = std::make_shared<TestFloor>();
  std::shared_ptr<IRoomObjectsFloor> FindFloorForRoomObject(const Vector3& worldPos) override {
    (void)worldPos;
    return floor;
  }
  int PlanAreaBoundLayer() const override { return 21; }
};

class WallFixture : public ::testing::Test {
 protected:
  WallFixture() {
    manager = SceneObject::Create("Room")->AddComponent<RoomManager>();
    room = SceneObject::Create("Plan")->AddComponent<TestPlanRoom>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
  }

  // A wall at `center` turned `yaw` degrees about the vertical axis.
  TestWall* Wall(const Vector3& center, float yaw = 0) {
    SceneObject* go = SceneObject::Create("WallObject");
    go->GetTransform().SetPositionAndRotation(center, engine::Quaternion::Euler(0, yaw, 0));
    auto* wall = go->AddComponent<TestWall>();
    room->floor->walls.emplace_back(wall);
    return wall;
  }

  // A window of the size (width x, height y, depth z) in the room, bound to the room's floor.
  WindowObject* Window(const Vector3& size) {
    WindowObject* w = room->CreateNewWindowObject(nullptr, 18);
    w->SetScale(size);
    // Without this step the window has no floor, and placing it on the closest wall would leave it
    // where it is.
    w->FindClosestFloor();
    return w;
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomManager* manager = nullptr;
  TestPlanRoom* room = nullptr;
};

}  // namespace wall_test
