/*
 * Records edits to a small plan through the undo manager, then checks the stored records and the
 * plan after undo and redo. A point is opened and closed either by hand with StartRecord and
 * StopRecord or by a mouse or key press, and the changes made in between become its records.
 * Several changes to one entity merge into one record, and a point without records is not kept.
 * Entities recreated by undo or redo are looked up by id, because the old pointers refer to
 * destroyed ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/undo/EntitiesManager.h"
#include "core/undo/UndoManager.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanWall.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallData.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::LogCapture;
using Action = EntityActionType;

class UndoManagerTest : public ::testing::Test {
 protected:
  UndoManagerTest() {
    SceneObject* planObject = SceneObject::Create("Plan");
    plan = planObject->AddComponent<PlanManager>();
    area = planObject->AddComponent<PlanArea>();
    plan->planArea = area;
    floor = area->AddNewFloor(2.7f)->shared_from_this();
    // Added last, because it looks for the plan manager, which must exist by then.
    undo = SceneObject::Create("Undo")->AddComponent<UndoManager>();  // finds the plan manager
    world.Step(0.02f);
  }

  // Reduces a point to its actions in record order, so a test can compare them as one list and
  // catch extra records too.
  std::vector<Action> Actions(const UndoManager::UndoPoint& point) const {
    std::vector<Action> out;
    for (const auto& r : point.UndoRecordsList()) out.push_back(r.m_action);
    return out;
  }

  engine::World world;
  LogCapture log;
  PlanManager* plan;
  PlanArea* area;
  std::shared_ptr<PlanArea::PlanFloor> floor;
  UndoManager* undo;
};

TEST_F(UndoManagerTest, OffByDefaultAndRecordsOneGesturePerPressWhenSwitchedOn) {
  engine::InputDriver input;
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  world.Step(0.02f);
  input.MouseDown(0);
  world.Step(0.02f);
  // With the switch off, a press opens no point.
  EXPECT_FALSE(undo->IsRecording());
  input.MouseUp(0);
  world.Step(0.02f);

  undo->m_bAutoRecordOnInput = true;
  input.MouseDown(0);
  world.Step(0.02f);
  ASSERT_TRUE(undo->IsRecording());
  wall->SetWidth(0.5f);
  world.Step(0.02f);
  wall->SetWidth(0.6f);  // a later frame: announced again, the first snapshot stays
  input.MouseUp(0);
  world.Step(0.02f);  // the mouse counts as a touch until its ended phase has passed
  world.Step(0.02f);
  EXPECT_FALSE(undo->IsRecording());
  ASSERT_EQ(undo->UndoCount(), 1u);
  EXPECT_EQ(Actions(*undo->LastUndoPoint()), std::vector<Action>{Action::Changed});
  // The record count is logged at error level when the point closes, so the test looks for it
  // there.
  EXPECT_TRUE(log.Has(LogType::Error, "Last Undo Records 1"));

  // A press that changes nothing keeps nothing, but still logs its count.
  input.KeyDown(engine::KeyCode::A);
  world.Step(0.02f);
  // A released key closes the point after one step, where the mouse needed two.
  input.KeyUp(engine::KeyCode::A);
  world.Step(0.02f);
  EXPECT_FALSE(undo->IsRecording());
  EXPECT_EQ(undo->UndoCount(), 1u);
  EXPECT_TRUE(log.Has(LogType::Error, "Last Undo Records 0"));

  undo->Undo();
  // Undo goes back to the width before the press, not to the 0.5 set midway, and redo goes to the
  // last width, 0.6.
  EXPECT_FLOAT_EQ(wall->Width(), PlanArea::Wall::kInitialWidth);
  undo->Redo();
  EXPECT_FLOAT_EQ(wall->Width(), 0.6f);
}

TEST_F(UndoManagerTest, ChangedThenRemovedKeepsTheStateBeforeThePointAndUndoRecreatesIt) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  // The id is copied while the wall still exists; it is the way to find the recreated one.
  const engine::Guid id = wall->m_objectId;
  world.Step(0.02f);
  undo->StartRecord();
  wall->SetWidth(0.4f);
  wall->Destroy();
  undo->StopRecord();
  // The removal adds no second record: the Changed one already holds the state before the point,
  // which is enough to bring the wall back.
  EXPECT_EQ(Actions(*undo->LastUndoPoint()), std::vector<Action>{Action::Changed});
  EXPECT_TRUE(floor->walls.Empty());

  undo->Undo();
  auto* restored = EntitiesManager::GetObject<PlanArea::Wall>(id);
  ASSERT_NE(restored, nullptr);
  EXPECT_FLOAT_EQ(restored->Width(), PlanArea::Wall::kInitialWidth);
  EXPECT_EQ(restored->N2()->position, Vector2(4, 0));
  EXPECT_EQ(floor->walls.Size(), 1u);
}

// The three steps merge into a single Removed record. Its data has the width 0.3 that was set
// after the creation, so it is not a snapshot of the wall as first created.
TEST_F(UndoManagerTest, CreatedThenRemovedEndsAsARemovedRecord) {
  undo->StartRecord();
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  wall->SetWidth(0.3f);
  wall->Destroy();
  undo->StopRecord();
  ASSERT_EQ(undo->UndoCount(), 1u);
  const auto& records = undo->LastUndoPoint()->UndoRecordsList();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].m_action, Action::Removed);
  auto* data = dynamic_cast<Serialization::PlanWallData*>(records[0].m_serializedData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->width, 0.3f);
}

TEST_F(UndoManagerTest, UndoOfACreatedBoxObjectDestroysItAndRedoRecreatesItUnderTheSameId) {
  undo->StartRecord();
  RoomObject* ro = area->CreateNewRoomObject();
  // Moving an object created in the same point leaves its record as Created, with no Changed
  // record beside it.
  ro->SetWorldPosition(Vector3(1, 0, 1));
  const engine::Guid id = ro->m_objectId;
  undo->StopRecord();
  EXPECT_EQ(Actions(*undo->LastUndoPoint()), std::vector<Action>{Action::Created});

  undo->Undo();
  // The object is gone from the lookup as soon as Undo returns, before the world steps.
  EXPECT_EQ(EntitiesManager::GetObject<RoomObject>(id), nullptr);
  world.Step(0.02f);
  undo->Redo();
  RoomObject* again = EntitiesManager::GetObject<RoomObject>(id);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CurrentPostion(), Vector3(1, 0, 1));  // the snapshot taken just before the undo
  EXPECT_EQ(again->parentArea.Get(), area);
}

TEST_F(UndoManagerTest, UndoWhileAPointIsOpenBreaksTheOpenPoint) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  world.Step(0.02f);
  undo->StartRecord();
  wall->SetWidth(0.5f);
  undo->StopRecord();
  world.Step(0.02f);
  undo->StartRecord();
  // A second start returns null and logs an error, but leaves the first point open, as the message
  // from Undo below shows.
  EXPECT_EQ(undo->StartRecord(), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "You try started New Undo Record, before old record was stoped"));
  undo->Undo();
  EXPECT_FALSE(undo->IsRecording());
  EXPECT_TRUE(log.Has(LogType::Error, "Last Undo Point Is Break Cause UndoPoint.Undo() Calling"));
  // Undo has already closed the open point, so there is nothing left to stop or break and both
  // calls return false.
  EXPECT_FALSE(undo->StopRecord());
  EXPECT_FALSE(undo->BreakRecord());
}

TEST_F(UndoManagerTest, TheOldestPointGivesWayPastTheLimitAndANewPointEmptiesRedo) {
  undo->m_iMaxUndoSize = 2;
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  // Three points for a limit of two: the one leading to 0.3 is dropped, and those leading to 0.4
  // and 0.5 stay.
  for (float w : {0.3f, 0.4f, 0.5f}) {
    world.Step(0.02f);
    undo->StartRecord();
    wall->SetWidth(w);
    undo->StopRecord();
  }
  EXPECT_EQ(undo->UndoCount(), 2u);
  undo->Undo();
  // Two undos take the width from 0.5 to 0.4 and then to 0.3; the third finds no point and changes
  // nothing.
  undo->Undo();
  undo->Undo();  // the first point was dropped
  EXPECT_FLOAT_EQ(wall->Width(), 0.3f);
  EXPECT_EQ(undo->RedoCount(), 2u);
  world.Step(0.02f);
  undo->StartRecord();
  wall->SetWidth(0.9f);
  undo->StopRecord();
  EXPECT_EQ(undo->RedoCount(), 0u);
}

// An entity whose snapshot fails: the failure is logged and nothing is recorded for it.
class BrokenEntity : public engine::Component, public ISerializableEntity {
 public:
  // Throws whenever a snapshot is asked for, so registering this entity while a point is open runs
  // into the failure.
  std::shared_ptr<IEntityData> ESerialize() override { throw std::runtime_error("snapshot broke"); }
  void EDeserialize(const std::shared_ptr<IEntityData>&) override {}
  bool DestroyObject() override { return false; }
};

TEST_F(UndoManagerTest, AFailingSnapshotIsLoggedAndTheOperationGoesOn) {
  undo->StartRecord();
  auto* broken = SceneObject::Create("Broken")->AddComponent<BrokenEntity>();
  engine::Guid id;
  // Registration still succeeds and fills in the id, although the snapshot taken for the open
  // point throws.
  EXPECT_TRUE(EntitiesManager::TryRegisterObject(broken, id));
  undo->StopRecord();
  // The failed snapshot left the point without records, so it is not kept.
  EXPECT_EQ(undo->UndoCount(), 0u);
  EXPECT_TRUE(log.Has(LogType::Exception, "snapshot broke"));
  EXPECT_TRUE(EntitiesManager::ContainsID(id));
}

}  // namespace
