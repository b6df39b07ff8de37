/*
 * Drives the plan manager through the life of a plan: creating it from a template or as the
 * default room, clearing it, and adding, selecting, resizing and removing floors. The tests act
 * through the manager and read the result from its area and floors, from events collected in local
 * lists and from the fixture's log. CreateRoom keeps a plan that is already open, so a test that
 * wants another one calls ClearRoom first. Some tests change static members, such as the default
 * wall width, and put them back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Transform.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/PlanManagerFixture.h"

namespace plan_testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class PlanManagerRooms : public PlanManagerFixture {};

// The order in which a floor lists its nodes is not part of what is tested, so the corners are
// sorted by x and then by y before they are compared.
std::vector<Vector2> SortedCorners(const PlanArea::PlanFloor& floor) {
  std::vector<Vector2> out;
  for (const auto& n : floor.Nodes()) out.push_back(n->Position());
  std::sort(out.begin(), out.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  return out;
}

TEST_F(PlanManagerRooms, ANewProjectWithoutTemplatesGetsTheFiveMetreSquareRoom) {
  std::vector<PlanArea*> changed;
  manager->onAreaChanged.Add([&](PlanArea* a) { changed.push_back(a); });
  int created = 0;
  manager->onCreateRoom.Add([&] { ++created; });
  manager->CreateRoom();
  ASSERT_NE(Area(), nullptr);
  // One event carrying the new area: listeners are not told null first when there was no plan
  // before.
  EXPECT_EQ(changed, std::vector<PlanArea*>{Area()});
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "CreateRoom"));
  ASSERT_EQ(Area()->FloorsCount(), 1);
  EXPECT_EQ(FirstFloor()->WallsCount(), 4);
  EXPECT_EQ(FirstFloor()->RoomsCount(), 1);
  EXPECT_EQ(SortedCorners(*FirstFloor()),
            (std::vector<Vector2>{{-2.5f, -2.5f}, {-2.5f, 2.5f}, {2.5f, -2.5f}, {2.5f, 2.5f}}));
  // The manager stands back by half of the area's 10 m on both axes. The room is centred on the
  // plan's origin, so its middle lies at world (-5, 0, -5), a point other tests use for cameras
  // and samples.
  EXPECT_EQ(manager->GetTransform().GetPosition(), Vector3(-5.0f, 0.0f, -5.0f));
  EXPECT_FLOAT_EQ(Area()->Width(), 10.0f);
  EXPECT_FLOAT_EQ(Area()->Length(), 10.0f);
  EXPECT_FLOAT_EQ(FirstFloor()->Height(), 2.7f);
  // A second call keeps the plan.
  manager->CreateRoom();
  EXPECT_EQ(changed.size(), 1u);
  // onCreateRoom is raised by each call, even one that keeps the plan, whereas onAreaChanged stays
  // at one because the area is the same.
  EXPECT_EQ(created, 2);
}

// The new project's room stands about the plan's origin, three quarters of it before the area's
// box, which starts there: the floor's box takes the room in, so a piece set down anywhere in the
// room stays where it was set down; one set down off the plan is kept in the floor's box.
TEST_F(PlanManagerRooms, APieceSetDownInTheNewRoomStaysThereAndOneOffThePlanIsKeptInTheFloorsBox) {
  manager->CreateRoom();
  PlanArea* area = Area();
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(FirstFloor()->RoomsCount(), 1);
  // The near side comes from the room: nodes at -2.5 less 0.5 give -3. The far side of the room
  // would reach only 3, so the area's own 10 wins there.
  const engine::Bounds box = FirstFloor()->GetLocalBoundsToPlan();
  EXPECT_NEAR(box.min().x, -3.0f, 1e-4f) << "half a metre beyond the room's nodes";
  EXPECT_NEAR(box.min().z, -3.0f, 1e-4f);
  EXPECT_NEAR(box.max().x, 10.0f, 1e-4f) << "the area's own box is kept";
  EXPECT_NEAR(box.max().z, 10.0f, 1e-4f);
  EXPECT_NEAR(box.min().y, 0.0f, 1e-4f) << "its height stays the floor's";
  EXPECT_NEAR(box.max().y, 2.7f, 1e-4f);
  // Inside the box the start and end points are equal. Off the plan the centre is held half a side
  // within the box: x -7 becomes about -3 + 0.3 = -2.7, and z 12 becomes about 10 - 0.3 = 9.7,
  // while x 3 is already inside and stays.
  struct Case {
    const char* where;
    Vector3 planAt;   // where it is let go, on the floor, in the plan's space
    Vector3 planEnd;  // where it stands (its centre, the height left out)
  };
  // 0.6 × 0.6 m: a side 0.3 m from its centre.
  const Case cases[] = {{"the room's near left quarter", {-1.25f, 0, -1.25f}, {-1.25f, 0, -1.25f}},
                        {"the room's near right quarter", {1.25f, 0, -1.25f}, {1.25f, 0, -1.25f}},
                        {"the room's far left quarter", {-1.25f, 0, 1.25f}, {-1.25f, 0, 1.25f}},
                        {"the room's far right quarter", {1.25f, 0, 1.25f}, {1.25f, 0, 1.25f}},
                        {"the room's middle", {0, 0, 0}, {0, 0, 0}},
                        {"off the plan before the room", {-7, 0, -6}, {-2.699f, 0, -2.699f}},
                        {"off the plan beyond the area's far side", {3, 0, 12}, {3, 0, 9.699f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    RoomObject* ro = area->CreateNewRoomObject(0.5f, 0.6f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    ASSERT_NE(ro, nullptr);
    ro->PlaceToFloor(c.planAt, Vector3::Up());
    // The piece's transform gives a world position, and the plan is shifted by (-5, 0, -5), so the
    // point is taken back into plan space before comparing.
    const Vector3 at = area->Trs()->InverseTransformPoint(ro->GetTransform().GetPosition());
    EXPECT_NEAR(at.x, c.planEnd.x, 2e-3f);
    EXPECT_NEAR(at.z, c.planEnd.z, 2e-3f);
    // The piece is 0.5 m high and its position is its centre, so standing on the floor means 0.25.
    EXPECT_NEAR(at.y, 0.25f, 2e-3f) << "on the floor";
    // Removed at once, so that the next piece is set down in an empty room.
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

TEST_F(PlanManagerRooms, TemplatesTheManagerCannotUseGiveTheDefaultRoom) {
  struct Case {
    std::vector<std::string> templates;
    int index;
  };
  // An empty list, an index one past the only template, and a negative index. In each case the
  // default room is built and no template is read.
  const Case cases[] = {{{}, 0}, {{"{}"}, 1}, {{"{}"}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    manager->roomTemplates = c.templates;
    manager->currentTemplate = c.index;
    manager->CreateRoom();
    EXPECT_EQ(FirstFloor()->RoomsCount(), 1);
    // The next case needs a plan built anew, not this one kept.
    manager->ClearRoom();
  }
}

TEST_F(PlanManagerRooms, TemplateSettingsGiveTheFloorHeightAndAnEmptyTemplateAddsNoWalls) {
  // The third setting, 3.0, is the floor height expected below. The fifth is false here; the next
  // test sets it to true to have the room adapted to the settings.
  host.settings = RoomTeplateSettings{4.0f, 6.0f, 3.0f, 0.25f, false, false};
  manager->roomTemplates = {""};
  manager->CreateRoom();
  EXPECT_FLOAT_EQ(FirstFloor()->Height(), 3.0f);
  EXPECT_EQ(FirstFloor()->WallsCount(), 0);
}

TEST_F(PlanManagerRooms, AnAdaptedTemplateRoomTakesTheSettingsWallWidthAndHeight) {
  host.settings = RoomTeplateSettings{0.0f, 0.0f, 3.0f, 0.3f, true, false};
  manager->roomTemplates = {"first", "last"};
  // The hook stands in for the template reader and ignores the text, so the test needs no valid
  // scheme. It builds a 4 by 4 m room with the manager's static CreateRoom, and the settings are
  // then expected on that room's walls.
  PlanManager::s_loadFloorScheme = [](PlanArea::PlanFloor& floor, const std::string&) {
    PlanManager::CreateRoom(*floor.parentArea.Get(), 4.0f, 4.0f);
  };
  manager->CreateRoom();
  // The hook is static and would otherwise serve the templates of later tests too.
  PlanManager::s_loadFloorScheme = nullptr;
  EXPECT_FLOAT_EQ(FirstFloor()->Height(), 3.0f);
  for (const auto& wall : FirstFloor()->Walls()) EXPECT_FLOAT_EQ(wall->Width(), 0.3f);
  EXPECT_FLOAT_EQ(PlanArea::Wall::defaultWallWidth, 0.3f);
  // Creating the adapted room also changed the default width for new walls, which is shared by the
  // whole program, so it goes back to its initial value here.
  PlanArea::Wall::defaultWallWidth = PlanArea::Wall::kInitialWidth;
}

TEST_F(PlanManagerRooms, ClearingRaisesNullAndTheNextCreationMakesANewArea) {
  manager->CreateRoom();
  // The area is destroyed by ClearRoom, so a plain pointer to it could not be examined afterwards.
  // The handle can still be asked whether its object exists.
  const engine::Handle<PlanArea> first(Area());
  std::vector<PlanArea*> changed;
  manager->onAreaChanged.Add([&](PlanArea* a) { changed.push_back(a); });
  manager->ClearRoom();
  EXPECT_EQ(Area(), nullptr);
  EXPECT_FALSE(first.Exists());
  ASSERT_EQ(changed, std::vector<PlanArea*>{nullptr});
  manager->CreateRoom();
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(changed.back(), Area());
  // Only the new area's ground and white plane are left under the manager.
  int slabs = 0;
  for (engine::Transform* child : manager->GetTransform().Children())
    if (child->GetSceneObject().GetName() == "Terrain Mesh") ++slabs;
  EXPECT_EQ(slabs, 1);
  // Clearing without a plan still tells the listeners.
  manager->ClearRoom();
  manager->ClearRoom();
  EXPECT_EQ(changed.back(), nullptr);
}

TEST_F(PlanManagerRooms, AFailingClearIsLoggedAndStops) {
  manager->CreateRoom();
  // Added after the plan is created, so that the first call to throw is the one made by ClearRoom.
  // The exception must end in the log and not in the caller, and the area must be gone all the
  // same.
  manager->onAreaChanged.Add([](PlanArea*) { throw std::runtime_error("listener broke"); });
  manager->ClearRoom();
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "listener broke"));
  EXPECT_EQ(Area(), nullptr);
}

TEST_F(PlanManagerRooms, TheWalkingMeshIsBuiltFromThePlanBelowTheSurface) {
  // With neither a plan nor a surface there is nothing to build, and the call reports that with
  // false.
  EXPECT_FALSE(manager->UpdatePlanNavmesh());
  manager->CreateRoom();
  Step();
  auto* surface = manager->GetSceneObject().AddComponent<engine::NavMeshSurface>();
  manager->m_navMeshSurf = surface;
  EXPECT_TRUE(manager->UpdatePlanNavmesh());
  // The surface sits on the manager's own object and the plan lies beneath it, so collecting from
  // the children takes in the plan and leaves the rest of the scene out.
  EXPECT_EQ(surface->collectObjects, engine::CollectObjects::Children);
  ASSERT_TRUE(surface->HasNavMesh());
  Vector3 hit;
  EXPECT_TRUE(surface->SamplePosition(Vector3(-5.0f, 0.0f, -5.0f), 0.5f, hit));  // the room's middle
}

// Stands in for a wardrobe whose size the test sets by hand. Bounds takes a centre and a size,
// relative to the object: centre 1 and height 2 run from 0 to 2. Writing to the bounds tells
// nobody; the test has to raise the event itself.
class FakeCupboard : public engine::Component, public IPlanCupboard {
 public:
  engine::Bounds bounds{Vector3(0, 1, 0), Vector3(1, 2, 0.6f)};
  engine::Event<> changed;
  engine::Bounds GetAllBounds() const override { return bounds; }
  engine::Event<>& BoundsChanged() override { return changed; }
};

TEST_F(PlanManagerRooms, AnEditedWardrobeStandsOnTheFloorItIsIn) {
  manager->CreateRoom();
  manager->AddNewFloor();  // 2.7 .. 5.4
  auto* cupboard = engine::SceneObject::Create("Cupboard")->AddComponent<FakeCupboard>();
  cupboard->GetTransform().SetPosition(Vector3(-5.0f, 3.2f, -5.0f));  // bottom at 3.2, centre at 4.2
  manager->SetupCupboardEditor(cupboard);
  // The centre at 4.2 falls between 2.7 and 5.4, so the wardrobe drops from 3.2 to the upper
  // floor's level. Its bounds begin at 0, so its position equals its bottom.
  EXPECT_NEAR(cupboard->GetTransform().GetPosition().y, 2.7f, 1e-5f);
  // It grows downwards: at the next bounds change it is lifted back onto the floor.
  cupboard->bounds = engine::Bounds(Vector3(0, 0.5f, 0), Vector3(1, 3, 0.6f));
  cupboard->changed.Invoke();
  EXPECT_NEAR(cupboard->GetTransform().GetPosition().y + cupboard->bounds.min().y, 2.7f, 1e-5f);
  // Once it is no longer followed, its changes move nothing.
  manager->SetupCupboardEditor(nullptr);
  cupboard->GetTransform().SetPosition(Vector3(-5.0f, 1.0f, -5.0f));
  cupboard->changed.Invoke();
  EXPECT_FLOAT_EQ(cupboard->GetTransform().GetPosition().y, 1.0f);
  // A wardrobe standing on the ground floor goes to ground level.
  manager->SetupCupboardEditor(cupboard);
  EXPECT_NEAR(cupboard->GetTransform().GetPosition().y + cupboard->bounds.min().y, 0.0f, 1e-5f);
}

// Starts each test with three equal floors of 2.7 m, at 0, 2.7 and 5.4. The two added floors are
// made by the manager itself.
class PlanManagerFloors : public PlanManagerFixture {
 protected:
  PlanManagerFloors() {
    manager->CreateRoom();
    manager->AddNewFloor();
    manager->AddNewFloor();
  }
  bool Visible(int i) const { return Area()->GetFloorAt(i)->trs->GetSceneObject().ActiveSelf(); }
};

TEST_F(PlanManagerFloors, AddedFloorsAreCopiesOfTheTopOne) {
  ASSERT_EQ(Area()->FloorsCount(), 3);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Area()->GetFloorAt(i)->WallsCount(), 4);
    EXPECT_EQ(Area()->GetFloorAt(i)->RoomsCount(), 1);
    EXPECT_FLOAT_EQ(Area()->GetFloorAt(i)->trs->GetLocalPosition().y, 2.7f * i);
  }
}

TEST_F(PlanManagerFloors, SelectingAFloorKeepsTheLowerOnesVisibleUnlessAsked) {
  std::vector<PlanArea::PlanFloor*> selected;
  manager->onFloorSelected.Add([&](PlanArea::PlanFloor* f) { selected.push_back(f); });
  // Index 5 is past the last floor and is brought down to 2, the top one. The event is raised
  // once, with the floor really selected.
  manager->SelectFloor(5, false);
  EXPECT_TRUE(Area()->GetFloorAt(2)->IsSelected());
  EXPECT_EQ(Area()->CurrentFloor(), Area()->GetFloorAt(2));
  EXPECT_EQ(selected, std::vector<PlanArea::PlanFloor*>{Area()->GetFloorAt(2)});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Visible(i)) << i;
  manager->SelectFloor(0, true);
  EXPECT_TRUE(Visible(0));
  EXPECT_FALSE(Visible(1));
  EXPECT_FALSE(Visible(2));
  // Coming back up shows floor 1 again but not floor 2: the visible floors end at the selected
  // one.
  manager->SelectFloor(1, false);
  EXPECT_TRUE(Visible(0));
  EXPECT_TRUE(Visible(1));
  EXPECT_FALSE(Visible(2));
}

TEST_F(PlanManagerFloors, TheLastFloorIsNeverRemoved) {
  manager->RemoveFloorAt(1);
  // Unlike SelectFloor, removal does not bring an index into range: 7 matches no floor, and of the
  // three floors two remain.
  manager->RemoveFloorAt(7);
  ASSERT_EQ(Area()->FloorsCount(), 2);
  manager->RemoveFloorAt(0);
  ASSERT_EQ(Area()->FloorsCount(), 1);
  manager->RemoveFloorAt(0);
  EXPECT_EQ(Area()->FloorsCount(), 1);
  // The floor left over was made at 5.4 and has come down to the ground as those under it were
  // removed.
  EXPECT_FLOAT_EQ(Area()->FirstFloor()->trs->GetLocalPosition().y, 0.0f);
}

TEST_F(PlanManagerFloors, AFailingFloorListenerIsLoggedAndTheSelectionHolds) {
  manager->onFloorSelected.Add([](PlanArea::PlanFloor*) { throw std::runtime_error("panel broke"); });
  manager->SelectFloor(1, false);
  // The throw from the listener stays inside SelectFloor, and floor 1 is selected although the
  // panel was not updated.
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "panel broke"));
  EXPECT_TRUE(Area()->GetFloorAt(1)->IsSelected());
}

TEST_F(PlanManagerFloors, FloorCallsWithoutAPlanDoNothing) {
  manager->ClearRoom();
  manager->AddNewFloor();
  manager->SelectFloor(0, true);
  manager->RemoveFloorAt(0);
  manager->ChangeHeight(3.0f);
  manager->ChangeWallsWidth(0.4f);
  manager->SetActiveCeilShadow(true);
  manager->ForceHideRoof(true);
  // Without a plan even the flag is left alone, so a plan created later does not start with a
  // hidden roof.
  EXPECT_FALSE(manager->forceHideRoof);
  EXPECT_FALSE(manager->IsWallsWidthDifferent());
  Step();
  EXPECT_EQ(Area(), nullptr);
}

TEST_F(PlanManagerFloors, HeightAndWallWidthGoToTheSelectedFloor) {
  manager->SelectFloor(1, false);
  manager->ChangeHeight(9.0f);  // clamped to the 5 m restriction
  EXPECT_FLOAT_EQ(Area()->GetFloorAt(1)->Height(), 5.0f);
  EXPECT_FLOAT_EQ(Area()->GetFloorAt(0)->Height(), 2.7f);
  // The floor above moves with the change: 2.7 for the ground floor plus the clamped 5.0 gives
  // 7.7.
  EXPECT_FLOAT_EQ(Area()->GetFloorAt(2)->trs->GetLocalPosition().y, 7.7f);
  manager->ChangeWallsWidth(0.35f);
  for (const auto& w : Area()->GetFloorAt(1)->Walls()) EXPECT_FLOAT_EQ(w->Width(), 0.35f);
  EXPECT_FALSE(manager->IsWallsWidthDifferent());
  // One wall that departs from its neighbours is enough for the widths to count as different.
  Area()->GetFloorAt(1)->Walls().front()->SetWidth(0.1f);
  EXPECT_TRUE(manager->IsWallsWidthDifferent());
}

}  // namespace
}  // namespace plan_testing
