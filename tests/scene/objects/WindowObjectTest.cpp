/*
 * Tests how a window belongs to a wall: how it finds, joins, follows and leaves one, and how deep
 * it cuts. Placing a window looks up the nearest wall through the floor, enters the window in that
 * wall's list and takes over the wall's thickness and plinth depth, from which the cutter gets its
 * size. The window keeps its place in the wall's own coordinates, so UpdatePlanWallPosition can
 * set it again after the wall has moved. The fixture's walls expose their lists and counters,
 * which lets the tests check both sides of the link.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/RecordCreation.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "tests/scene/objects/WallFixture.h"

namespace wall_test {
namespace {

using Placement = RoomObject::ObjectPlacement;

class WindowObjectTest : public WallFixture {};

// The cutter is a cube, so its local scale is the size of the hole. The window must still have its
// operator when this is called.
Vector3 CutSize(const WindowObject& w) { return w.boolOperator.Get()->CubeTRS()->GetLocalScale(); }

TEST_F(WindowObjectTest, TheCutReachesThroughTheWallAndBothPlinths) {
  struct Case {
    // The window's own depth is used when it reaches through the wall and both plinths. Otherwise
    // the cut is their sum plus 5 mm.
    float depth, wall, plinth, cutDepth;
  } cases[] = {
      {0.2f, 0.1f, 0.03f, 0.2f},     // deeper than wall and plinths: its own depth
      {0.2f, 0.3f, 0.03f, 0.365f},   // 0.30 + 2 x 0.03 + 5 mm
      {0.16f, 0.1f, 0.03f, 0.16f},   // exactly through: no margin
      {0.0f, 0.15f, 0.0f, 0.155f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    WindowObject* w = Window(Vector3(1, 1.5f, c.depth));
    // The plinth depth is a plain field and does not resize the cut when it is set. It has to be
    // in place before SetWallWidth works out the size.
    w->m_fMaxPlinthDepth = c.plinth;
    w->SetWallWidth(c.wall);
    // The cut is also 5 mm taller than the window, 1.505 for 1.5, while the width stays the same.
    ExpectNear(CutSize(*w), Vector3(1, 1.505f, c.cutDepth), 1e-5f);
  }
}

TEST_F(WindowObjectTest, ANewWindowCarriesATriggerBoxACutterThatSparesFloorsAndIsLeftOutOfWalkingMeshes) {
  WindowObject* w = Window(Vector3(1, 1, 0.2f));
  EXPECT_TRUE(w->GetBoxCollider()->IsTrigger());
  ASSERT_TRUE(w->boolOperator.Exists());
  // The cutter hangs below the window, so moving the window moves the hole with it.
  EXPECT_TRUE(w->boolOperator.Get()->GetTransform().IsChildOf(w->GetTransform()));
  ASSERT_TRUE(w->m_nmModifier.Exists());
  EXPECT_TRUE(w->m_nmModifier.Get()->ignoreFromBuild);
  SceneObject* pane = SceneObject::Create("Pane");
  pane->GetTransform().SetParent(&w->GetTransform());
  // The pane has no modifier of its own. It is left out because the one on the window covers what
  // lies below it.
  EXPECT_TRUE(engine::NavMeshModifier::IsIgnored(*pane));
  w->BooleanUpdate();
  EXPECT_EQ(w->boolOperator.Get()->AdditionalLayers(), WindowObject::kWindowCutLayers);
  EXPECT_FLOAT_EQ(w->GetWidth(), 1);
  EXPECT_FLOAT_EQ(w->GetSquare(), 1);
}

TEST_F(WindowObjectTest, AWindowOnAPlanWallFollowsTheWallAndStaysHalfItsWidthFromTheEnds) {
  TestWall* wall = Wall(Vector3(5, 0, 5));
  // Set before the window is placed, since the window copies both values when it joins the wall.
  wall->width = 0.2f;
  wall->plinth = 0.02f;
  WindowObject* w = Window(Vector3(1, 1.2f, 0.1f));
  w->PlaceToClosestWall(Vector3(5, 1, 5.5f));
  EXPECT_EQ(w->ParentWall(), wall);
  EXPECT_EQ(wall->objects.size(), 1u);
  ExpectNear(w->GetTransform().GetPosition(), Vector3(5, 1, 5.5f));
  EXPECT_FLOAT_EQ(w->WallWidth(), 0.2f);
  EXPECT_FLOAT_EQ(w->m_fMaxPlinthDepth, 0.02f);
  // The wall is deeper than the window's own 0.1, so the cut is 0.2 + 2 x 0.02 + 0.005 = 0.245.
  ExpectNear(CutSize(*w), Vector3(1, 1.205f, 0.245f), 1e-5f);

  // Moving and turning the wall carries the window along.
  wall->GetTransform().SetPositionAndRotation(Vector3(2, 0, 5), engine::Quaternion::Euler(0, 90, 0));
  w->UpdatePlanWallPosition(*wall);
  // The window sits 0.5 along the wall's local z. After the quarter turn that axis points along
  // world x, so the window is at 2 + 0.5 = 2.5.
  ExpectNear(w->GetTransform().GetPosition(), Vector3(2.5f, 1, 5));
  // The window looks across the wall and not along it: its forward is the wall's local x, which
  // now points to -z.
  ExpectNear(w->GetTransform().GetForward(), Vector3(0, 0, -1));

  // Dragged past the end of the 4 m wall, the centre stays 0.5 m inside it.
  w->localWallPosition = Vector3(0, 1, 10);
  w->UpdatePlanWallPosition(*wall);
  ExpectNear(w->localWallPosition, Vector3(0, 1, 1.5f));
}

TEST_F(WindowObjectTest, ReplacingTheWallJoinsTheNewSetBeforeLeavingTheOld) {
  TestWall* a = Wall(Vector3(1, 0, 5));
  TestWall* b = Wall(Vector3(9, 0, 5));
  WindowObject* w = Window(Vector3(1, 1, 0.1f));
  EXPECT_TRUE(w->ReplaceParentWall(a));
  EXPECT_TRUE(w->ReplaceParentWall(a));  // the current wall: nothing happens
  // The second call must return before it reaches the wall, or the count would be 2.
  EXPECT_EQ(a->adds, 1);
  // Already in b's set (a wall that kept a stale entry): still counts as joined, and leaves a.
  b->objects.push_back(w);
  // Here b answers false, as it already lists the window. Taking that for a failure would keep the
  // window on a, so being in the list is what counts.
  EXPECT_TRUE(w->ReplaceParentWall(b));
  EXPECT_EQ(w->ParentWall(), b);
  EXPECT_TRUE(a->objects.empty());
  EXPECT_EQ(b->objects.size(), 1u);
  // Null is refused and the window stays on b; this call is no way to detach it.
  EXPECT_FALSE(w->ReplaceParentWall(nullptr));
  EXPECT_EQ(w->ParentWall(), b);
}

TEST_F(WindowObjectTest, AWindowDroppedOnThePlanFloorJumpsToTheNearestWall) {
  Wall(Vector3(0.5f, 0, 5));
  TestWall* near = Wall(Vector3(9, 0, 5));
  WindowObject* w = Window(Vector3(1, 1, 0.1f));
  // From (8, 0, 4) the squared distance to the wall at x = 9 is 1 + 1 = 2, against 57.25 for the
  // one at 0.5. The window moves onto the wall's line at x = 9 and keeps z = 4, which is within
  // reach of the ends.
  w->PlaceToFloor(Vector3(8, 0, 4), Vector3::Up());
  EXPECT_EQ(w->ParentWall(), near);
  ExpectNear(w->GetTransform().GetPosition(), Vector3(9, 0, 4));
}

TEST_F(WindowObjectTest, AWindowWithoutFloorOrWallsStaysWhereItIs) {
  WindowObject* w = room->CreateNewWindowObject(nullptr, 18);
  const Vector3 before = w->GetTransform().GetPosition();
  w->PlaceToClosestWall(Vector3(1, 1, 1));  // no floor yet
  w->FindClosestFloor();
  w->PlaceToClosestWall(Vector3(1, 1, 1));  // a floor without walls
  ExpectNear(w->GetTransform().GetPosition(), before);
  EXPECT_EQ(w->ParentWall(), nullptr);
}

TEST_F(WindowObjectTest, ADestroyedWindowLeavesItsWall) {
  TestWall* wall = Wall(Vector3(5, 0, 5));
  WindowObject* w = Window(Vector3(1, 1, 0.1f));
  w->PlaceToClosestWall(Vector3(5, 1, 5));
  ASSERT_EQ(wall->objects.size(), 1u);
  // Destroyed at once and not at the end of a frame, so the wall can be checked straight away. The
  // wall holds plain pointers, so an entry left behind would point to a dead window.
  engine::Object::DestroyImmediate(&w->GetSceneObject());
  EXPECT_TRUE(wall->objects.empty());
}

TEST_F(WindowObjectTest, TheRotationStaysTheWallsAndTheMetricsAreTheWallsDistances) {
  TestWall* wall = Wall(Vector3(5, 0, 5));
  WindowObject* w = Window(Vector3(1, 1, 0.1f));
  w->PlaceToClosestWall(Vector3(5, 1, 5));
  const engine::Quaternion r = w->GetTransform().GetRotation();
  w->currentRotation = Vector3(0, 45, 0);
  // Asks for 45 degrees, but on a wall the rotation is the wall's and the request has no effect.
  w->SetRotation(true);
  EXPECT_EQ(w->GetTransform().GetRotation(), r);
  (void)wall;
  // TestWall returns empty distances and the window reports just those, so the top segment is
  // inactive.
  EXPECT_FALSE(w->GetAndValidateSegmentsMetrics().top.isActive);
}

TEST_F(WindowObjectTest, TheRecordRebuildsAWindowInTheRoom) {
  WindowObject* w = Window(Vector3(1.2f, 1.4f, 0.1f));
  w->GetTransform().SetLocalPosition(Vector3(3, 1, 2));
  const Serialization::ObjectData od = w->Serialize()->ToObjectData();
  EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.WindowObjectData");
  const auto record = od.ToBoxObjectData();
  ASSERT_NE(record, nullptr);
  // The first window still exists under this id, so the copy must not take it over.
  record->objId.clear();
  auto* copy = dynamic_cast<WindowObject*>(RecordCreation::CreateAndDeserialize(*record, room));
  ASSERT_NE(copy, nullptr);
  // This window was never put on a wall, yet the copy comes back with the wall placement, and its
  // position is the one it had in the room.
  EXPECT_EQ(copy->placement, Placement::Wall);
  ExpectNear(copy->Size(), Vector3(1.2f, 1.4f, 0.1f));
  ExpectNear(copy->GetTransform().GetLocalPosition(), Vector3(3, 1, 2));
}

}  // namespace
}  // namespace wall_test
