// The split editor's placement and turns: the placement mask, the rules by the object's flags,
// moves under the pointer, the rotation button's steps and the bounds drawn after rendering.
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "tests/editor/split/SplitFixture.h"

namespace split_test {
namespace {

using P = RoomObject::ObjectPlacement;

class SplitPlacementTest : public SplitTest {
 protected:
  SplitPlacementTest() {
    box = Box("box", {0, 0.5f, 0}, 1);
    placer->ChangeCurrentSelection(box);
  }
  RoomObject* box = nullptr;
};

TEST_F(SplitPlacementTest, ThePlacementMaskIsTheObjectsFlagsWhenItMayStandOnObjectsElse11) {
  struct Case {
    int flags, mask;
  };
  for (const Case c : {Case{1, 11}, Case{2, 11}, Case{3, 11}, Case{5, 5}, Case{7, 7}, Case{15, 15}, Case{8, 11}}) {
    box->SetPlacement(static_cast<P>(c.flags));
    EXPECT_EQ(RoomObjectsPlacer::PlacementMask(*box), c.mask) << c.flags;
  }
}

TEST_F(SplitPlacementTest, AButtonReportTurnsByCeilOfItsSizeInStepsOf4Point5EveryCall) {
  struct Case {
    float report, turn;
  };
  for (const Case c : {Case{3, 13.5f}, Case{2.01f, 13.5f}, Case{0.2f, 4.5f}, Case{-1, -4.5f}, Case{-2.5f, -13.5f}}) {
    box->SetCurrentRotation(90);
    box->SetRotation();
    placer->RotateRoomObject(c.report);
    EXPECT_NEAR(box->CurrentRotation(), 90 + c.turn, 1e-3f) << c.report;
    placer->RotateRoomObject(c.report);
    EXPECT_NEAR(box->CurrentRotation(), 90 + 2 * c.turn, 1e-3f) << c.report;
  }
  box->SetCurrentRotation(90);
  placer->RotateRoomObject(0);
  EXPECT_NEAR(box->CurrentRotation(), 90, 1e-4f);
}

TEST_F(SplitPlacementTest, AButtonTurnIsOneRotateCommandAndAFixedStepNone) {
  placer->StartRotateRoomObject();
  placer->RotateRoomObject(10);
  placer->RotateRoomObject(10);
  placer->EndRotateRoomObject();
  ASSERT_EQ(stack.Count("rotate"), 1);
  EXPECT_NEAR(stack.commands[0]->start.y, 0, 1e-4f);
  EXPECT_NEAR(stack.commands[0]->goal.y, 90, 1e-3f);
  placer->FixedRotateRoomObject(45);
  EXPECT_NEAR(box->CurrentRotation(), 135, 1e-3f);
  EXPECT_EQ(stack.commands.size(), 1u);
}

TEST_F(SplitPlacementTest, AFloorObjectOverAWallSlidesAtFloorHeightTurnedByTheWall) {
  box->SetPlacement(P::Floor);
  const Vector3 normal{0, 0, -1};
  RoomObjectsPlacer::PlaceRO(box, {1, 1.5f, 3}, normal, nullptr, P::Wall);
  EXPECT_NEAR(box->GetTransform().GetPosition().y, 0.001f, 0.01f);
  const Vector3 facing = box->GetTransform().GetForward();
  EXPECT_NEAR(facing.z, -1, 1e-3f);
}

TEST_F(SplitPlacementTest, AWallOnlyObjectOverTheFloorKeepsItsHeight) {
  box->SetPlacement(P::Wall);
  box->GetTransform().SetPosition({0, 1.7f, 0});
  RoomObjectsPlacer::PlaceRO(box, {1, 0, 1}, {0, 1, 0}, nullptr, P::Floor);
  EXPECT_NEAR(box->GetTransform().GetPosition().y, 1.7f, 0.01f);
}

TEST_F(SplitPlacementTest, ATargetOutsideTheFlagsLeavesTheObject) {
  box->SetPlacement(static_cast<P>(3));
  const Vector3 before = box->GetTransform().GetPosition();
  RoomObjectsPlacer::PlaceRO(box, {2, 3, 2}, {0, -1, 0}, nullptr, P::Roof);
  EXPECT_NEAR((box->GetTransform().GetPosition() - before).Magnitude(), 0, 1e-5f);
}

TEST_F(SplitPlacementTest, MovesUnderThePointerTellRefusalFromNoSurface) {
  EXPECT_TRUE(placer->MoveCurrentRoomObject({500, 300, 0}, false));
  EXPECT_FALSE(placer->MoveCurrentRoomObject({500, 300, 0}, true));  // bare floor with the floor check
  floorSlab->SetActive(false);
  wall->SetActive(false);
  ceiling->SetActive(false);
  const Vector3 before = box->GetTransform().GetPosition();
  EXPECT_TRUE(placer->MoveCurrentRoomObject({500, 300, 0}, false));  // nothing hit: the object stays
  EXPECT_NEAR((box->GetTransform().GetPosition() - before).Magnitude(), 0, 1e-5f);
  placer->ChangeCurrentSelection(nullptr);
  EXPECT_FALSE(placer->MoveCurrentRoomObject({500, 300, 0}, false));
}

TEST_F(SplitPlacementTest, SnapsRecordNoCommand) {
  placer->StickAlignByLeft();
  placer->StickAlignByRight();
  EXPECT_TRUE(stack.commands.empty());
}

TEST_F(SplitPlacementTest, BoundsAreDrawnForCamerasSeeingLayer5InBlueOrRedOnOverlap) {
  box->showBounds = true;
  EXPECT_FALSE(placer->BoundsToDraw(~(1 << 5)).has_value());
  auto draw = placer->BoundsToDraw(-1);
  ASSERT_TRUE(draw.has_value());
  EXPECT_EQ(draw->localColor, engine::Color::Blue());
  Box("overlap", {0.2f, 0.5f, 0}, 1);
  draw = placer->BoundsToDraw(-1);
  ASSERT_TRUE(draw.has_value());
  EXPECT_EQ(draw->localColor, engine::Color::Red());
  box->showBounds = false;
  EXPECT_FALSE(placer->BoundsToDraw(-1).has_value());
}

}  // namespace
}  // namespace split_test

