// A two-storey plan saved by the projects front into the compressed project file and opened in
// a fresh scene: floors, nodes, walls with their sides, rooms with their names and materials,
// the objects standing on it; and an older plan record opened from a file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/projects/RoomSaver.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "scene/room/WindowObject.h"
#include "projects/FileJsonSaver.h"
#include "tests/plan/PlanRecordsFixture.h"
#include "tests/core/projects/ProjectFileFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using ProjectSaver::RoomSaver;
using project_file_testing::FakeMode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using plan_testing::MakePaintable;
using plan_testing::SurfaceOf;
namespace fs = std::filesystem;

using project_file_testing::PlanScene;

// Plain copies of a floor's values, with no pointers into the scene, because the saved floors are
// compared after the scene that held them is gone.
struct FloorPicture {
  float height = 0;
  std::vector<std::uint32_t> nodeIds;
  std::vector<std::string> wallIds;
  std::vector<float> widths;
  std::vector<std::string> roomNames;
  std::vector<std::string> roomHashes;
};

// The lists keep the floor's own order, so comparing two pictures also checks the order of nodes,
// walls and rooms. wallIds[i] and widths[i] belong to the same wall, as roomNames[i] and
// roomHashes[i] do to the same room.
FloorPicture Picture(const PlanArea::PlanFloor& f) {
  FloorPicture p;
  p.height = f.Height();
  for (const auto& n : f.Nodes()) p.nodeIds.push_back(n->ID());
  for (const auto& w : f.Walls()) {
    p.wallIds.push_back(w->ObjectID().ToStringN());
    p.widths.push_back(w->Width());
  }
  for (const auto& r : f.Rooms()) {
    p.roomNames.push_back(r->RoomName());
    p.roomHashes.push_back(r->RoomHash());
  }
  return p;
}

using PlanProjectFileRoundTrip = project_file_testing::ProjectFileTest;

