// The pointer input of the room scene: clicks, long presses and double clicks select and release
// objects and surfaces; a drag of the selection moves it as one move and one rotate command.
#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

class PointerInputTest : public InputTest {
 protected:
  PointerInputTest() {
    chair = Box("chair", {0, 1, 0});
    wallPiece = wall->AddComponent<FurnitureController>();
  }
  void Press(engine::Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    Frame();
  }
  void Release() {
    drive.MouseUp(0);
    Frame();
  }
  void Click(engine::Vector2 at) {
    Press(at);
    Release();
  }
  // Moves the held pointer in `frames` equal steps.
  void DragBy(engine::Vector2 delta, int frames) {
    for (int i = 0; i < frames; ++i) {
      drive.MoveMouseBy(delta / static_cast<float>(frames));
      Frame();
    }
  }

  static constexpr engine::Vector2 kOnChair{500, 400};
  static constexpr engine::Vector2 kOnFloor{500, 100};
  static constexpr engine::Vector2 kOnWall{650, 450};
  RoomObject* chair = nullptr;
  FurnitureController* wallPiece = nullptr;
};

TEST_F(PointerInputTest, AClickSelectsTheObjectAndAClickOnTheFloorReleasesIt) {
  Click(kOnChair);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
  EXPECT_FALSE(input->Moving());
  Click(kOnFloor);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
}

TEST_F(PointerInputTest, AWholeDragIsOneMoveAndOneRotateCommand) {
  editor->SelectRoomObject(chair);
  const Vector3 start = chair->GetTransform().GetPosition();
  Press(kOnChair);
  DragBy({0, -30}, 6);
  EXPECT_TRUE(input->Moving());
  EXPECT_TRUE(editor->moving);  // copied at the end of the input's step
  DragBy({0, -200}, 4);
  Release();
  EXPECT_FALSE(input->Moving());
  ASSERT_EQ(stack.commands.size(), 2u);
  EXPECT_EQ(stack.Count("move"), 1);
  EXPECT_EQ(stack.Count("rotate"), 1);
  const Vector3 end = chair->GetTransform().GetPosition();
  EXPECT_GT((end - start).SqrMagnitude(), 1.0f);
  EXPECT_EQ(stack.commands[0]->start, start);
  EXPECT_EQ(stack.commands[0]->goal, end);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
  // A second drag is a second pair.
  Press({engine::Input::MousePosition().x, engine::Input::MousePosition().y});
  DragBy({0, 20}, 3);
  Release();
  EXPECT_EQ(stack.commands.size(), 4u);
}

