// The rotation button: the drag angle, the start and end of a drag, the fixed steps, its place on
// the screen, the flip tool, and a whole turn of the selection through the editor.
#include <string>
#include <vector>

#include "editor/RotationButton.h"
#include "furniture/parts/FlipTool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Drives a rotation button on a canvas and records its start, end and angle callbacks. A drag
// begins with StartRotation or Activate, not with a mouse press; from then on each frame reports
// the angle between the pointer's start and its present place, until the primary button is
// released. The last test binds the button to the editor instead, where the reported angles turn
// the selected object and the whole turn becomes one command.
class RotationButtonTest : public InputTest {
 protected:
  RotationButtonTest() {
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject& o = engine::ui::CreateUIObject("Rotate", &canvas->GetTransform());
    button = o.AddComponent<RotationButton>();
    button->canvas = canvas;
    button->onStartRotation = [this] { calls.push_back("start"); };
    button->onEndRotation = [this] { calls.push_back("end"); };
    button->onRotation = [this](float a) { angles.push_back(a); };
    Frame();
  }
  // The extra object is registered in the button's own list, which is what lets Activate work and
  // what a release shows again.
  SceneObject* Extra(const std::string& name) {
    SceneObject& o = engine::ui::CreateUIObject(name, &canvas->GetTransform());
    button->additioanalRotateButtons.emplace_back(&o);
    return &o;
  }

  engine::ui::Canvas* canvas = nullptr;
  RotationButton* button = nullptr;
  std::vector<std::string> calls;
  std::vector<float> angles;
};

TEST_F(RotationButtonTest, TheDragAngleIsMeasuredFromTheStartInTwoDecimals) {
  struct Case {
    float dx, width, angle;
  };
  // The angle is -720 * dx / width, so half the screen's width is a full turn and a move to the
  // right is negative. For 7 of 1366 that is -3.6896, rounded to -3.69. A width of 0 gives 0
  // instead of a division by zero.
  for (const Case c : {Case{500, 1000, -360}, Case{-500, 1000, 360}, Case{250, 1000, -180}, Case{1, 1000, -0.72f},
                       Case{7, 1366, -3.69f}, Case{0, 1000, 0}, Case{10, 0, 0}})
    EXPECT_FLOAT_EQ(RotationButton::DragAngle(c.dx, c.width), c.angle) << c.dx << " of " << c.width;
}

TEST_F(RotationButtonTest, ADragReportsEveryFrameAndEndsAtThePrimaryRelease) {
  drive.MoveMouse({300, 300});
  Frame();
  button->StartRotation();
  EXPECT_TRUE(button->rotating);
  // A move of 500 px on the 1000 px wide screen gives -360.
  drive.MoveMouse({800, 300});
  Frame();
  Frame();  // reported also when the pointer stands still
  // No button has been held so far, so a press is needed only to make the release that ends the
  // drag.
  drive.MouseDown(0);
  Frame();
  drive.MouseUp(0);
  Frame();
  EXPECT_FALSE(button->rotating);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
  ASSERT_GE(angles.size(), 2u);
  EXPECT_FLOAT_EQ(angles[0], -360);
  EXPECT_FLOAT_EQ(angles[1], -360);
}

// The release does its clean-up whether or not a drag was running: the hidden extra button is
// shown and the component disables itself. Only the end callback depends on a drag.
TEST_F(RotationButtonTest, AReleaseWithoutADragRaisesNoEndButStillDeactivates) {
  SceneObject* extra = Extra("left");
  button->useAdditionalButtons = true;
  extra->SetActive(false);
  drive.MouseDown(0);
  Frame();
  drive.MouseUp(0);
  Frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(extra->ActiveSelf());
  EXPECT_FALSE(button->IsEnabled());
}