TEST_F(PlanProjectFileRoundTrip, ATwoStoreyPlanOpensInAFreshSceneAsItWas) {
  const fs::path path = dir / "Дом.qzx";
  std::vector<FloorPicture> before;
  std::string objectId;
  {
    // This scene ends with the block, before the second one is made. Just the file, the pictures
    // and the object's id cross over, so what the second scene shows must have come from the file.
    PlanScene a;
    PlanArea& area = a.Area();
    PlanArea::PlanFloor* ground = area.FirstFloor();
    // Stops the test before Rooms()[0] is indexed on an empty list.
    ASSERT_EQ(ground->RoomsCount(), 1);
    ground->Rooms()[0]->SetRoomName("Гостиная");
    SurfaceOf(ground->Rooms()[0]->RoomMono()->Floor().GO()).SetColor({0.9f, 0.8f, 0.7f, 1}, false);
    const auto wall = ground->Walls()[1];
    wall->SetWidth(0.35f);
    SurfaceOf(&wall->wallMono->PositivePart()->GetSceneObject()).SetColor({0.2f, 0.4f, 0.6f, 1}, false);
    // Added after the ground floor is named and painted, then given its own height and room name,
    // so that floors restored in the wrong order would not match their pictures.
    PlanArea::PlanFloor* upper = area.AddNewFloor_CopyLast();
    upper->SetHeight(3.1f);
    upper->Rooms()[0]->SetRoomName("Спальня");
    // The size goes in as y, z, x: a chair 0.9 high on a 0.5 by 0.5 base.
    RoomObject* chair = area.CreateNewRoomObject(0.9f, 0.5f, 0.5f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    chair->GetTransform().SetLocalPosition(Vector3(1, 0, 1));
    objectId = chair->ObjectID().ToStringN();
    a.world.Step(0.02f);
    // Taken after the last step and right before the save, so the pictures and the file describe
    // the same state.
    for (const auto& f : area.Floors()) before.push_back(Picture(*f));
    a.saver->AutoSaveToFile(path.string());
  }
  ASSERT_TRUE(fs::exists(path));

  PlanScene b;
  // The new scene already holds a default room on one floor, so the open has to replace a plan
  // rather than fill an empty one.
  b.Open(path);
  PlanArea& area = b.Area();
  // Must hold before the loop, which indexes both the floors and the two saved pictures.
  ASSERT_EQ(area.FloorsCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const FloorPicture after = Picture(*area.GetFloorAt(i));
    EXPECT_FLOAT_EQ(after.height, before[i].height);
    // The ids have to be the saved ones, not fresh numbers, since walls refer to their nodes by
    // id.
    EXPECT_EQ(after.nodeIds, before[i].nodeIds);
    EXPECT_EQ(after.wallIds, before[i].wallIds);
    // Compared exactly, without a tolerance: the width 0.35 must come back from the file's text as
    // the same float.
    EXPECT_EQ(after.widths, before[i].widths);
    EXPECT_EQ(after.roomNames, before[i].roomNames);
    EXPECT_EQ(after.roomHashes, before[i].roomHashes);
  }
  // The area's height is the sum of its floors: 2.7 from the default room and 3.1 set on the upper
  // one, 5.8 in all.
  EXPECT_FLOAT_EQ(area.Height(), 2.7f + 3.1f);
  // After the open the upper floor is the selected one.
  EXPECT_EQ(area.SelectedFloor(), area.GetFloorAt(1));
  PlanArea::PlanFloor* ground = area.FirstFloor();
  EXPECT_FLOAT_EQ(SurfaceOf(ground->Rooms()[0]->RoomMono()->Floor().GO()).albedoColorR, 0.9f);
  EXPECT_FLOAT_EQ(SurfaceOf(&ground->Walls()[1]->wallMono->PositivePart()->GetSceneObject()).albedoColorG, 0.4f);
  ASSERT_EQ(area.BoxObjects().size(), 1u);
  EXPECT_EQ(area.BoxObjects()[0]->ObjectID().ToStringN(), objectId);
  testing_support::ExpectNear(area.BoxObjects()[0]->GetTransform().GetLocalPosition(), Vector3(1, 0, 1));
  EXPECT_FALSE(b.plan->LastLoadIncomplete());
}

TEST_F(PlanProjectFileRoundTrip, AnOlderPlanFileOpensWithItsNodesCountedFromOne) {
  const fs::path path = dir / "old.qzx";
  // In this older form the walls name their nodes by position in the list, from 0, and the nodes
  // carry no ids. The record also holds two heights, 2.7 outside and 2.5 inside schemeData.
  ASSERT_TRUE(FileJsonSaver::SaveToFile(
      path.string(),
      R"({"width":10,"length":10,"height":2.7,"schemeData":{"height":2.5,)"
      R"("nodes":[{"x":0,"y":0,"z":0},{"x":3,"y":0,"z":0},{"x":3,"y":3,"z":0},{"x":0,"y":3,"z":0}],)"
      R"("walls":[{"n1":0,"n2":1,"width":0.2},{"n1":1,"n2":2,"width":0.2},{"n1":2,"n2":3,"width":0.2},)"
      R"({"n1":3,"n2":0,"width":0.2}],"rooms":[{"wallIds":[0,1,2,3],"name":"Прихожая"}]}})"));
  PlanScene b;
  b.Open(path);
  PlanArea::PlanFloor* f = b.Area().FirstFloor();
  ASSERT_EQ(b.Area().FloorsCount(), 1);
  // The inner height wins: the floor is 2.5 high, not 2.7.
  EXPECT_FLOAT_EQ(f->Height(), 2.5f);
  EXPECT_EQ(Picture(*f).nodeIds, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  ASSERT_EQ(f->RoomsCount(), 1);
  EXPECT_EQ(f->Rooms()[0]->RoomName(), "Прихожая");
  // The last wall is written with n2 = 0, the first node in the list. That node now has id 1, so
  // the wall's end must be translated along with the nodes.
  EXPECT_EQ(f->Walls()[3]->N2()->ID(), 1u);
  EXPECT_FALSE(b.plan->LastLoadIncomplete());
}

TEST_F(PlanProjectFileRoundTrip, ADamagedPlanFileKeepsTheOpenPlanAndAutosaveOff) {
  const fs::path path = dir / "damaged.qzx";
  // The text is well-formed JSON, but its wall runs to node 4 while node 1 is the sole node
  // listed. The refusal therefore comes from reading the plan, not from parsing the text.
  ASSERT_TRUE(FileJsonSaver::SaveToFile(
      path.string(), R"({"schemeData":{"nodesD":[{"iId":1,"pos":{"x":0,"y":0}}],"walls":[{"n1":1,"n2":4}]}})"));
  PlanScene b;
  const int walls = b.Area().FirstFloor()->WallsCount();
  b.Open(path);
  EXPECT_EQ(b.Area().FirstFloor()->WallsCount(), walls);
  // This flag is what makes the saver skip its autosave, as
  // AutosaveKeepsOffAProjectThatOpenedIncompletely shows.
  EXPECT_TRUE(b.plan->LastLoadIncomplete());
}

// A file of 35 KB whose room lists 17 M wall numbers (its text compresses a thousandfold) once
// overflowed the list the reader made at the parser's saturated count and crashed the open. It is
// refused with the file's error; the open plan stays.
TEST_F(PlanProjectFileRoundTrip, AFileWhoseRoomListsSeventeenMillionWallsIsRefusedAndTheOpenPlanStays) {
  const fs::path path = dir / "17M.qzx";
  std::string json = R"({"schemeData":{"nodesD":[{"iId":1,"pos":{"x":0,"y":0}}],"rooms":[{"name":"x","wallIds":[)";
  // Just above the 16,777,215 that the logged error is expected to name, by 222,785.
  constexpr std::size_t kWallIds = 17'000'000;
  // The first number takes one character and each later one two, which makes 33,999,999, and the
  // closing brackets add 5. The spare 8 covers them, so the text never has to move while it grows.
  json.reserve(json.size() + 2 * kWallIds + 8);
  for (std::size_t i = 0; i < kWallIds; ++i) json.append(i == 0 ? "0" : ",0");
  json.append("]}]}}");
  ASSERT_TRUE(FileJsonSaver::SaveToFile(path.string(), json));
  json = std::string();
  EXPECT_LT(fs::file_size(path), 64u * 1024) << "a small file on the disk";
  PlanScene b;
  const int walls = b.Area().FirstFloor()->WallsCount();
  // The counter is static and may already have been raised by an earlier test, so the test checks
  // the difference and not the value.
  const std::uint64_t rejected = RoomManager::RejectedLoads();
  b.Open(path);
  EXPECT_EQ(RoomManager::RejectedLoads(), rejected + 1);
  // Checked first because Area() dereferences this pointer.
  ASSERT_NE(b.plan->Area(), nullptr);
  EXPECT_EQ(b.Area().FirstFloor()->WallsCount(), walls);
  EXPECT_TRUE(b.plan->LastLoadIncomplete());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "16777215"));
}

}  // namespace