namespace split_test {
namespace {

// The split editor sets an object down in front of the camera in the plan's new room (5 × 5 m
// about the plan's origin, at world x and z from -7.5 to -2.5): only a piece of furniture in the
// room it looks at keeps it (the room's floor is one); anything else in view (a wall met from
// outside, a piece outside every room, nothing) sends it to the room's centre, also when that
// centre is seen only over a wall.
TEST_F(SplitPlacementTest, AnObjectSetDownInFrontOfTheCameraStandsInTheRoomItLooksAt) {
  // The plan's own area with its new room, in place of the fixture's bare one.
  plan->planArea = nullptr;
  engine::Object::DestroyImmediate(area);
  plan->CreateRoom();
  area = plan->Area();
  ASSERT_NE(area, nullptr);
  Frame();
  PlanArea::PlanFloor* floor = area->SelectedFloor();
  ASSERT_TRUE(floor && floor->RoomsCount() == 1);
  const PlanArea::PlanFloor::RoomPtr theRoom = floor->Rooms().front();
  ASSERT_NEAR(theRoom->NodesBounds().min().z, -7.5f, 1e-3f);
  const Vector3 centre = theRoom->WorldInboundCenter();
  ASSERT_NEAR(centre.x, -5, 1e-3f);
  ASSERT_NEAR(centre.z, -5, 1e-3f);
  ceiling->SetActive(false);
  Furniture item("Тумба", Size());
  struct Case {
    const char* what;
    Vector3 eye, look;  // the camera and the point it looks at, in the world
    bool nearWall;      // a wall outside the room before its near side, 3 m high
    int piece;          // 0: none; 1: a piece of furniture in the room at (-4, -4); 2: one outside, at (-5, -10)
    Vector3 want;       // where the object stands (x, z)
    float within;       // how near to it
  };
  const Case cases[] = {
      {"the room's floor, a surface with its furniture component, in view", {-5, 3, -6}, {-4, 0, -4}, false, 0, {-4, 0, -4}, 0.05f},
      {"a wall outside the room across the view", {-5, 1, -14}, {-5, 1, 5}, false, 0, {-5, 0, -5}, 0.05f},
      {"nothing in view", {-5, 2, -12}, {-5, 3, -14}, false, 0, {-5, 0, -5}, 0.05f},
      {"a wall met from outside, the centre seen only over it", {-5, 2, -12}, {-5, 1.5f, -7.7f}, true, 0, {-5, 0, -5}, 0.05f},
      {"a piece of furniture in the room in view", {-5, 3, -6}, {-4, 0.5f, -4}, false, 1, {-4, 0, -4}, 0.8f},
      {"a piece of furniture outside every room in view", {-5, 2, -13}, {-5, 0.5f, -10}, false, 2, {-5, 0, -5}, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* nearWall =
        c.nearWall ? Surface("near wall", RoomManager::WallTag, {-5, 1.5f, -7.65f}, {5.2f, 3, 0.1f}) : nullptr;
    RoomObject* other = nullptr;
    if (c.piece) {
      other = area->CreateNewRoomObject(1, 1, 1, nullptr, P::Floor, kObjectsLayer);
      other->GetTransform().SetPosition(c.piece == 1 ? Vector3(-4, 0.5f, -4) : Vector3(-5, 0.5f, -10));
      Piece(other, &item);
    }
    RoomObject* ro = area->CreateNewRoomObject(0.5f, 0.5f, 0.5f, nullptr, static_cast<P>(5), kObjectsLayer);
    ro->GetTransform().SetPosition({0, 2, 0});
    placer->ChangeCurrentSelection(ro);
    cam->GetTransform().SetPosition(c.eye);
    cam->GetTransform().LookAt(c.look);
    Frame();
    placer->PlaceCurrentRoomObject(c.eye);
    const Vector3 at = ro->GetTransform().GetPosition();
    EXPECT_NEAR(at.x, c.want.x, c.within) << at.x << ", " << at.z;
    EXPECT_NEAR(at.z, c.want.z, c.within) << at.x << ", " << at.z;
    EXPECT_TRUE(theRoom->IsPointInsideRoom(at));
    placer->ChangeCurrentSelection(nullptr);
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
    if (other) engine::Object::DestroyImmediate(&other->GetSceneObject());
    if (nearWall) engine::Object::DestroyImmediate(nearWall);
    Frame();
  }
}

}  // namespace
}  // namespace split_test
