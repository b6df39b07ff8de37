// The room camera's 3D and orthographic input in the touch mapping the mouse feeds: wheel and
// pinch zoom, twist and right-button turns, left-button pans, the dragging flags and what stops
// the input.
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <string>

#include "editor/RoomTestGUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/views/RoomCameraFixture.h"

namespace room_camera_test {
namespace {

// Feeds mouse, wheel, touch and key events to the input driver, lets the world step, and compares
// the camera's wanted values with the expected arithmetic. Wanted values such as desiredDistance
// and yRot change in the frame that takes the input, while the rig and the lens ease after them,
// so checks on those run many more frames. Drag leaves its button held, so a test that needs a
// fresh press must call Release first. The expected numbers rest on the touch mapping, which is
// why its being in force is checked first.
TEST_F(RoomCameraTest, TheTouchMappingIsInForceInThisBuild) { EXPECT_TRUE(camera->_useMobileInput); }

TEST_F(RoomCameraTest, AWheelStepIn3dChangesTheWantedDistanceByOneZoomStepWhateverItsAmount) {
  for (float notches : {1.0f, 3.0f, -2.0f}) {
    SCOPED_TRACE(notches);
    const float before = camera->desiredDistance;
    drive.Scroll(notches);
    Step();
    // Just the sign of the notches counts: 3 notches shorten the distance by one zoomStep, and -2
    // lengthen it by one.
    EXPECT_FLOAT_EQ(camera->desiredDistance, before - std::copysign(camera->zoomStep, notches));
  }
}

TEST_F(RoomCameraTest, TheWheelTakesTheOrbitBelowZeroButTheButtonsStopAtZero) {
  for (int i = 0; i < 40; ++i) {
    drive.Scroll(1);
    Step();
  }
  EXPECT_FLOAT_EQ(camera->desiredDistance, -camera->heightFromFloor);
  // From a negative distance the button raises the value to 0, so zooming in here moves the orbit
  // outward.
  camera->ZoomIn();
  EXPECT_FLOAT_EQ(camera->desiredDistance, 0);
  // Starts beyond the maximum, so a step out has to pull the distance back to the limit.
  camera->desiredDistance = 30;
  camera->ZoomOut();
  EXPECT_FLOAT_EQ(camera->desiredDistance, camera->maxDistance);
}

TEST_F(RoomCameraTest, APinchZoomsOnlyOutsideItsDeadZone) {
  struct Case {
    float to;             // finger distance after starting at 200 px
    float distanceChange;  // (1 - scale) × -10 × zoomStep, or nothing inside 0.95..1.05
  };
  // The scales are 204 / 200 = 1.02 and 196 / 200 = 0.98, inside the dead zone, then 1.2 and 0.8
  // outside it, which take the distance from 10 to 9 and to 11.
  for (const Case c : {Case{204, 0}, Case{196, 0}, Case{240, 1.0f}, Case{160, -1.0f}}) {
    SCOPED_TRACE(c.to);
    camera->desiredDistance = 10;
    drive.PinchBegin({500, 400}, 200);
    Step();
    drive.PinchTo({500, 400}, c.to);
    Step();
    EXPECT_NEAR(camera->desiredDistance, 10 - c.distanceChange, 1e-4f);
    drive.PinchEnd({500, 400}, c.to);
    // Waits 0.2 s, longer than the 0.1 s for which dragging outlives a release, before the next
    // pinch begins.
    Step(10);
  }
}

TEST_F(RoomCameraTest, ATwistAboveFiveDegreesTurnsTheYawAndSetsDragging) {
  const Vector2 centre(500, 400);
  drive.TouchDown(0, centre - Vector2(100, 0));
  drive.TouchDown(1, centre + Vector2(100, 0));
  Step();
  const float yaw = camera->yRot;
  const float a = 10 * engine::Mathf::kDeg2Rad;
  // Both fingers stay 100 px from the centre, so their distance keeps its 200 px and no pinch zoom
  // mixes with the twist.
  const Vector2 arm(100 * std::cos(a), 100 * std::sin(a));
  drive.TouchMove(0, centre - arm);
  drive.TouchMove(1, centre + arm);
  Step();
  // A twist of 10 degrees gives 10 / 5 = 2 rotate steps of yaw.
  EXPECT_NEAR(camera->yRot - yaw, 10.0f / 5 * camera->rotateStep, 0.05f);
  EXPECT_TRUE(RoomCamera::dragging);
}

TEST_F(RoomCameraTest, TheRightMouseButtonFeedsTheTwoFingerTurn) {
  Drag(1, {40, -20});
  // (dx, dy) = drag × 36 / view width; yaw += dx × rotateStep, pitch -= dy × rotateStep.
  EXPECT_FLOAT_EQ(camera->yRot, 40 * 36 / 1000.0f * 10);
  // The yaw comes to 14.4 degrees and the pitch to 30 + 7.2 = 37.2: dragging down the screen
  // raises the pitch, which tilts the view further down.
  EXPECT_FLOAT_EQ(camera->xRot, 30 + 20 * 36 / 1000.0f * 10);
  EXPECT_TRUE(RoomCamera::dragging);
  EXPECT_FALSE(RoomCamera::dragging2);
  Step(300);  // the turn is smoothed at rotateSpeed (a share of 1 per second)
  EXPECT_NEAR(rig->GetTransform().GetEulerAngles().y, 14.4f, 0.1f);
}

TEST_F(RoomCameraTest, TheLeftButtonPansTheTargetAndKeepsDraggingFor0_1SecondsAfterRelease) {
  const Vector3 before = camera->m_targetPosition;
  Drag(0, {-100, 0});
  // Target pan with (-dx, -dy): k = moveStep × (1 - frame time) along the yaw's right axis.
  EXPECT_NEAR(camera->m_targetPosition.x - before.x, 10 * (1 - kFrame) * 100 / 1000.0f, 1e-4f);
  EXPECT_TRUE(RoomCamera::dragging);
  EXPECT_TRUE(RoomCamera::dragging2);
  Release(0);
  EXPECT_TRUE(RoomCamera::dragging);
  Step(4);  // 0.08 s after the release
  EXPECT_TRUE(RoomCamera::dragging);
  // Takes the time since the release to 0.12 s, past the 0.1 s hold, so both flags must be down.
  Step(2);
  EXPECT_FALSE(RoomCamera::dragging);
  EXPECT_FALSE(RoomCamera::dragging2);
}

TEST_F(RoomCameraTest, ADragOfThreePixelsOrLessPansNothing) {
  const Vector3 before = camera->m_targetPosition;
  Drag(0, {3, 0});
  EXPECT_EQ(camera->m_targetPosition, before);
  EXPECT_FALSE(RoomCamera::dragging2);
  // The button is still held, so a press that began below the threshold can turn into a pan later.
  drive.MoveMouseBy({3.5f, 0});
  Step();
  EXPECT_NE(camera->m_targetPosition, before);
}

TEST_F(RoomCameraTest, APendingTargetMoreThanThreeMetresAheadSnapsBack) {
  // By the pan formula, 10 × 0.98 × 400 / 1000 = 3.92 m. The whole step is dropped and the pending
  // target returns to the object; it is not cut to 3 m.
  Drag(0, {-400, 0});  // about 3.9 m in one frame
  EXPECT_EQ(camera->m_targetPosition, targetObject->GetTransform().GetPosition());
}

TEST_F(RoomCameraTest, TheOrbitFollowsTheTargetAtTheWantedDistance) {
  camera->desiredDistance = 6;
  // Four seconds of frames let the distance and the rig's position settle, since both ease towards
  // their wanted values.
  Step(200);
  const engine::Transform& t = rig->GetTransform();
  const Vector3 expected = targetObject->GetTransform().GetPosition() - t.GetForward() * 6.0f;
  EXPECT_NEAR((t.GetPosition() - expected).Magnitude(), 0, 1e-3f);
  EXPECT_NEAR(camera->currentDesiredDistance, 6, 1e-4f);
}

TEST_F(RoomCameraTest, InputIsNotTakenWhileSomethingElseOwnsThePointer) {
  SceneObject* editorObject = SceneObject::Create("Editor");
  auto* editor = editorObject->AddComponent<RoomTestGUI>();
  camera->roomController = editor;
  struct Blocker {
    std::string name;
    std::function<void(bool)> set;
  };
  const Blocker blockers[] = {
      {"gizmo drag", [](bool on) { GizmoDragState::isDragging = on; }},
      {"selection moved", [&](bool on) { editor->moving = on; }},
      {"selection under the pointer", [&](bool on) { editor->underObject = on; }},
  };
  for (const Blocker& b : blockers) {
    SCOPED_TRACE(b.name);
    b.set(true);
    // Raised by hand so that the check below shows a blocked frame clearing the flag, not merely
    // leaving it down.
    RoomCamera::dragging = true;
    const float before = camera->desiredDistance;
    drive.Scroll(1);
    Step();
    EXPECT_FLOAT_EQ(camera->desiredDistance, before);
    EXPECT_FALSE(RoomCamera::dragging);
    // Blockers are lifted one by one, so a later case cannot pass because of an earlier one.
    b.set(false);
  }
}

TEST_F(RoomCameraTest, TheWheelZoomsOverTheSelectionsRingButNotOverAPanelOrWhileSomethingHoldsThePointer) {
  auto* canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  auto box = [&](const std::string& name, engine::Rect r) -> SceneObject& {
    SceneObject& o = engine::ui::CreateUIObject(name, &canvas->GetTransform());
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    // Anchors and pivot at the corner make the rectangle read as screen pixels: the ring covers
    // 400 to 600 by 300 to 500, so (500, 400) is on it and (800, 700) is on neither box.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    o.AddComponent<engine::ui::Image>();
    return o;
  };
  SceneObject& ring = box("Ring", {400, 300, 200, 200});
  // This tag is what lets the wheel through; the panel is the same kind of image without it and
  // blocks the zoom.
  ring.SetTag(std::string(CustomInput::kViewOverlayTag));
  box("Panel", {0, 0, 200, 200});
  const struct {
    engine::Vector2 at;
    bool gizmo;
    bool zooms;
    const char* what;
  } cases[] = {
      {{500, 400}, false, true, "over the ring"},
      {{500, 400}, true, false, "over the ring while a gizmo is dragged"},
      {{100, 100}, false, false, "over a panel"},
      {{800, 700}, false, true, "over the view"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    drive.MoveMouse(c.at);
    Step();
    GizmoDragState::isDragging = c.gizmo;
    const float before = camera->desiredDistance;
    drive.Scroll(1);
    Step();
    GizmoDragState::isDragging = false;
    EXPECT_FLOAT_EQ(camera->desiredDistance, c.zooms ? before - camera->zoomStep : before);
  }
}

// A press the editor drags the selection with stays the editor's to its release, also through the
// frames in which the editor does not report the move; the next press on empty space is the view's.
// The rig finds the scene's editor itself: nothing hands it over in the program.
TEST_F(RoomCameraTest, APressThatMovedTheSelectionNeitherTurnsNorPansTheViewUntilReleased) {
  SceneObject* editorObject = SceneObject::Create("Editor");
  auto* editor = editorObject->AddComponent<RoomTestGUI>();
  // Confirms that no editor has been assigned, so the frames below work only if the rig looks it
  // up itself.
  ASSERT_FALSE(camera->roomController.Exists());
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    // Lets the previous button's drag and easing run out before the reference values are taken.
    Step(10);
    const float pitch = camera->xRot, yaw = camera->yRot;
    const Vector3 target = camera->m_targetPosition;
    drive.MouseDown(button);
    editor->moving = true;
    Step();
    editor->moving = false;  // a frame where the pointer ran ahead of the piece
    // Moves far above the three-pixel threshold, so a press wrongly handed back to the view would
    // show as a turn or a pan.
    for (int i = 0; i < 5; ++i) {
      drive.MoveMouseBy({40, 15});
      Step();
    }
    EXPECT_FLOAT_EQ(camera->xRot, pitch);
    EXPECT_FLOAT_EQ(camera->yRot, yaw);
    EXPECT_EQ(camera->m_targetPosition, target);
    EXPECT_FALSE(RoomCamera::dragging);
    Release(button);
    Step(10);
    // The next press, on nothing the editor moves, is the view's.
    drive.MoveMouse({500, 400});
    Drag(button, {100, 40});
    Step(3);
    // The left button moves the target and the right one the angles, so a change in one of the
    // three is enough for either button.
    EXPECT_TRUE(camera->xRot != pitch || camera->yRot != yaw || camera->m_targetPosition != target)
        << "the view answers the next drag";
    Release(button);
  }
}

TEST_F(RoomCameraTest, AFocusedFieldKeepsOnlyTheKeysAndAPressInTheViewEndsItsFocus) {
  SceneObject* field = SceneObject::Create("Field");
  events->SetSelectedGameObject(field);
  const float distance = camera->desiredDistance;
  drive.Scroll(1);
  Step();
  EXPECT_FLOAT_EQ(camera->desiredDistance, distance - camera->zoomStep) << "the wheel zooms";
  const Vector3 target = camera->m_targetPosition;
  // Keys are tested before the right-button press, because that press ends the focus which holds
  // them back.
  drive.KeyDown(engine::KeyCode::RightArrow);
  Step(3);
  EXPECT_EQ(camera->m_targetPosition, target) << "the keys stay with the field";
  drive.KeyUp(engine::KeyCode::RightArrow);
  Step(10);
  // A right-button turn works with the focus held, and its press ends the focus.
  const float yaw = camera->yRot;
  Drag(1, {100, 0});
  EXPECT_GT(camera->yRot, yaw);
  EXPECT_EQ(events->GetCurrentSelectedGameObject(), nullptr);
  Release(1);
}

TEST_F(RoomCameraTest, HalfATurnTakesADragAcrossTheViewWhateverItsWidth) {
  camera->rotateStep = 5;  // the camera settings' default
  for (int width : {800, 1280, 1920}) {
    SCOPED_TRACE(width);
    // The camera and the driver keep separate screen sizes; both must change, or the drag and the
    // view width would disagree.
    engine::Camera::SetScreenSize(width, 720);
    drive.SetScreen(width, 720);
    drive.MoveMouse({0, 360});
    Step();
    const float yaw = camera->yRot;
    Drag(1, {static_cast<float>(width), 0});
    // The width cancels out: width × 36 / width × 5 = 180 degrees.
    EXPECT_NEAR(camera->yRot - yaw, 180, 0.5f);
    Release(1);
    Step(10);
  }
}

TEST_F(RoomCameraTest, WithoutAnEventSystemTheCameraTakesNoInput) {
  // Destroys the object that owns the component, so the fixture's events pointer must not be used
  // after this.
  engine::Object::DestroyImmediate(&events->GetSceneObject());
  Enter2d();
  const float size = cam->GetOrthographicSize();
  drive.Scroll(1);
  Step();
  EXPECT_FLOAT_EQ(camera->targetOrthographicSize, size);
  const float distance = camera->desiredDistance;
  camera->Set3dCamera();
  drive.Scroll(1);
  Step();
  EXPECT_FLOAT_EQ(camera->desiredDistance, distance);
}

TEST_F(RoomCameraTest, TheOrthographicWheelUsesTheAmountTimesTwentyTimesTheZoomStep) {
  camera->SetOrtho3dCamera();
  cam->SetOrthographicSize(5);
  // The wanted size is set along with the lens, otherwise easing towards the old one would disturb
  // the result.
  camera->targetOrthographicSize = 5;
  drive.Scroll(1);  // axis 0.1
  Step();
  // The amount counts here, unlike in perspective: 0.1 × 20 takes the size from 5 to 3.
  EXPECT_FLOAT_EQ(camera->targetOrthographicSize, 3);
  Step(30);
  EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 3);
}

TEST_F(RoomCameraTest, TheOrthographic3dFormTurnsButDoesNotChangeTheOrbitDistance) {
  camera->SetOrtho3dCamera();
  EXPECT_TRUE(camera->IsCam3D());
  const float distance = camera->desiredDistance;
  Drag(1, {40, 0});
  EXPECT_FLOAT_EQ(camera->yRot, 40 * 36 / 1000.0f * 10);
  drive.Scroll(1);
  // In this form the wheel works on the orthographic size, so the orbit distance must stay.
  Step();
  EXPECT_FLOAT_EQ(camera->desiredDistance, distance);
}

TEST_F(RoomCameraTest, EnablingAndDisablingTheRigRaisesItsEvents) {
  auto counts = std::make_shared<std::pair<int, int>>();  // also heard while the world tears down
  camera->onCameraEnabled.Add([counts] { ++counts->first; });
  camera->onCameraDisabled.Add([counts] { ++counts->second; });
  camera->SetEnable(false);
  camera->SetEnable(true);
  // The enabling done when the rig was built came before the listeners were added, so one switch
  // off and on gives one call each.
  EXPECT_EQ(counts->first, 1);
  EXPECT_EQ(counts->second, 1);
  camera->TurnOnFirstPersonMode();
  // In first-person mode the request to disable is ignored and the rig stays enabled.
  camera->SetEnable(false);
  EXPECT_TRUE(camera->IsEnabled());
}

}  // namespace
}  // namespace room_camera_test