namespace {

// Returns the first window in the area's object order, or null if there is none, so callers check
// before use.
WindowObject* FirstWindow(PlanArea& area) {
  for (BoxObject* bo : area.BoxObjects())
    if (auto* w = dynamic_cast<WindowObject*>(bo)) return w;
  return nullptr;
}

TEST_F(PlanProjectFileRoundTrip, AWindowOnASlantedWallStaysWhereItWasOverSaveAndOpenCycles) {
  const fs::path path = dir / "Косая.qzx";
  std::vector<Vector3> positions;
  {
    PlanScene a;
    PlanArea::PlanFloor* ground = a.Area().FirstFloor();
    const auto node = ground->Nodes()[1];
    // Shifting the corner along both axes tilts the walls that meet there, so the one picked below
    // is slanted whichever it is.
    node->SetPosition(node->Position() + Vector2(1.5f, 0.5f));
    node->EnqueueRelativeWallsUpdate();
    // Gives the queued wall update frames to run before the wall's ends are read.
    a.world.StepFrames(5, 0.02f);
    const auto wall = node->RelativeWalls()[0];
    const Vector3 middle = (wall->N1()->WorldPosition() + wall->N2()->WorldPosition()) * 0.5f + Vector3(0, 1, 0);
    WindowObject* window = a.Area().CreateNewWindowObject(nullptr, 16);
    window->SetScale(Vector3(0.8f, 1.2f, 0.1f));
    // A fifth of the wall's length past its middle, which is 0.7 of the way from N1 to N2. Off the
    // centre, a window that snapped back to the middle would be noticed. The point is turned into
    // the plan's local space for the placement.
    const Vector3 local = a.Area().Trs()->InverseTransformPoint(middle + (wall->N2()->WorldPosition() - wall->N1()->WorldPosition()) * 0.2f);
    window->PlaceToFloor(local, Vector3(0, 1, 0));
    a.world.StepFrames(5, 0.02f);
    positions.push_back(window->GetTransform().GetPosition());
    a.saver->AutoSaveToFile(path.string());
  }
  // Each cycle opens what the one before it wrote and overwrites the file, so a small shift per
  // open would add up.
  for (int cycle = 0; cycle < 3; ++cycle) {
    PlanScene b;
    b.Open(path);
    WindowObject* window = FirstWindow(b.Area());
    ASSERT_NE(window, nullptr);
    positions.push_back(window->GetTransform().GetPosition());
    b.saver->AutoSaveToFile(path.string());
  }
  for (std::size_t i = 1; i < positions.size(); ++i) {
    SCOPED_TRACE(i);
    // Measured against the first position, not the previous one: a drift of 0.0005 per cycle would
    // pass between neighbours but reach 0.0015 by the third and fail here.
    testing_support::ExpectNear(positions[i], positions[0], 1e-3f);
  }
}

}  // namespace