TEST_F(PointerInputTest, ADragThatStartsOnAScreenElementOverThePieceLeavesThePieceWhereItIs) {
  editor->SelectRoomObject(chair);
  // A small screen element (a device's badge) over the selected piece.
  SceneObject& canvasObject = engine::ui::CreateUIObject("Canvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>();
  SceneObject& badge = engine::ui::CreateUIObject("Badge", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(badge);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(kOnChair);
  rect->SetSizeDelta({30, 30});
  badge.AddComponent<engine::ui::Image>();
  Frame();
  const Vector3 start = chair->GetTransform().GetPosition();
  Press(kOnChair);
  // Off the element at once, as a hand quicker than the element's own follow.
  DragBy({0, -200}, 6);
  Release();
  EXPECT_EQ(chair->GetTransform().GetPosition(), start);
  EXPECT_TRUE(stack.commands.empty());
  // A drag that starts on the piece itself still moves it.
  engine::Object::DestroyImmediate(&canvasObject);
  Press(kOnChair);
  DragBy({0, -200}, 6);
  Release();
  EXPECT_GT((chair->GetTransform().GetPosition() - start).SqrMagnitude(), 1.0f);
}

// At a low frame rate the pointer is off the piece in the first frame after the press, before the
// piece has moved: the long press that frame brings must not pick again and drop the drag.
TEST_F(PointerInputTest, APressOnTheSelectionThatLeavesItInTheNextFrameStillDragsIt) {
  for (const float firstStep : {40.0f, 120.0f, 250.0f}) {
    SCOPED_TRACE(firstStep);
    editor->SelectRoomObject(chair);
    Frame();
    const Vector3 start = chair->GetTransform().GetPosition();
    Press(kOnChair);
    EXPECT_TRUE(input->Moving());
    DragBy({0, -firstStep}, 1);
    EXPECT_TRUE(input->Moving()) << "the drag holds the piece";
    EXPECT_TRUE(editor->moving);
    DragBy({0, -60}, 3);
    EXPECT_TRUE(input->Moving());
    Release();
    EXPECT_GT((chair->GetTransform().GetPosition() - start).SqrMagnitude(), 0.01f) << "the piece went with the pointer";
    EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
    chair->GetTransform().SetPosition(start);
    world.StepFrames(40);
  }
}

// A hand that presses on a piece not yet selected and moves on at once, the press and the first
// step in one frame: the piece is selected and dragged (one move command), not left to the view.
TEST_F(PointerInputTest, AQuickDragOnAPieceNotYetSelectedSelectsAndMovesIt) {
  for (const bool anotherSelected : {false, true}) {
    SCOPED_TRACE(anotherSelected);
    RoomObject* other = Box("other", {3, 1, 0});
    if (anotherSelected) editor->SelectRoomObject(other);
    Frame();
    const Vector3 start = chair->GetTransform().GetPosition();
    const std::size_t commands = stack.commands.size();
    drive.MoveMouse(kOnChair);
    drive.MouseDown(0);
    drive.MoveMouseBy({0, -40});
    Frame();
    DragBy({0, -160}, 4);
    EXPECT_TRUE(input->Moving());
    EXPECT_TRUE(editor->IsCurrentSelectedGameObjectMoving());
    Release();
    EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
    EXPECT_GT((chair->GetTransform().GetPosition() - start).SqrMagnitude(), 1.0f) << "the piece went with the pointer";
    EXPECT_EQ(other->GetTransform().GetPosition(), Vector3(3, 1, 0));
    ASSERT_EQ(stack.commands.size(), commands + 2);
    EXPECT_EQ(stack.commands[commands]->kind, "move");
    EXPECT_EQ(stack.commands[commands]->start, start);
    EXPECT_EQ(stack.commands[commands]->goal, chair->GetTransform().GetPosition());
    editor->OnChangeCurrentSelection(nullptr, false);
    chair->GetTransform().SetPosition(start);
    engine::Object::DestroyImmediate(&other->GetSceneObject());
    world.StepFrames(40);
  }
}

// A press on a piece that stays within a few pixels is a click: the piece is selected at the
// release where it stood; a pinned piece is never taken by a drag.
TEST_F(PointerInputTest, APressThatHardlyMovesOrAPinnedPieceLeavesThePieceWhereItIs) {
  const Vector3 start = chair->GetTransform().GetPosition();
  Press(kOnChair);
  DragBy({2, 1}, 2);
  Release();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
  EXPECT_EQ(chair->GetTransform().GetPosition(), start);
  EXPECT_TRUE(stack.commands.empty());
  editor->OnChangeCurrentSelection(nullptr, false);
  world.StepFrames(40);
  chair->SetDragStatic(true);
  Press(kOnChair);
  DragBy({0, -200}, 5);
  Release();
  EXPECT_EQ(chair->GetTransform().GetPosition(), start);
  EXPECT_TRUE(stack.commands.empty());
}

// What the view asks before it takes a primary press: is it the editor's, to drag a piece with?
TEST_F(PointerInputTest, APressOnAMovablePieceIsTheEditorsAndOneOnTheFloorIsNot) {
  struct Case {
    const char* name;
    engine::Vector2 at;
    std::function<void(bool)> set;
    bool editors;
  };
  const Case cases[] = {
      {"a piece", kOnChair, [](bool) {}, true},
      {"the floor", kOnFloor, [](bool) {}, false},
      {"a wall", kOnWall, [](bool) {}, false},
      {"the selected piece", kOnChair, [this](bool on) { editor->SelectRoomObject(on ? chair : nullptr); }, true},
      {"a pinned piece", kOnChair, [this](bool on) { chair->SetDragStatic(on); }, false},
      {"Ctrl held", kOnChair,
       [this](bool on) { on ? drive.KeyDown(engine::KeyCode::LeftControl) : drive.KeyUp(engine::KeyCode::LeftControl); },
       false},
      {"a catalog drag", kOnChair, [](bool on) { DragItemController::isDragging = on; }, false},
      {"the left button locked", kOnChair, [this](bool on) { input->lockLeftButtonSelection = on; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(true);
    drive.MoveMouse(c.at);
    Frame();
    EXPECT_EQ(input->PressDragsPieceAtPointer(), c.editors);
    c.set(false);
    Frame();
  }
}

TEST_F(PointerInputTest, AFarDragOnTheFloorKeepsTheSelection) {
  editor->SelectRoomObject(chair);
  Press(kOnFloor);
  DragBy({60, 0}, 3);  // 20 px a frame: a camera orbit, not a click
  Release();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);
  EXPECT_TRUE(stack.commands.empty());
}

TEST_F(PointerInputTest, AClickOnAWallSelectsItAndTheNextClickReleasesIt) {
  Click(kOnWall);
  EXPECT_EQ(editor->CurrentWall(), wallPiece);
  Click(kOnWall);
  EXPECT_EQ(editor->CurrentWall(), nullptr);
}

TEST_F(PointerInputTest, WithWallSelectionDisabledOnlyADoubleClickOrThe2DViewSelectsAWall) {
  input->disableSelectWall = true;
  PlanManager::currentViewMode = PlanViewMode::_3D;
  Click(kOnWall);
  EXPECT_EQ(editor->CurrentWall(), nullptr);
  Frame();
  Click(kOnWall);  // within the double-click time of the first press
  EXPECT_EQ(editor->CurrentWall(), wallPiece);
  Click(kOnWall);
  EXPECT_EQ(editor->CurrentWall(), nullptr);
  world.StepFrames(40);
  PlanManager::currentViewMode = PlanViewMode::_2D;
  Click(kOnWall);
  EXPECT_EQ(editor->CurrentWall(), wallPiece);
}

TEST_F(PointerInputTest, PausesAndLocksLeaveTheSelectionAlone) {
  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"left-button lock", [this](bool on) { input->lockLeftButtonSelection = on; }},
      {"Alt held", [this](bool on) { on ? drive.KeyDown(engine::KeyCode::LeftAlt) : drive.KeyUp(engine::KeyCode::LeftAlt); }},
      {"catalog drag", [](bool on) { DragItemController::isDragging = on; }},
      {"input locked", [](bool on) { CustomInput::globalLockInput = on; }},
      {"multi-selection mode", [](bool on) { RoomObjectsPositioningController::multiSelectionMode = on; }},
      {"corner gizmo hovered", [](bool on) { GizmoDragState::sceneGizmoHovered = on; }},
  };
  for (const Case& c : cases) {
    c.set(true);
    Click(kOnChair);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr) << c.name;
    c.set(false);
    world.StepFrames(40);
  }
}

