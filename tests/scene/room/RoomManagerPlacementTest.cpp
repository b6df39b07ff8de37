#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "scene/room/IWallRaycastHitFix.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using P = RoomObject::ObjectPlacement;
using testing_support::ExpectNear;

// A wall side that moves hits from behind to its room side, 1 m nearer the room.
class FlippingWallSide : public engine::Component, public IWallRaycastHitFix {
 public:
  mutable int asked = 0;
  bool FixWallRaycastHit(engine::RaycastHit& hit) const override {
    ++asked;
    if (Vector3::Dot(hit.normal, Vector3(0, 0, -1)) > 0) return false;
    hit.normal = Vector3(0, 0, -1);
    hit.point = hit.point - Vector3(0, 0, 1);
    return true;
  }
};

class RoomManagerPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LayerMask::SetLayerName(20, "BoxObject");
    engine::LayerMask::SetLayerName(21, "AreaBound");
    engine::LayerMask::SetLayerName(22, "ConstructingObject");
    manager = SceneObject::Create("Room")->AddComponent<RoomManager>();
    manager->GetTransform().SetPosition(Vector3(10, 0, 0));
    Transform* t = &manager->GetTransform();
    // A floor slab under y = 0 and a wall at z = 5, both on the bounds layer.
    SceneObject* floor = BoxAreaManager::CreateBoxPrimitive("floor", 21, t, true);
    floor->GetTransform().SetLocalPosition(Vector3(0, -0.5f, 0));
    floor->GetTransform().SetLocalScale(Vector3(20, 1, 20));
    SceneObject* wall = BoxAreaManager::CreateBoxPrimitive("wall", 21, t, true);
    wall->GetTransform().SetLocalPosition(Vector3(0, 1.5f, 5.5f));
    wall->GetTransform().SetLocalScale(Vector3(20, 3, 1));
    wallGO = wall;
    room = SceneObject::Create("Area")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, t, false, 0.15f);
  }
  void TearDown() override {
    engine::LayerMask::SetLayerName(20, "");
    engine::LayerMask::SetLayerName(21, "");
    engine::LayerMask::SetLayerName(22, "");
  }
  using Transform = engine::Transform;

  engine::World world;
  RoomManager* manager = nullptr;
  RoomArea* room = nullptr;
  SceneObject* wallGO = nullptr;
};

TEST_F(RoomManagerPlacement, SizesAreClampedIntoTheRestrictions) {
  struct Case {
    float value;
    float height, width, length;
  } cases[] = {{1, 2, 1, 1}, {3, 3, 3, 3}, {80, 5, 50, 50}, {0.5f, 2, 1, 1}};
  for (const Case& c : cases) {
    manager->ChangeHeight(c.value);
    manager->ChangeWidth(c.value);
    manager->ChangeLenght(c.value);
    EXPECT_FLOAT_EQ(manager->height, c.height) << c.value;
    EXPECT_FLOAT_EQ(manager->width, c.width) << c.value;
    EXPECT_FLOAT_EQ(manager->length, c.length) << c.value;
  }
}

TEST_F(RoomManagerPlacement, TheNearestAllowedSurfaceIsHitInRoomSpace) {
  RoomManager::PlacementHit hit;
  // Straight down onto the floor.
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(11, 5, 1), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.placement, P::Floor);
  ExpectNear(hit.point, Vector3(1, 0, 1), 1e-3f);
  ExpectNear(hit.normal, Vector3(0, 1, 0), 1e-3f);
  EXPECT_FALSE(hit.isRendererHit);

  // Down and forward: the floor comes first, so a wall-only mask finds nothing.
  const Vector3 slanted = Vector3(0, -1, 1);
  EXPECT_FALSE(manager->PlacementRaycast(Vector3(10, 1, 3), slanted, hit, static_cast<int>(P::Wall)));
  EXPECT_EQ(hit.placement, P::Floor);
  ExpectNear(hit.point, Vector3(0, 0, 0));
  ExpectNear(hit.normal, Vector3(0, 1, 0));

  // Level towards the wall.
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(10, 1, 0), Vector3(0, 0, 1), hit, static_cast<int>(P::Wall)));
  EXPECT_EQ(hit.placement, P::Wall);
  EXPECT_NEAR(hit.point.z, 5, 1e-3f);
}

TEST_F(RoomManagerPlacement, AWallSideCorrectsAHitFromBehindBeforeItIsAnswered) {
  auto* side = wallGO->AddComponent<FlippingWallSide>();
  RoomManager::PlacementHit hit;
  // From behind the wall (outside the room), looking back into it.
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(10, 1, 9), Vector3(0, 0, -1), hit, static_cast<int>(P::Wall)));
  EXPECT_EQ(side->asked, 1);
  EXPECT_EQ(hit.placement, P::Wall);
  ExpectNear(hit.normal, Vector3(0, 0, -1), 1e-3f);
  EXPECT_NEAR(hit.point.z, 5, 1e-3f);  // the far face at z = 6, moved 1 m to the room side
  EXPECT_EQ(hit.collider.Get(), wallGO->GetComponent<engine::Collider>());
  // A hit from the room side stays as it is.
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(10, 1, 0), Vector3(0, 0, 1), hit, static_cast<int>(P::Wall)));
  EXPECT_EQ(side->asked, 2);
  EXPECT_NEAR(hit.point.z, 5, 1e-3f);
  // Floor hits never ask the wall side.
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(11, 5, 1), Vector3(0, -1, 0), hit));
  EXPECT_EQ(side->asked, 2);
}

TEST_F(RoomManagerPlacement, PlacedObjectsWinOnlyWithTheirBit) {
  RoomObject* box = room->CreateNewRoomObject(1, 1, 1, nullptr, P::Floor, manager->ObjectsLayer());
  box->GetTransform().SetPosition(Vector3(10, 0.5f, 2));
  RoomManager::PlacementHit hit;
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(10, 0.5f, 0), Vector3(0, 0, 1), hit));
  EXPECT_EQ(hit.placement, P::OtherObjects);
  EXPECT_EQ(hit.collider.Get(), static_cast<engine::Collider*>(box->GetBoxCollider()));
  EXPECT_FALSE(hit.isRendererHit);  // a box without a model: only the box is hit
  ASSERT_TRUE(manager->PlacementRaycast(Vector3(10, 0.5f, 0), Vector3(0, 0, 1), hit, static_cast<int>(P::Wall)));
  EXPECT_EQ(hit.placement, P::Wall);

  RoomManager::SetDisableCollisions(true);
  box->placement = static_cast<P>(5);
  EXPECT_EQ(box->Placement(), P::Floor);
  RoomManager::SetDisableCollisions(false);
}

}  // namespace
