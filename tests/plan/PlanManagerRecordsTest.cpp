// The plan manager's side of plan records: reading a project text as a plan, refusing a damaged
// one before anything changes, the record parts written by the layers above, room templates.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"
#include "tests/plan/PlanManagerFixture.h"

namespace plan_testing {
namespace {

class PlanManagerRecords : public PlanManagerFixture {
 protected:
  // The dialog manager is reached through a static accessor and is not owned by the fixture, so an
  // alert left open by one test is taken down here. Otherwise the next test could read it as its
  // own TopDialog.
  ~PlanManagerRecords() override {
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // Null means either no dialog manager or no open alert, so tests assert on the pointer before
  // they read a title or body.
  engine::ui::DialogAlert* TopDialog() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }
  // Eighty steps of 1/60 s give about 1.33 s of world time. The tests look at the outcome of
  // DeserializeFromJson only after this wait.
  void WaitForRestoration() { world.StepFrames(80, 1.0f / 60.0f); }
};

TEST_F(PlanManagerRecords, AProjectTextOpensAsThePlanItWasSavedFrom) {
  manager->CreateRoom();
  Area()->AddNewFloor_CopyLast();
  Step();
  // The text has to be taken while the plan is still open, because ClearRoom on the next line
  // drops it.
  const std::string json = engine::JsonUtility::ToJson(*manager->Serialize());
  manager->ClearRoom();
  // A fresh plan has one floor, so the second floor found after the load can only have come from
  // the text.
  manager->CreateRoom();
  manager->DeserializeFromJson(json);
  WaitForRestoration();
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(Area()->FloorsCount(), 2);
  EXPECT_EQ(Area()->GetFloorAt(1)->WallsCount(), 4);
  EXPECT_EQ(Area()->GetFloorAt(1)->RoomsCount(), 1);
  EXPECT_EQ(Area()->SelectedFloor(), Area()->GetFloorAt(1));
  EXPECT_FALSE(manager->LastLoadIncomplete());
}

TEST_F(PlanManagerRecords, ADamagedPlanIsRefusedWithTheReasonAndAutosaveHeldBack) {
  manager->CreateRoom();
  Step();
  // The address is kept as well as the content: a refused load must leave this very floor in
  // place, not an equal one built again.
  const PlanArea::PlanFloor* before = FirstFloor();
  Serialization::PlanAreaData data;
  // Nodes 1 and 2 exist and the wall runs from 1 to 3. The expected message counts floors and
  // walls from one, so walls[0] is "стена 1", while the node is named by its own id, 3.
  data.schemeData.nodesD = {{1, {0, 0}}, {2, {1, 0}}};
  data.schemeData.walls.resize(1);
  data.schemeData.walls[0].n1 = 1;
  data.schemeData.walls[0].n2 = 3;
  bool started = false;
  // This event marks the start of the change to the open plan, so the flag staying false shows
  // that the refusal came earlier.
  manager->onDeserializeStart.Add([&](RoomArea*, Serialization::RoomAreaData*) { started = true; });
  manager->DeserializeFromJson(engine::JsonUtility::ToJson(data));
  WaitForRestoration();
  EXPECT_FALSE(started);
  EXPECT_EQ(FirstFloor(), before);
  EXPECT_EQ(FirstFloor()->WallsCount(), 4);
  EXPECT_TRUE(manager->LastLoadIncomplete());
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->GetTitle(), "Ошибка");
  EXPECT_NE(TopDialog()->GetBody().find("Этаж 1: стена 1 ссылается на отсутствующий узел 3"), std::string::npos);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot be opened"));

