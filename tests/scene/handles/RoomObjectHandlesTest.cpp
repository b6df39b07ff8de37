/*
 * Drives a room object's transform handles with simulated drags and checks both what happens to
 * the object and what is recorded for undo. The fixture places a unit box at (5, 0.5, 5) in an
 * area and installs a recorder as the ITransformCommands provider. A drag then runs from the
 * handle through the object into a recorded command, and the tests compare that command's start
 * and goal with the object's own position, rotation or size. The provider slot is static, so it is
 * filled before each test and emptied after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Provider.h"
#include "core/undo/ITransformCommands.h"
#include "engine/physics/BoxCollider.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"
#include "tests/scene/handles/HandlesFixture.h"

namespace handles_test {
namespace {

enum class Kind { Move, Rotate, Scale };

// The goal begins equal to the start and moves only through SetGoal, which also counts its calls.
// Execute and UnExecute do nothing, so any movement a test sees comes from the drag itself and not
// from the command.
class RecordedCommand : public ITransformCommand {
 public:
  RecordedCommand(Kind k, const Vector3& s) : kind(k), start(s), goal(s) {}
  void SetGoal(const Vector3& g) override {
    goal = g;
    ++goalChanges;
  }
  void Execute() override {}
  void UnExecute() override {}
  Kind kind;
  Vector3 start, goal;
  int goalChanges = 0;
};

class Recorder : public ITransformCommands {
 public:
  // Shared ownership keeps the commands readable after the object that asked for them has dropped
  // its own pointer.
  std::vector<std::shared_ptr<RecordedCommand>> commands;
  std::shared_ptr<ITransformCommand> Add(Kind k, const Vector3& start, const Vector3& goal) {
    // A command has to be requested before anything has moved, with start and goal equal; the new
    // value arrives later through SetGoal. A request made after the first movement would fail
    // here.
    EXPECT_EQ(start, goal);
    commands.push_back(std::make_shared<RecordedCommand>(k, start));
    return commands.back();
  }
  std::shared_ptr<ITransformCommand> RecordMoveCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add(Kind::Move, s, g);
  }
  std::shared_ptr<ITransformCommand> RecordRotateCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add(Kind::Rotate, s, g);
  }
  std::shared_ptr<ITransformCommand> RecordScaleCommand(const Vector3& s, const Vector3& g, RoomObject*) override {
    return Add(Kind::Scale, s, g);
  }
};

class RoomObjectHandles : public HandlesTest {
 protected:
  RoomObjectHandles() {
    Provider<ITransformCommands>::Set([this]() -> ITransformCommands* { return &recorder; });
    area = SceneObject::Create("Area")->AddComponent<BoxArea>();
    area->Init(3, 10, 10, nullptr, false, false);
    ro = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
    area->AddBoxObject(ro);
    ro->GetTransform().SetPosition({5, 0.5f, 5});
  }
  // The provider's function captures this fixture, so it must be removed before the fixture dies,
  // or a later lookup would call into a destroyed object.
  ~RoomObjectHandles() override { Provider<ITransformCommands>::Set({}); }

  // One drag of the move handle along its x axis through the given world x positions.
  void DragMove(std::initializer_list<float> xs) {
    // The drag starts from the handle's present x, and each step begins where the previous one
    // ended, so the steps add up. From x = 5, the positions 5.2, 5.4 and 5.5 give moves of 0.2,
    // 0.2 and 0.1.
    float from = move->GetTransform().GetPosition().x;
    move->BeginDrag();
    for (float x : xs) {
      move->DragAxis(0, *front, Screen(*front, {from, 0.5f, 5}), Screen(*front, {x, 0.5f, 5}));
      from = x;
    }
    move->EndDrag();
  }

  Recorder recorder;
  BoxArea* area = nullptr;
  RoomObject* ro = nullptr;
};

TEST_F(RoomObjectHandles, EachMoveDragRecordsOneCommandWhoseGoalFollows) {
  ro->ShowHandle(HT::Move, false);
  ASSERT_EQ(ro->m_currentActiveGizmo.Get(), move);
  ExpectNear(move->GetTransform().GetPosition(), {5, 0.5f, 5});
  EXPECT_FLOAT_EQ(move->baseScale, 3);

  DragMove({5.2f, 5.4f, 5.5f});
  ASSERT_EQ(recorder.commands.size(), 1u);
  const RecordedCommand& c = *recorder.commands[0];
  EXPECT_EQ(c.kind, Kind::Move);
  ExpectNear(c.start, {5, 0.5f, 5});
  ExpectNear(c.goal, {5.5f, 0.5f, 5}, 1e-3f);
  // One goal change per drag step, all on the same command: three positions, one command, three
  // calls.
  EXPECT_EQ(c.goalChanges, 3);
  ExpectNear(ro->GetTransform().GetPosition(), {5.5f, 0.5f, 5}, 1e-3f);
  ExpectNear(move->GetTransform().GetPosition(), ro->WPos(), 1e-4f);

  // A new drag must open a new command instead of extending the old one, and its start is the 5.5
  // where the first drag ended.
  DragMove({6});
  ASSERT_EQ(recorder.commands.size(), 2u);
  ExpectNear(recorder.commands[1]->start, {5.5f, 0.5f, 5}, 1e-3f);
  ExpectNear(recorder.commands[1]->goal, {6, 0.5f, 5}, 1e-3f);
}

TEST_F(RoomObjectHandles, ARebindTakesTheHandleAwayFromTheFormerObject) {
  RoomObject* other = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
  other->GetTransform().SetPosition({2, 0.5f, 2});
  ro->ShowHandle(HT::Move, false);
  // Both objects use the same move handle, so the second ShowHandle takes it over. The drag then
  // starts at x = 2, and the first object has to stay at x = 5.
  other->ShowHandle(HT::Move, false);
  DragMove({2.5f});
  ExpectNear(ro->GetTransform().GetPosition(), {5, 0.5f, 5});
  ExpectNear(other->GetTransform().GetPosition(), {2.5f, 0.5f, 2}, 1e-3f);
  // A destroyed object's handle callbacks do nothing.
  engine::Object::DestroyImmediate(&other->GetSceneObject());
  DragMove({3});
  // The single command comes from the drag before the object was destroyed; the drag after it adds
  // none.
  EXPECT_EQ(recorder.commands.size(), 1u);
}

TEST_F(RoomObjectHandles, LockedHandlesShowNothing) {
  ro->m_staticTrsFlags = RoomObject::StaticTransformFlags::HandlesStatic;
  manager->ShowHandle(HT::Rotate);
  // True asks for the small size, yet the size stays Big and the manager still has the rotate
  // handle selected: a locked object refuses before it changes any handle state.
  ro->ShowHandle(HT::Move, true);
  EXPECT_FALSE(ro->m_currentActiveGizmo.Exists());
  EXPECT_EQ(manager->LastSelectedHandle(), rotate);
  EXPECT_EQ(ro->m_currentGizmoSize, RoomObject::ActiveHandleSize::Big);
}

TEST_F(RoomObjectHandles, ARotateDragRecordsOneCommandAndEndsWallTurning) {
  ro->ShowHandle(HT::Rotate, false);
  rotate->BeginDrag();
  // Seen from above around the centre (5, 5), the pointer goes from (1, 0) through (0.5, 0.87) to
  // (0, 1), which is 60 and then 90 degrees. The object's y rotation ends at 270, that is, a
  // quarter turn in the negative direction.
  ASSERT_TRUE(rotate->DragAxis(1, *top, Screen(*top, {6, 0.5f, 5}), Screen(*top, {5.5f, 0.5f, 5.87f})));
  ASSERT_TRUE(rotate->DragAxis(1, *top, Screen(*top, {5.5f, 0.5f, 5.87f}), Screen(*top, {5, 0.5f, 6})));
  rotate->EndDrag();
  ASSERT_EQ(recorder.commands.size(), 1u);
  EXPECT_EQ(recorder.commands[0]->kind, Kind::Rotate);
  EXPECT_FALSE(ro->enableWallAutoRotation);
  EXPECT_NEAR(ro->currentRotation.y, 270, 0.1f);
  EXPECT_NEAR(recorder.commands[0]->goal.y, 270, 0.1f);
}

TEST_F(RoomObjectHandles, TheVolumeHandleShowsOnlyTheAxesTheItemMayChange) {
  Furniture item("Шкаф", Size(1, 1, 1));
  // The constraints name the axes that may not change, so locking Y and Z leaves the x grips as
  // the ones shown.
  item.size.constraints = static_cast<VectorConstraints>(static_cast<int>(VectorConstraints::Y) |
                                                         static_cast<int>(VectorConstraints::Z));
  item.size.scaleStep = 0.1f;
  auto* fc = ro->GetSceneObject().AddComponent<FurnitureController>();
  fc->furnitureModel = &item;
  ro->SetFurnitureController(fc);

  ro->ShowHandle(HT::Scale, false);
  EXPECT_EQ(scale->shownAxes, (std::array<bool, 3>{true, false, false}));
  EXPECT_FLOAT_EQ(scale->baseScale, 5);
  EXPECT_FLOAT_EQ(scale->gripPixelSize, 32);
  EXPECT_FLOAT_EQ(scale->scaleStep, 0.1f);
  ExpectNear(scale->currentScale, {1, 1, 1});

  scale->BeginDrag();
  // The size changes by twice the pointer's travel: 0.1 to the right makes a width of 1 into 1.2.
  ASSERT_TRUE(scale->DragGrip(0, 1, *front, Screen(*front, {5, 0.5f, 5}), Screen(*front, {5.1f, 0.5f, 5})));
  // A grip on a locked axis reports false and leaves the height at 1, even though the pointer
  // moved by 0.5.
  EXPECT_FALSE(scale->DragGrip(1, 1, *front, Screen(*front, {5, 0.5f, 5}), Screen(*front, {5, 1, 5})));
  scale->EndDrag();
  ExpectNear(ro->Size(), {1.2f, 1, 1}, 1e-3f);
  ASSERT_EQ(recorder.commands.size(), 1u);
  EXPECT_EQ(recorder.commands[0]->kind, Kind::Scale);
  ExpectNear(recorder.commands[0]->start, {1, 1, 1});
  ExpectNear(recorder.commands[0]->goal, {1.2f, 1, 1}, 1e-3f);
}

TEST_F(RoomObjectHandles, TheAxisHandleAddsItsChangeToTheSize) {
  ro->ShowHandle(HT::AxisScale, true);
  EXPECT_EQ(ro->m_currentGizmoSize, RoomObject::ActiveHandleSize::Small);
  // Here the pointer's travel is added once, not doubled as with the grips: from 0.5 to 0.8 is
  // 0.3, so the height becomes 1.3. No BeginDrag comes first, and one command is still recorded.
  ASSERT_TRUE(axisScale->DragAxis(1, *front, Screen(*front, {5, 0.5f, 5}), Screen(*front, {5, 0.8f, 5})));
  axisScale->EndDrag();
  ExpectNear(ro->Size(), {1, 1.3f, 1}, 1e-3f);
  ASSERT_EQ(recorder.commands.size(), 1u);
  ExpectNear(recorder.commands[0]->goal, {1, 1.3f, 1}, 1e-3f);
}

TEST_F(RoomObjectHandles, CurrentAndLastHandleFollowDisableShowAgainAndSelection) {
  HT type = HT::Move;
  EXPECT_FALSE(ro->GetCurrentHandleType(type));
  EXPECT_FALSE(ro->IsCurrentHandleBigSize());
  ro->ShowHandle(HT::Rotate, false);
  ASSERT_TRUE(ro->GetCurrentHandleType(type));
  EXPECT_EQ(type, HT::Rotate);
  EXPECT_TRUE(ro->IsCurrentHandleBigSize());

  // Disabling clears the current handle but remembers it and its size as the last one, which is
  // what ShowCurrentHandle brings back.
  ro->OnGizmoDisable();
  EXPECT_FALSE(ro->GetCurrentHandleType(type));
  EXPECT_TRUE(ro->IsLastHandleBigSize());
  ro->ShowCurrentHandle(false);
  EXPECT_EQ(ro->m_currentActiveGizmo.Get(), rotate);

  // A selection change forgets the last handle too, so the next ShowCurrentHandle has nothing to
  // restore and must fall back.
  ro->OnSelectionChange(true);
  EXPECT_FALSE(ro->m_currentActiveGizmo.Exists());
  EXPECT_FALSE(ro->m_lastActiveGizmo.Exists());
  ro->ShowCurrentHandle(true);  // no last handle: a small move handle
  EXPECT_EQ(ro->m_currentActiveGizmo.Get(), move);
  EXPECT_EQ(ro->m_currentGizmoSize, RoomObject::ActiveHandleSize::Small);
}

TEST_F(RoomObjectHandles, WithoutACommandStackDragsStillMove) {
  // Replaces the fixture's recorder with an empty provider. The object must cope with having no
  // command to update and still follow the drag.
  Provider<ITransformCommands>::Set({});
  ro->ShowHandle(HT::Move, false);
  DragMove({5.3f});
  ExpectNear(ro->GetTransform().GetPosition(), {5.3f, 0.5f, 5}, 1e-3f);
  EXPECT_EQ(ro->gizmoMoveCommand, nullptr);
}

}  // namespace
}  // namespace handles_test
