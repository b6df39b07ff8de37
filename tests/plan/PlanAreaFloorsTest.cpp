/*
 * Exercises a plan's stack of floors as storeys are added, copied, resized, selected and removed,
 * along with the ground meshes and the plane raycast that belong to the same plan. Tests start
 * from the fixture's plan with its single floor of height 2.7, and read a floor's base as the
 * local y of its transform, so a stacking expectation is the sum of the heights below that floor.
 * The fixture class listens to the plan's floor event and keeps what it reports as tuples of
 * floor, index and action. Tests compare those tuples in order, and clear the list first when only
 * a later step matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "plan/PlanRoom.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;
using Floor = PlanArea::PlanFloor;

class PlanAreaFloors : public PlanFixture {
 protected:
  // Runs after the base fixture has set up the plan, so the arrival of the first floor is not in
  // the list and a test begins with no events.
  PlanAreaFloors() {
    area->onFloorModified.Add([this](Floor* f, int idx, FloorModifyAction a) { events.emplace_back(f, idx, a); });
  }
  // The index has to exist, because GetFloorAt gives nullptr outside the range and the result is
  // dereferenced here.
  float FloorY(int idx) const { return area->GetFloorAt(idx)->trs->GetLocalPosition().y; }
  // Raw pointers, compared by address only; they do not keep a floor alive.
  std::vector<std::tuple<Floor*, int, FloorModifyAction>> events;
};

TEST_F(PlanAreaFloors, ANewPlanHasOneSelectedFloorAtGroundLevel) {
  ASSERT_EQ(area->FloorsCount(), 1);
  EXPECT_TRUE(area->FirstFloor()->IsSelected());
  EXPECT_EQ(area->SelectedFloor(), area->FirstFloor());
  EXPECT_EQ(area->CurrentFloor(), area->FirstFloor());
  EXPECT_FLOAT_EQ(FloorY(0), 0.0f);
  EXPECT_FLOAT_EQ(area->FirstFloor()->Height(), 2.7f);
}

TEST_F(PlanAreaFloors, AnAddedFloorStandsOnTheOnesBelowAndIsNotSelected) {
  Floor* added = area->AddNewFloor(3.0f);
  EXPECT_FLOAT_EQ(FloorY(1), 2.7f);
  EXPECT_FLOAT_EQ(area->Height(), 5.7f);
  EXPECT_FALSE(added->IsSelected());
  EXPECT_EQ(area->SelectedFloor(), area->FirstFloor());
  // Exactly one event: adding a floor must not also report a change of selection.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_tuple(added, 1, FloorModifyAction::Added));
}

TEST_F(PlanAreaFloors, RemovingTheSelectedMiddleFloorLowersTheTopOneAndSelectsIt) {
  // The bases are now 0, 2.7 and 5.7. Once the middle floor of 3.0 is gone, the top one has to
  // come down to 2.7.
  area->AddNewFloor(3.0f);
  Floor* top = area->AddNewFloor(2.5f);
  ASSERT_TRUE(area->SelectFloorAt(1));
  events.clear();
  std::shared_ptr<Floor> removed;
  // The out parameter takes a share in the removed floor, so its address can still be matched with
  // the event below.
  ASSERT_TRUE(area->DestroyFloorAt(1, removed));
  ASSERT_EQ(area->FloorsCount(), 2);
  EXPECT_EQ(area->GetFloorAt(1), top);
  EXPECT_FLOAT_EQ(FloorY(1), 2.7f);
  EXPECT_TRUE(top->IsSelected());
  ASSERT_EQ(events.size(), 2u);
  // The removal is reported first, with the index the floor had; the selection follows with the
  // top floor's new index, which is also 1.
  EXPECT_EQ(events[0], std::make_tuple(removed.get(), 1, FloorModifyAction::Removed));
  EXPECT_EQ(events[1], std::make_tuple(top, 1, FloorModifyAction::SelectedChanged));
  EXPECT_FALSE(area->DestroyFloorAt(5, removed));
  // A failed removal also resets the out parameter, which still held the floor removed earlier.
  EXPECT_EQ(removed, nullptr);
}

TEST_F(PlanAreaFloors, SetSizeTakesTheSumOfTheFloorHeights) {
  area->AddNewFloor(3.0f);
  // The requested height of 10 gives way to 2.7 + 3.0 = 5.7, while length 8 and width 6 are taken
  // over and handed on to the floors.
  area->SetSize(10.0f, 8.0f, 6.0f);
  EXPECT_FLOAT_EQ(area->Height(), 5.7f);
  EXPECT_FLOAT_EQ(area->Length(), 8.0f);
  EXPECT_FLOAT_EQ(area->Width(), 6.0f);
  for (const auto& f : area->Floors()) {
    EXPECT_FLOAT_EQ(f->Length(), 8.0f);
    EXPECT_FLOAT_EQ(f->Width(), 6.0f);
  }
  EXPECT_FLOAT_EQ(area->GetFloorAt(1)->Height(), 3.0f);
}

TEST_F(PlanAreaFloors, SelectingTheSelectedFloorOrAMissingOneChangesNothing) {
  // Floor 0 is selected already, and 1 and -1 lie just past the two ends of a one-floor plan.
  EXPECT_FALSE(area->SelectFloorAt(0));
  EXPECT_FALSE(area->SelectFloorAt(1));
  EXPECT_FALSE(area->SelectFloorAt(-1));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(area->GetFloorAt(-1), nullptr);
  EXPECT_EQ(area->GetFloorAt(1), nullptr);
}

TEST_F(PlanAreaFloors, TheCopyOfTheTopFloorHasItsGraphWithNewWallIds) {
  Ring({{-2, 2}, {2, 2}, {2, -2}, {-2, -2}});
  ASSERT_EQ(floor->RoomsCount(), 1);
  ASSERT_TRUE(floor->Rooms().front()->SetRoomName("Кухня"));
  floor->Walls().front()->SetWidth(0.3f);
  Floor* copy = area->AddNewFloor_CopyLast();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->Height(), floor->Height());
  EXPECT_FLOAT_EQ(FloorY(1), 2.7f);
  EXPECT_EQ(copy->NodesCount(), floor->NodesCount());
  ASSERT_EQ(copy->WallsCount(), 4);
  ASSERT_EQ(copy->RoomsCount(), 1);
  EXPECT_EQ(copy->Rooms().front()->RoomName(), "Кухня");
  // The name is carried over but the hash is not, so the two rooms can be told apart.
  EXPECT_NE(copy->Rooms().front()->RoomHash(), floor->Rooms().front()->RoomHash());
  std::set<std::string> ids;
  for (const auto& w : floor->Walls()) ids.insert(w->ObjectID().ToStringN());
  for (const auto& w : copy->Walls()) EXPECT_FALSE(ids.contains(w->ObjectID().ToStringN()));
  EXPECT_FLOAT_EQ(copy->Walls().front()->Width(), 0.3f);
  // Node ids, unlike wall ids, are repeated in the copy: they are looked up per floor, so equal
  // numbers on two floors do not clash.
  for (const auto& n : floor->Nodes()) {
    ASSERT_NE(copy->GetNodeByID(n->ID()), nullptr);
    EXPECT_EQ(copy->GetNodeByID(n->ID())->Position(), n->Position());
  }
}

TEST_F(PlanAreaFloors, CopyingWithoutFloorsGivesNothing) {
  area->ClearFloors();
  EXPECT_EQ(area->FloorsCount(), 0);
  EXPECT_EQ(area->AddNewFloor_CopyLast(), nullptr);
  EXPECT_EQ(area->SelectedFloor(), nullptr);
}

TEST_F(PlanAreaFloors, TheGroundAndTheWhitePlaneAreMadeInactiveUnderTheGroundLevel) {
  engine::MeshRenderer* terrain = area->terrainRenderer.Get();
  engine::MeshRenderer* white = area->whitePlane.Get();
  ASSERT_NE(terrain, nullptr);
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(terrain->GetSceneObject().GetName(), "Terrain Mesh");
  EXPECT_EQ(white->GetSceneObject().GetName(), "White plane Mesh");
  EXPECT_FALSE(terrain->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(white->GetSceneObject().ActiveSelf());
  const engine::Transform& t = terrain->GetSceneObject().GetTransform();
  // 5 is half of the scale of 10, and the small negative y keeps the ground just under the first
  // floor, which stands at 0.
  EXPECT_EQ(t.GetLocalPosition(), Vector3(5.0f, -0.001f, 5.0f));
  EXPECT_EQ(t.GetLocalScale(), Vector3(10.0f, 10.0f, 0.0001f));
  EXPECT_EQ(white->GetSceneObject().GetTransform().GetLocalScale(), Vector3(100.0f, 100.0f, 0.0001f));
  EXPECT_EQ(white->GetSharedMaterial()->GetShader()->GetName(), "Unlit/Color");
  // Made once.
  area->CreateTerrainMesh();
  area->CreateWhitePlane();
  EXPECT_EQ(area->terrainRenderer.Get(), terrain);
  EXPECT_EQ(area->whitePlane.Get(), white);
}

TEST_F(PlanAreaFloors, PlaneRaycastHitsTheGroundOnlyInFrontOfTheRay) {
  // Moving the plan shows that hits come back in its own coordinates. Straight down from (4, 7, 5)
  // meets the plane at world (4, 2, 5), which is (3, 2) in the plan. The slanted ray travels 10
  // steps to (11, 2, 13), which is (10, 10).
  area->GetTransform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
  struct Case {
    Vector3 origin, dir;
    bool hit;
    Vector2 point;
  };
  const Case cases[] = {
      {{4, 7, 5}, {0, -1, 0}, true, {3, 2}},      // straight down
      {{4, 7, 5}, {0, 1, 0}, false, {0, 0}},      // away from the plane
      {{4, 7, 5}, {1, 0, 0}, false, {0, 0}},      // parallel
      {{1, 12, 3}, {1, -1, 1}, true, {10, 10}},  // slanted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin.x << "," << c.origin.y << "," << c.origin.z);
    // Starts at a value no case expects, so a miss has to write (0, 0) rather than leave the point
    // alone.
    Vector2 point(9, 9);
    EXPECT_EQ(area->PlaneRaycast(c.origin, c.dir, point), c.hit);
    EXPECT_NEAR(point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(point.y, c.point.y, 1e-4f);
  }
}

}  // namespace
}  // namespace plan_testing

namespace plan_testing {
namespace {

TEST_F(PlanAreaFloors, ThePlanBoxFollowsHeightChangesAndRemovals) {
  area->AddNewFloor(3.0f);
  // The height is changed on the floor, not on the plan, and the plan's total must follow: 2.7 +
  // 2.0 = 4.7.
  ASSERT_TRUE(area->GetFloorAt(1)->SetHeight(2.0f));
  EXPECT_FLOAT_EQ(area->Height(), 4.7f);
  ASSERT_TRUE(area->DestroyLastFloor());
  EXPECT_FLOAT_EQ(area->Height(), 2.7f);
}

}  // namespace
}  // namespace plan_testing

namespace plan_testing {
namespace {

TEST_F(PlanAreaFloors, ObjectsMoveWithTheirFloorWhenTheFloorsReStack) {
  area->AddNewFloor(3.0f);
  Floor* top = area->AddNewFloor(2.5f);
  RoomObject* ro = area->CreateNewRoomObject();
  ASSERT_TRUE(top->AddRoomObject(ro));
  engine::Transform& t = ro->GetSceneObject().GetTransform();
  // The top floor's base is at 2.7 + 3.0 = 5.7, so the object sits 0.5 above it. Its local y
  // includes that base and therefore has to be shifted when the floor drops.
  t.SetLocalPosition(Vector3(1.0f, 5.7f + 0.5f, 1.0f));
  ASSERT_TRUE(area->DestroyFloorAt(1));
  EXPECT_FLOAT_EQ(FloorY(1), 2.7f);
  EXPECT_NEAR(t.GetLocalPosition().y, 2.7f + 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(t.GetLocalPosition().x, 1.0f);
}

}  // namespace
}  // namespace plan_testing
