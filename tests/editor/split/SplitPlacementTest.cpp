// The split editor's placement and turns: the placement mask, the rules by the object's flags,
// moves under the pointer, the rotation button's steps and the bounds drawn after rendering.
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