TEST_F(PointerInputTest, WithASelectionAPressBecomesALongPressOnTheNextFrame) {
  editor->SelectRoomObject(chair);
  Frame();
  EXPECT_FLOAT_EQ(input->holdDelay, 0.001f);
  Press(kOnChair);
  EXPECT_FALSE(input->holding);
  Frame();
  EXPECT_TRUE(input->holding);
  Release();
}

TEST_F(PointerInputTest, ClickDelaysScaleWithTheFrameTime) {
  struct Case {
    float dt, click, hold;
  };
  for (const Case c : {Case{0.007f, 0.25f, 0.075f}, Case{0.014f, 0.25f, 0.15f}, Case{0.021f, 0.375f, 0.225f},
                       Case{0.1f, 0.5f, 0.3f}}) {
    world.Step(c.dt);
    EXPECT_NEAR(input->clickDelay, c.click, 1e-5f) << c.dt;
    EXPECT_NEAR(input->holdDelay, c.hold, 1e-5f) << c.dt;
  }
}

TEST_F(PointerInputTest, AGizmoDragOrFocusLossClearsTheClickMemory) {
  for (int way = 0; way < 2; ++way) {
    editor->SelectRoomObject(chair);
    Press(kOnChair);
    DragBy({0, -10}, 2);
    ASSERT_TRUE(input->dragBeforeUp);
    if (way == 0) {
      GizmoDragState::isDragging = true;
      Frame();
      GizmoDragState::isDragging = false;
    } else {
      input->OnApplicationFocus(false);
    }
    EXPECT_FALSE(input->dragBeforeUp) << way;
    EXPECT_FALSE(input->dragBeforeUpWithThreshold) << way;
    EXPECT_FALSE(input->holding) << way;
    EXPECT_EQ(input->lastHold, RoomObjectsPositioningController::kNoHold) << way;
    Release();
    world.StepFrames(40);
  }
}

}  // namespace
}  // namespace editor_test