// With an empty list Activate does nothing at all. With one entry it starts the drag and hides
// that entry for the duration.
TEST_F(RotationButtonTest, ActivateNeedsTheAdditionalButtons) {
  button->Activate();
  EXPECT_FALSE(button->rotating);
  EXPECT_TRUE(calls.empty());
  SceneObject* extra = Extra("left");
  button->Activate();
  EXPECT_TRUE(button->rotating);
  EXPECT_FALSE(extra->ActiveSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
}

TEST_F(RotationButtonTest, FixedStepsNeedACallbackAndUseTheStepBothWays) {
  button->RotateRight();  // no callback bound: nothing
  std::vector<float> steps;
  button->onFixedRotation = [&](float v) { steps.push_back(v); };
  button->rotateStep = 20;
  button->RotateRight();
  button->RotateLeft();
  EXPECT_EQ(steps, (std::vector<float>{20, -20}));
}

// The position is given in world space and kept in screen space. During a drag the call is
// ignored, so the button does not move away under the pointer while the object turns.
TEST_F(RotationButtonTest, SetPositionFollowsTheObjectButNotWhileDragging) {
  button->SetPosition({0, 1, 0});  // straight ahead: the screen's centre
  const engine::Vector2 placed = button->DefaultPosition();
  EXPECT_NEAR(placed.x, 500, 1);
  EXPECT_NEAR(placed.y, 400, 1);
  button->StartRotation();
  button->SetPosition({2, 2, 0});
  EXPECT_EQ(button->DefaultPosition(), placed);
}

TEST_F(RotationButtonTest, FlipXTwiceGivesTheScaleBack) {
  SceneObject* model = SceneObject::Create("model");
  model->GetTransform().SetLocalScale({1, 2, 3});
  auto* flip = model->AddComponent<FlipTool>();
  std::vector<Vector3> axes;
  flip->onFlip.Add([&](Vector3 v) { axes.push_back(v); });
  flip->FlipX();
  EXPECT_EQ(model->GetTransform().GetLocalScale(), Vector3(-1, 2, 3));
  flip->FlipX();
  EXPECT_EQ(model->GetTransform().GetLocalScale(), Vector3(1, 2, 3));
  flip->FlipZ();
  EXPECT_EQ(model->GetTransform().GetLocalScale(), Vector3(1, 2, -3));
  // The callback gets the factor applied by each flip, not the resulting scale, so both x flips
  // report the same vector.
  EXPECT_EQ(axes, (std::vector<Vector3>{{-1, 1, 1}, {-1, 1, 1}, {1, 1, -1}}));
}

// The editor rounds the angle to steps of 18 degrees. Since each angle is measured from the start
// of the drag, the result is 36 and not 18 + 36, and the command stores that final angle.
TEST_F(RotationButtonTest, ATurnThroughTheEditorIsOneRotateCommandInSteps) {
  editor->rotationButton = button;
  editor->BindRotationButton();
  RoomObject* chair = Box("chair", {0, 1, 0});
  editor->SelectRoomObject(chair);
  drive.MoveMouse({500, 400});
  Frame();
  button->StartRotation();
  // 25 px to the left is -720 * -25 / 1000 = 18.
  drive.MoveMouse({475, 400});  // +18 degrees: one step
  Frame();
  EXPECT_NEAR(chair->CurrentRotation(), 18, 1e-3f);
  drive.MoveMouse({462.5f, 400});  // +27 degrees: 1.5 steps, to the even 36
  Frame();
  EXPECT_NEAR(chair->CurrentRotation(), 36, 1e-3f);
  EXPECT_TRUE(editor->RotationButtonTurning());
  drive.MouseDown(0);  // the scene's input waits while the button turns
  Frame();
  drive.MouseUp(0);
  Frame();
  ASSERT_EQ(stack.commands.size(), 1u);
  EXPECT_EQ(stack.commands[0]->kind, "rotate");
  EXPECT_NEAR(stack.commands[0]->goal.y, 36, 1e-3f);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chair);  // the turn's pointer did not reach the scene
}

}  // namespace
}  // namespace editor_test
