/*
 * Checks the commands that move an object until it meets something: sticking along an axis,
 * setting an exact distance, stretching to fit, sticking to a wall and joining the modules of a
 * complex object. They look for obstacles from the object's present position, so the tests build
 * the surroundings first and then give the command. The return value and the new position are
 * checked separately, since an object can move although the answer is false. The camera tests at
 * the end cover the directions that camera-relative commands use.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tests/scene/placement/PlacementFixture.h"

namespace placement_test {
namespace {

using P = RoomObject::ObjectPlacement;

class RoomObjectSnapping : public PlacementTest {
 protected:
  // A floor slab under y = 0 on the bound layer.
  static void FloorSlab() {
    // Centred at -0.1 and 0.2 m thick, so the top is exactly y = 0. Wall() tags what it makes as
    // "wall", hence the new tag on the next line.
    engine::BoxCollider* slab = Wall({5, -0.1f, 5}, {10, 0.2f, 10});
    slab->GetSceneObject().SetTag("floor");
  }

  // The callers drop the returned pointer. The queries under test take no camera argument, so this
  // one has to exist in the world, with its tag, before they run.
  engine::Camera* Camera(const engine::Quaternion& rotation) {
    SceneObject* go = SceneObject::Create("camera");
    go->SetTag("MainCamera");
    go->GetTransform().SetPosition({5, 1.5f, -5});
    go->GetTransform().SetRotation(rotation);
    return go->AddComponent<engine::Camera>();
  }
};

TEST_F(RoomObjectSnapping, StickCommandsMoveToTheObstacleWithAMillimetreGap) {
  Object({1, 1, 1}, {8, 0.5f, 5});
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  EXPECT_TRUE(ro->StickAlignByRight());
  EXPECT_NEAR(ro->WorldBoundMax().x, 7.499f, 1e-3f);
  // Nothing to the left: no move.
  const Vector3 at = ro->WPos();
  // The area's own edge at x = 0 does not count as an obstacle for this command.
  EXPECT_FALSE(ro->StickAlignByLeft());
  ExpectNear(ro->WPos(), at);
}

TEST_F(RoomObjectSnapping, AnUpwardStickWithoutAnObstacleGoesUnderTheCeilingAndAnswersFalse) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  // False means that no obstacle was hit, not that the object stayed: its top still goes to 3 -
  // 0.001.
  EXPECT_FALSE(ro->StickAlignByUp());
  EXPECT_NEAR(ro->WorldBoundMax().y, 2.999f, 1e-3f);
}

// The cases run on one object, and each starts from the gap the last one left, so their order
// matters. The second 0.5 finds the distance already set and answers false. The 0 is raised to
// 0.001 so that the faces never touch.
TEST_F(RoomObjectSnapping, ExactDistancesAreAtLeastAMillimetreAndTheSameDistanceAnswersFalse) {
  Wall({10.1f, 1.5f, 5}, {0.2f, 3, 10});
  RoomObject* ro = Object({1, 1, 1}, {7.5f, 0.5f, 5});  // right face 2 m from the wall
  struct Case {
    float value, expectedGap;
    bool moved;
  } cases[] = {{0.5f, 0.5f, true}, {0.5f, 0.5f, false}, {0, 0.001f, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ro->SetRealtiveSegmentDistance(c.value, Vector3::Right()), c.moved);
    EXPECT_NEAR(10 - ro->WorldBoundMax().x, c.expectedGap, 1e-3f);
  }
  // Along the facial frame: the object turned round has the wall on its left.
  ro->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
  // Facial left now points to world +x. The centre is half the width plus the distance from the
  // wall: 0.5 + 0.25 = 0.75. The centre is read because the turn has swapped the box corners.
  EXPECT_TRUE(ro->SetRealtiveSegmentDistanceLocal(0.25f, Vector3::Left()));
  EXPECT_NEAR(10 - ro->WPos().x, 0.75f, 1e-3f);
}

TEST_F(RoomObjectSnapping, FitByDirectionStretchesBetweenTheAreaBoundsAndCentres) {
  RoomObject* ro = Object({1, 1, 1}, {3, 0.5f, 4});
  EXPECT_FALSE(ro->FitByDirection(Vector3::Zero()));
  // The direction need not have unit length, and the stretch goes both ways along its axis: from x
  // = 3 the box grows to the full 0 to 10, which puts its centre at 5.
  ASSERT_TRUE(ro->FitByDirection({-2, 0, 0}));
  ExpectNear(ro->Size(), {10, 1, 1}, 1e-3f);
  ExpectNear(ro->GetTransform().GetPosition(), {5, 0.5f, 4}, 1e-3f);
  EXPECT_TRUE(ro->GetBoxCollider()->IsEnabled());
  // An obstacle at x = 7 ends the stretch there.
  Object({1, 1, 1}, {7.5f, 0.5f, 4});
  // The obstacle was made inside the box, which spans the whole width by now. Fitting again must
  // therefore shrink it on that side while the other end stays at 0.
  ASSERT_TRUE(ro->FitByDirection({1, 0, 0}));
  EXPECT_NEAR(ro->WorldBoundMax().x, 7, 2e-3f);
  EXPECT_NEAR(ro->WorldBoundsMin().x, 0, 2e-3f);
}

// One call does three things: it replaces the 30 degree yaw by the wall's normal, closes the gap
// to 10 - 0.5 - 0.001 and lowers the centre from 0.8 to 0.501 on the slab.
TEST_F(RoomObjectSnapping, StickingToAWallTurnsTheBackToItAndDropsToTheFloor) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  FloorSlab();
  RoomObject* ro = Object({1, 1, 1}, {5, 0.8f, 5});
  ro->GetTransform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
  EXPECT_TRUE(ro->TryStickToWallByDirection({0, 0, 1}));
  ExpectNear(ro->GetTransform().GetForward(), {0, 0, -1}, 1e-3f);
  EXPECT_NEAR(ro->WPos().y, 0.501f, 1e-3f);
  EXPECT_NEAR(ro->WPos().z, 9.499f, 2e-3f);
}

// There is no wall to find here. The attempt must leave no trace in the position, the yaw, the
// last placement or the stored normal.
TEST_F(RoomObjectSnapping, AFailedWallStickLeavesTheObjectAsItWas) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.8f, 5});
  ro->SetPlacement(static_cast<P>(3));
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 30, 0);
  ro->GetTransform().SetRotation(turned);
  EXPECT_FALSE(ro->TryStickToWallByDirection({0, 0, 1}));
  ExpectNear(ro->GetTransform().GetPosition(), {5, 0.8f, 5});
  ExpectNear(ro->GetTransform().GetForward(), turned * Vector3::Forward());
  EXPECT_EQ(ro->lastPlacement, P::Floor);
  ExpectNear(ro->localNormal, Vector3::Zero());
}

// Modules join with a gap of 0.0001 m instead of the usual millimetre: 3 + 1 + 0.0001 on the
// right. The blocker fills x = 4 to 5, so the new module goes to the left at 1.9999. It is
// respected even though the collision switch was set beforehand, and the switch must be on again
// afterwards.
TEST_F(RoomObjectSnapping, SmartPlacementGoesRightOfTheFirstModuleElseLeftAndRestoresTheSwitch) {
  struct Case {
    bool blockRight;
    float x;
  } cases[] = {{false, 4.0001f}, {true, 1.9999f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockRight);
    auto* complex = Object<ComplexObject>({0.2f, 0.2f, 0.2f}, {9, 2.5f, 1});
    RoomObject* first = Object({1, 1, 1}, {3, 0.5f, 5});
    complex->AttachRoomObject(first, false);
    RoomObject* blocker = c.blockRight ? Object({1, 1, 1}, {4.5f, 0.5f, 5}) : nullptr;
    RoomObject* added = Object({1, 1, 1}, {7, 0.5f, 8});
    complex->AttachRoomObject(added, false);
    added->m_bDisableObjsCollisions = true;
    EXPECT_TRUE(added->SmartAutoPlacement({0, 0, 1}));
    ExpectNear(added->WPos(), {c.x, 0.5f, 5}, 1e-3f);
    EXPECT_TRUE(added->m_bDisableObjsCollisions);
    for (RoomObject* o : {static_cast<RoomObject*>(complex), first, blocker, added})
      if (o) engine::Object::DestroyImmediate(&o->GetSceneObject());
  }
}

TEST_F(RoomObjectSnapping, AWallModuleGoesOntoTheBackPlaneOfAFloorModule) {
  auto* complex = Object<ComplexObject>({0.2f, 0.2f, 0.2f}, {9, 2.5f, 1});
  complex->bindDistanceFromFloor = 1.7f;  // wall modules first snap to a centre at 2 m
  RoomObject* floorModule = Object({1, 1, 1}, {3, 0.5f, 5});
  RoomObject* wallModule = Object({1, 0.6f, 0.3f}, {7, 1.2f, 8});
  wallModule->SetPlacement(P::Wall);
  complex->AttachRoomObject(floorModule, false);
  complex->AttachRoomObject(wallModule, false);
  // The floor module's back is at 5 - 0.5 = 4.5, and half the wall module's depth in front of it
  // is 4.65. The bottom at 1.7 clears the floor module's top at 1, so both can share x = 3.
  EXPECT_TRUE(wallModule->SmartAutoPlacement({0, 0, 1}));
  // Backs in one plane (z = 4.5), the wall module at its binding height.
  ExpectNear(wallModule->WPos(), {3, 2, 4.65f}, 1e-3f);
  EXPECT_NEAR(wallModule->WorldBoundsMin().z, 4.5f, 1e-3f);
}

// Facing -x is a yaw of 270. With wall turning off, the opposite normal, which would give 90, must
// change nothing.
TEST_F(RoomObjectSnapping, ANormalTurnsTheStoredRotationOnlyWhileWallTurningIsOn) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  ro->SetCurrentRotationByNormal({-1, 0, 0});
  EXPECT_NEAR(ro->currentRotation.y, 270, 1e-3f);
  ExpectNear(ro->GetTransform().GetForward(), {-1, 0, 0}, 1e-4f);
  ro->enableWallAutoRotation = false;
  ro->SetCurrentRotationByNormal({1, 0, 0});
  EXPECT_NEAR(ro->currentRotation.y, 270, 1e-3f);
}

// With no other module to stand beside, the wall in the given direction is used instead.
TEST_F(RoomObjectSnapping, TheOnlyPartOfAnyComplexObjectSticksToTheWallInViewDirection) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  FloorSlab();
  auto* complex = Object<ComplexObject>({0.2f, 0.2f, 0.2f}, {9, 2.5f, 1});
  RoomObject* only = Object({1, 1, 1}, {5, 0.5f, 5});
  complex->AttachRoomObject(only, false);
  EXPECT_TRUE(only->SmartAutoPlacement({0, 0, 1}));
  EXPECT_NEAR(only->WPos().z, 9.499f, 2e-3f);
  // Not part of a complex object: no smart placement.
  RoomObject* loose = Object({1, 1, 1}, {2, 0.5f, 2});
  EXPECT_FALSE(loose->SmartAutoPlacement({0, 0, 1}));
}

TEST_F(RoomObjectSnapping, ACameraLookingStraightDownKeepsItsOwnAxes) {
  Camera(engine::Quaternion::Euler(90, 0, 0));
  Vector3 f, u;
  // Looking straight down leaves no horizontal part to use as forward, so the function answers
  // false and still fills both outputs.
  EXPECT_FALSE(RoomObject::GetFixedCameraFwdUpDirection(f, u));
  ExpectNear(f, {0, -1, 0}, 1e-4f);
  ExpectNear(u, {0, 0, 1}, 1e-4f);
  // So "camera up" is the camera's own up, here +z.
  Object({1, 1, 1}, {5, 0.5f, 8});
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  EXPECT_TRUE(ro->StickAlignByCamUp());
  EXPECT_NEAR(ro->WorldBoundMax().z, 7.499f, 1e-3f);
}

TEST_F(RoomObjectSnapping, APitchedCameraGivesItsHorizontalForwardAndWorldUp) {
  Camera(engine::Quaternion::Euler(30, 0, 0));
  Vector3 f, u;
  // The forward is flattened and brought back to unit length: about (0, -0.5, 0.87) becomes (0, 0,
  // 1).
  EXPECT_TRUE(RoomObject::GetFixedCameraFwdUpDirection(f, u));
  ExpectNear(f, {0, 0, 1}, 1e-4f);
  ExpectNear(u, {0, 1, 0}, 1e-4f);
}

}  // namespace
}  // namespace placement_test
