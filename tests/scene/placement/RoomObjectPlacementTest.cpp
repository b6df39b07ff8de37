/*
 * Drives room objects through floor, wall, ceiling and on-top-of-object placement and checks where
 * they end up and how they are turned. A placement call takes a surface point and its normal; the
 * object then rests on that surface with a 1 mm gap, after which nearby walls, bounds and
 * neighbours may shift or turn it. Expected positions therefore read as surface plus or minus half
 * the size and 0.001. Loops destroy their object at the end of a pass, so that it is no obstacle
 * for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "scene/room/FacialDirection.h"
#include "tests/scene/placement/PlacementFixture.h"

namespace placement_test {
namespace {

using P = RoomObject::ObjectPlacement;
using RoomObjectPlacement = PlacementTest;

// The yaw is first rounded to a whole degree, halves to even, and that number decides whether a
// multiple of 45 is within 5 degrees. 39.6 becomes 40, which is 5 away, and snaps; 39.4 becomes 39
// and stays. 50.5 becomes 50 and snaps, where rounding up to 51 would not. 44.6 rounds to exactly
// 45, and a yaw already on a multiple after rounding is returned unrounded.
TEST(StickedRotation, SnapsTheYawToFortyFiveWithinFiveDegreesRoundingHalvesToEven) {
  engine::World world;
  RoomObject* ro = SceneObject::Create("ro")->AddComponent<RoomObject>();
  struct Case {
    float yaw, expected;
  } cases[] = {
      {43, 45},      {39.6f, 45},   {39.4f, 39.4f}, {44.6f, 44.6f}, {50.5f, 45},  {49.5f, 45},
      {51.5f, 51.5f}, {40.5f, 45},  {0, 0},         {90, 90},       {316, 315},   {-43, -45},
      {22.5f, 22.5f}, {134.2f, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    ro->currentRotation = Vector3(10, c.yaw, 20);
    const Vector3 r = ro->StickedRotation();
    EXPECT_FLOAT_EQ(r.y, c.expected);
    EXPECT_FLOAT_EQ(r.x, 10);
    EXPECT_FLOAT_EQ(r.z, 20);
  }
}

// The centre height is half the size plus the gap: 0.5 + 0.001 = 0.501. The stored yaw of 43 is
// within 5 degrees of 45, so the transform gets 45.
TEST_F(RoomObjectPlacement, FloorPlacementRestsOnTheFloorWithAGapAndTheSnappedRotation) {
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  ro->currentRotation = Vector3(0, 43, 0);
  ro->PlaceToFloor({3, 0, 4}, Vector3::Up());
  EXPECT_EQ(ro->lastPlacement, P::Floor);
  ExpectNear(ro->WPos(), {3, 0.501f, 4});
  EXPECT_NEAR(ro->GetTransform().GetLocalEulerAngles().y, 45, 1e-3f);
  EXPECT_TRUE(area->floor->ContainsRoomObject(ro));
}

// At x = 5.3 the centre lies inside the neighbour, which spans 4.5 to 5.5. Such a placement is
// dropped as a whole and the object keeps its old position, height included.
TEST_F(RoomObjectPlacement, APenetratingFloorPlacementIsRefusedUnlessCollisionsAreOff) {
  Object({1, 1, 1}, {5, 0.5f, 5});
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  ro->PlaceToFloor({5.3f, 0, 5}, Vector3::Up());
  ExpectNear(ro->WPos(), {1, 0.5f, 1});

  // With the switch on this one object, the same point is accepted although the boxes overlap.
  ro->m_bDisableObjsCollisions = true;
  ro->PlaceToFloor({5.3f, 0, 5}, Vector3::Up());
  ExpectNear(ro->WPos(), {5.3f, 0.501f, 5});
}

TEST_F(RoomObjectPlacement, AFloorPlacementOverlappingANeighbourIsPushedOutSideways) {
  Object({1, 1, 1}, {5, 0.5f, 5});
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  ro->PlaceToFloor({5.8f, 0, 5}, Vector3::Up());  // 0.2 m into the neighbour, centre outside it
  // The left face would be at 5.8 - 0.5 = 5.3, inside the neighbour that ends at 5.5. The object
  // slides along x until the gap is 1 mm, and the height from the floor is untouched.
  EXPECT_NEAR(ro->WorldBoundsMin().x, 5.501f, 2e-3f);
  EXPECT_NEAR(ro->WPos().y, 0.501f, 1e-4f);
}

// The hit point floats 0.1 m above the box top at y = 1. With an ordinary hit the object drops
// onto the box, so its bottom is at 1.001. With a renderer hit the point itself counts as the
// surface, giving 1.1 + 0.001.
TEST_F(RoomObjectPlacement, OnAMeshHitTheStickToOtherObjectsSkipsTheVerticalReach) {
  Object({1, 1, 1}, {5, 0.5f, 5});
  struct Case {
    bool rendererHit;
    float bottom;
  } cases[] = {{false, 1.001f}, {true, 1.101f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rendererHit);
    RoomObject* ro = Object({0.5f, 0.5f, 0.5f}, {1, 0.25f, 1});
    ro->SetPlacement(static_cast<P>(5));
    // A point 0.1 above the box top: the vertical stick pulls it down unless the hit is a mesh's.
    ro->PlaceToOtherObjects({5, 1.1f, 5}, Vector3::Up(), c.rendererHit);
    EXPECT_NEAR(ro->WorldBoundsMin().y, c.bottom, 2e-3f);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// For a box with a size the offset adds half the size and the gap along the normal. A zero-size
// box must get the point back unchanged, without even the millimetre.
TEST_F(RoomObjectPlacement, AZeroSizeBoxRestsOnThePointWithoutAGap) {
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  ro->GetBoxCollider()->SetSize(Vector3::Zero());
  ExpectNear(ro->ObjectBoundSizeOffset({2, 0, 2}, Vector3::Up()), {2, 0, 2});
}

TEST_F(RoomObjectPlacement, FloorPlacementSticksToTheFloorBoundsWithinTwentyCentimetres) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  ro->PlaceToFloor({0.65f, 0, 5}, Vector3::Up());  // left face 0.15 from the bound
  EXPECT_NEAR(ro->WorldBoundsMin().x, 0.001f, 1e-4f);
  ro->PlaceToFloor({0.75f, 0, 5}, Vector3::Up());  // 0.25 away: stays
  EXPECT_NEAR(ro->WorldBoundsMin().x, 0.25f, 1e-4f);
}

// Placed at z = 9.8 the box would reach 10.3, which is 0.3 m into the wall. It must come back to
// 9.999 and face away from the wall, with the wall's normal kept as the priority normal.
TEST_F(RoomObjectPlacement, AnObjectPushedAgainstAWallTurnsItsBackToIt) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  ro->PlaceToFloor({5, 0, 9.8f}, Vector3::Up());
  ExpectNear(ro->GetTransform().GetForward(), {0, 0, -1}, 1e-3f);
  ExpectNear(ro->priorityNormal, {0, 0, -1}, 1e-3f);
  // Turned round: the world corners of the local min and max swap.
  EXPECT_NEAR(std::max(ro->WorldBoundsMin().z, ro->WorldBoundMax().z), 9.999f, 2e-3f);
}

// It is the model's front that must look away from the wall, not the transform's +z. With the
// front on local +x this takes a yaw of 90 degrees, which leaves the transform's own forward along
// +x.
TEST_F(RoomObjectPlacement, AModelFacingSidewaysTurnsItsFacialBackToTheWall) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  SceneObject* model = SceneObject::Create("model");
  model->AddComponent<FacialDirection>()->rotationOffset = Vector3(0, 90, 0);  // its front is +x
  ro->AttachSkinGO(model);
  // Attaching the model is what fills `facialDir`. Without it the object would turn by its own
  // axes and the check below would test something else.
  ASSERT_TRUE(ro->facialDir.Exists());
  ro->PlaceToFloor({5, 0, 9.8f}, Vector3::Up());
  ExpectNear(ro->GetWorldForwardByFacialDirection(), {0, 0, -1}, 1e-3f);
  EXPECT_NEAR(std::max(ro->WorldBoundsMin().z, ro->WorldBoundMax().z), 9.999f, 2e-3f);
}

TEST_F(RoomObjectPlacement, WallAutoRotationOffKeepsTheRotation) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
  // Setting the yaw by hand ends automatic wall turning, even when the value is the 0 it already
  // had.
  ro->SetRotationY(0);
  ASSERT_FALSE(ro->enableWallAutoRotation);
  ro->PlaceToFloor({5, 0, 9.8f}, Vector3::Up());
  ExpectNear(ro->GetTransform().GetForward(), {0, 0, 1}, 1e-3f);
}

// At 9.4 the box ends at 9.9 on both axes, 0.1 m short of each wall, so both walls pull it in and
// compete for its rotation. Without corner fitting the higher score wins, which is the wall at x.
// Either way the centre ends at 10 - 0.5 - 0.001 = 9.499 on both axes.
TEST_F(RoomObjectPlacement, InACornerTheObjectTurnsByThePriorityOrFitsIntoTheCorner) {
  CornerWalls();
  struct Case {
    bool fit;
    Vector3 forward;
  } cases[] = {
      // Ranked by the facial forward: the wall at x (normal -x) scores 0, the one at z scores -1.
      {false, {-1, 0, 0}},
      // The first wall (the forward cast's) whose right-hand axis meets the other wall's normal.
      {true, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fit);
    RoomObject* ro = Object({1, 1, 1}, {1, 0.5f, 1});
    ro->SetFitIntoCorner(c.fit);
    ro->PlaceToFloor({9.4f, 0, 9.4f}, Vector3::Up());
    ExpectNear(ro->GetTransform().GetForward(), c.forward, 1e-3f);
    // Min plus max is twice the centre, whichever way the object has turned and swapped its
    // corners.
    EXPECT_NEAR(ro->WorldBoundsMin().x + ro->WorldBoundMax().x, 2 * 9.499f, 4e-3f);
    EXPECT_NEAR(ro->WorldBoundsMin().z + ro->WorldBoundMax().z, 2 * 9.499f, 4e-3f);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// The neighbour ends at x = 5.5, so the new object's left face at 5.55 is 0.05 m away. With
// binding on it closes up to 5.5 + 0.001 + 0.5 = 6.001 and takes the neighbour's height of 1.5.
// With binding off the hit point is kept. The depth does not depend on the switch: 10 - 0.25 -
// 0.001 = 9.749.
TEST_F(RoomObjectPlacement, WallPlacementAlignsWithANeighbourOnlyWhileBindingIsOn) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  RoomObject* neighbour = Object({1, 1, 0.5f}, {5, 1.5f, 9.749f});
  neighbour->SetPlacement(P::Wall);
  struct Case {
    bool enabled;
    float x, y;
  } cases[] = {{true, 6.001f, 1.5f}, {false, 6.05f, 1.55f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enabled);
    manager->objectsBindingSettings.enabled = c.enabled;
    RoomObject* ro = Object({1, 1, 0.5f}, {2, 1.5f, 2});
    ro->SetPlacement(P::Wall);
    ro->PlaceToWall({6.05f, 1.55f, 10}, {0, 0, -1}, nullptr);
    EXPECT_EQ(ro->lastPlacement, P::Wall);
    ExpectNear(ro->GetTransform().GetForward(), {0, 0, -1}, 1e-3f);
    EXPECT_NEAR(ro->WPos().x, c.x, 2e-3f);
    EXPECT_NEAR(ro->WPos().y, c.y, 2e-3f);
    EXPECT_NEAR(ro->WPos().z, 9.749f, 2e-3f);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// The neighbour is 3 m away edge to edge, too far for closing up, yet its height of 1.6 is still
// taken over. That needs both binding switched on and the same model: a sphere, or disabled
// binding, leaves the hit height of 1.5. The two cubes come from separate Create calls, so sharing
// one model object is not required.
TEST_F(RoomObjectPlacement, WallPlacementTakesTheHeightOfAFarNeighbourWithTheSameModel) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  RoomObject* neighbour = Object({1, 1, 0.5f}, {2, 1.6f, 9.749f});
  neighbour->AttachSkinGO(engine::Primitive::Create(engine::PrimitiveType::Cube));
  struct Case {
    bool enabled, sameModel;
    float y;
  } cases[] = {{true, true, 1.6f}, {false, true, 1.5f}, {true, false, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enabled * 10 + c.sameModel);
    manager->objectsBindingSettings.enabled = c.enabled;
    RoomObject* ro = Object({1, 1, 0.5f}, {6, 1.5f, 5});
    ro->AttachSkinGO(engine::Primitive::Create(c.sameModel ? engine::PrimitiveType::Cube : engine::PrimitiveType::Sphere));
    ro->SetPlacement(P::Wall);
    ro->PlaceToWall({6, 1.5f, 10}, {0, 0, -1}, nullptr);
    EXPECT_NEAR(ro->GetTransform().GetPosition().y, c.y, 1e-3f);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// The binding distance is measured to the bottom of the part, so a 0.6 m high object has its
// centre at 0.9 + 0.3 = 1.2. Hits 0.05 m above or below snap there, while 1.35 is 0.15 m off and
// stays.
TEST_F(RoomObjectPlacement, AWallPartOfAComplexObjectSnapsToItsBindingHeight) {
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  auto* complex = Object<ComplexObject>({0.5f, 0.5f, 0.5f}, {0.5f, 0.25f, 0.5f});
  complex->bindDistanceFromFloor = 0.9f;
  struct Case {
    float hitY, expected;
  } cases[] = {{1.25f, 1.2f}, {1.15f, 1.2f}, {1.35f, 1.35f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitY);
    RoomObject* ro = Object({1, 0.6f, 0.5f}, {5, 1.5f, 5});
    complex->AttachRoomObject(ro, false);
    ro->SetPlacement(P::Wall);
    ro->PlaceToWall({5, c.hitY, 10}, {0, 0, -1}, nullptr);
    EXPECT_NEAR(ro->WPos().y, c.expected, 1e-3f);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

TEST_F(RoomObjectPlacement, OtherObjectsAndCeilingPlacementRestOnTheirSurfaces) {
  Object({1, 1, 1}, {5, 0.5f, 5});
  RoomObject* ro = Object({0.5f, 0.5f, 0.5f}, {1, 0.25f, 1});
  // The stored rotation and the transform are set to the same yaw, because assigning the field
  // does not turn the object.
  ro->currentRotation = Vector3(0, 90, 0);
  ro->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  ro->PlaceToOtherObjects({5, 1, 5}, Vector3::Up(), false);
  EXPECT_EQ(ro->lastPlacement, P::OtherObjects);
  ExpectNear(ro->WPos(), {5, 1.251f, 5}, 2e-3f);
  ExpectNear(ro->GetTransform().GetForward(), {1, 0, 0}, 1e-3f);

  // Under the ceiling the offset points downwards: 3 - 0.25 - 0.001 = 2.749.
  ro->PlaceToRoof({2, 3, 2}, Vector3::Down());
  EXPECT_EQ(ro->lastPlacement, P::Roof);
  EXPECT_TRUE(ro->IsObjectOnRoof());
  ExpectNear(ro->WPos(), {2, 2.749f, 2}, 2e-3f);
}

// The step goes to the roll only if the object is a wall object, was last placed on a wall and
// does not fit into corners. When one of these conditions fails, the yaw takes it.
TEST_F(RoomObjectPlacement, StepRotationTurnsAboutTheAxisThePlacementAllows) {
  struct Case {
    P placement, last;
    bool fit;
    Vector3 expected;
  } cases[] = {
      {P::Floor, P::Floor, false, {0, 15, 0}},
      {P::Wall, P::Wall, false, {0, 0, 15}},
      {P::Wall, P::Wall, true, {0, 15, 0}},
      {P::Wall, P::Floor, false, {0, 15, 0}},
      {static_cast<P>(3), P::Wall, false, {0, 15, 0}},
  };
  for (const Case& c : cases) {
    // The two Wall/Wall cases share one trace number; they differ in `fit`.
    SCOPED_TRACE(static_cast<int>(c.placement) * 10 + static_cast<int>(c.last));
    RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
    ro->SetPlacement(c.placement);
    ro->lastPlacement = c.last;
    ro->SetFitIntoCorner(c.fit);
    ro->SetStepRotation(15);
    ExpectNear(ro->currentRotation, c.expected);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// Angles are stored in the range of one turn: -30 becomes 330, 725 becomes 5 and 370 becomes 10.
// Pitch and roll leave automatic wall turning on, because it is the yaw that a wall would
// overwrite.
TEST_F(RoomObjectPlacement, RotationSettersWrapAndOnlyTheYawEndsWallTurning) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  ro->SetRotationX(-30);
  ro->SetRotationZ(725);
  EXPECT_TRUE(ro->enableWallAutoRotation);
  ro->SetRotationY(370);
  EXPECT_FALSE(ro->enableWallAutoRotation);
  ExpectNear(ro->currentRotation, {330, 10, 5});
  // The setters store; SetRotation turns the transform.
  ExpectNear(ro->GetTransform().GetForward(), {0, 0, 1});
  ro->UpdateRotation({0, 90, 0});
  ExpectNear(ro->GetTransform().GetForward(), {1, 0, 0}, 1e-4f);
}

}  // namespace
}  // namespace placement_test