  // Loading a sound text, here the open plan's own, takes back the incomplete mark that the
  // refused one left.
  manager->DeserializeFromJson(engine::JsonUtility::ToJson(*manager->Serialize()));
  WaitForRestoration();
  EXPECT_FALSE(manager->LastLoadIncomplete());
}

// A wall end of 2^32 once kept its default, 0, which the older form counts as its first node: the
// plan opened with a wall joined where the file never said, and only a warning.
TEST_F(PlanManagerRecords, ANodeNumberBeyondThirtyTwoBitsRefusesThePlanWithItsReason) {
  manager->CreateRoom();
  Step();
  const PlanArea::PlanFloor* before = FirstFloor();
  // The first wall's n1 is pasted in as raw text, because a 32-bit field could not carry the
  // numbers tried below. The nodes have no ids here, so wall ends are positions counted from 0:
  // 0-1, 1-2, 2-3 and 3-0 close a 3 m square.
  const auto plan = [](const std::string& firstEnd) {
    return R"({"schemeData":{"height":2.5,)"
           R"("nodes":[{"x":0,"y":0,"z":0},{"x":3,"y":0,"z":0},{"x":3,"y":3,"z":0},{"x":0,"y":3,"z":0}],)"
           R"("walls":[{"n1":)" + firstEnd + R"(,"n2":1,"width":0.2},{"n1":1,"n2":2,"width":0.2},)"
           R"({"n1":2,"n2":3,"width":0.2},{"n1":3,"n2":0,"width":0.2}],"rooms":[{"wallIds":[0,1,2,3]}]}})";
  };
  // 4294967296 is one more than the largest unsigned 32-bit number, -1 lies below zero, and 1e12
  // is too large and written with an exponent.
  for (const char* end : {"4294967296", "-1", "1e12"}) {
    SCOPED_TRACE(end);
    // Without this the alert from the previous pass would still be on top and could satisfy the
    // checks below.
    engine::ui::DialogManager::Instance().HideAll();
    manager->DeserializeFromJson(plan(end));
    WaitForRestoration();
    EXPECT_EQ(FirstFloor(), before) << "the open plan stays";
    EXPECT_TRUE(manager->LastLoadIncomplete());
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_NE(TopDialog()->GetBody().find("номер узла или конца стены вне пределов"), std::string::npos)
        << TopDialog()->GetBody();
  }
  // The same plan with its first end in range opens.
  manager->DeserializeFromJson(plan("0"));
  WaitForRestoration();
  EXPECT_FALSE(manager->LastLoadIncomplete());
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(FirstFloor()->WallsCount(), 4);
}

TEST_F(PlanManagerRecords, TheLayersAboveWriteTheirPartsWhileThePlanIsSaved) {
  manager->CreateRoom();
  manager->onSerializePlanRecord.Add([](Serialization::PlanAreaData* data) {
    data->dimensionsData.meters.resize(1);
    data->dimensionsData.meters[0].lineOffset = 0.1f;
  });
  // This listener throws after the first has written its part. Serialize must still return the
  // record, with that part and the plan's four walls in it, and leave the message in the log.
  manager->onSerializePlanRecord.Add([](Serialization::PlanAreaData*) { throw std::runtime_error("notes broke"); });
  const auto data = std::dynamic_pointer_cast<Serialization::PlanAreaData>(manager->Serialize());
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->dimensionsData.meters.size(), 1u);
  EXPECT_EQ(data->schemeData.walls.size(), 4u);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "notes broke") || log.Has(engine::LogType::Error, "notes broke"));
}

TEST_F(PlanManagerRecords, ARoomTemplateIsAFloorSchemeText) {
  Serialization::FloorSchemeData scheme;
  scheme.nodesD = {{1, {0, 0}}, {2, {3, 0}}, {3, {0, 3}}};
  scheme.walls.resize(3);
  // Wall ends are node ids, counted from 1 here, and the three pairs close a right triangle with 3
  // m legs. The room's wallIds below are instead positions in the walls list, counted from 0.
  const std::uint32_t ends[3][2] = {{1, 2}, {2, 3}, {3, 1}};
  for (int i = 0; i < 3; ++i) {
    scheme.walls[i].n1 = ends[i][0];
    scheme.walls[i].n2 = ends[i][1];
    scheme.walls[i].width = 0.2f;
  }
  scheme.rooms.resize(1);
  scheme.rooms[0].wallIds = {0, 1, 2};
  scheme.rooms[0].name = "Кладовая";
  manager->roomTemplates = {engine::JsonUtility::ToJson(scheme)};
  manager->CreateRoom();
  ASSERT_EQ(FirstFloor()->WallsCount(), 3);
  ASSERT_EQ(FirstFloor()->RoomsCount(), 1);
  EXPECT_EQ(FirstFloor()->Rooms()[0]->RoomName(), "Кладовая");

  // CreateRoom keeps a plan that is already open, so the next template is read only after a clear.
  manager->ClearRoom();
  // The text breaks off in the middle of the JSON. The floor is still created, but bare: the
  // default four-walled room does not step in for a template that fails to load.
  manager->roomTemplates = {"{\"walls\":"};
  manager->CreateRoom();
  EXPECT_EQ(FirstFloor()->WallsCount(), 0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "the room template does not load"));
}

}  // namespace
}  // namespace plan_testing
