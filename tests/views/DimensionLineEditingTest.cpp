// Editing a user dimension line: its drag handles (middle, last and first point), a handle click
// selecting it, and the move gizmo bound to its nearest point.
#include <gtest/gtest.h>

#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/MeasuringToolbarFixture.h"

namespace toolbar_testing {
namespace {

using testing_support::ExpectNear;

// Each test starts from one line two units long, from x -1 to x 1 at y 2 and z 4.9, with an offset
// of 0.2. The creator and the camera come from ToolbarTest. The numbers in the tests below are
// worked from these values, so a change here shifts nearly all of them.
class LineEditing : public ToolbarTest {
 protected:
  LineEditing() {
    line = creator->CreateNewMeter({0, 0, 1, 1}, 1);
    line->RecalculateSegment({-1, 2, 4.9f}, {1, 2, 4.9f}, Vector3::Back(), 0.2f, &camera->GetTransform());
  }
  ArrowMeter* line = nullptr;
};

TEST_F(LineEditing, HandlesStandAtTheMiddleAndTheEndsAndFaceTheCamera) {
  ASSERT_TRUE(line->HasDragHandles());
  // Handle positions are local to the line's own object. Handle 0 sits at its origin, and with a
  // half length of 1 the last point's handle is at x 1 and the first point's at x -1.
  ExpectNear(line->DragHandle(0)->GetTransform().GetLocalPosition(), Vector3::Zero(), 1e-4f);
  ExpectNear(line->DragHandle(1)->GetTransform().GetLocalPosition(), Vector3(1, 0, 0), 1e-4f);
  ExpectNear(line->DragHandle(2)->GetTransform().GetLocalPosition(), Vector3(-1, 0, 0), 1e-4f);
  EXPECT_EQ(line->DragHandle(3), nullptr);
  Step();
  // The expected forward runs from the camera to the handle, so a handle faces the way the camera
  // looks at it, not back towards the camera. The check comes after a frame has been stepped.
  const Vector3 toHandle = (line->DragHandle(1)->GetTransform().GetPosition() - camera->GetTransform().GetPosition()).Normalized();
  ExpectNear(line->DragHandle(1)->GetTransform().GetForward(), toHandle, 1e-3f);
  line->CreateDragHandles();  // only once
  EXPECT_EQ(line->GetSceneObject().GetComponentsInChildren<ArrowMeterHandle>(true).size(), 3u);
}

// The cases share one line and build on each other, so their order matters. Handle 1 takes the
// last point from x 1 to 1.5, handle 2 takes the first from -1 to -0.5, and handle 0 then shifts
// both by 0.5, to 0 and 2.
TEST_F(LineEditing, DraggingAHandleMovesItsPointsAndKeepsTheOffset) {
  struct Case {
    int handle;
    Vector3 first, last;
  } cases[] = {{1, {-1, 2, 4.9f}, {1.5f, 2, 4.9f}}, {2, {-0.5f, 2, 4.9f}, {1.5f, 2, 4.9f}}, {0, {0, 2, 4.9f}, {2, 2, 4.9f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    const Vector3 at = line->DragHandle(c.handle)->GetTransform().GetPosition();
    const Vector2 to = Screen(at + Vector3(0.5f, 0, 0));
    // The last argument is the pointer's travel, here from the handle's own screen position to a
    // spot half a unit further along x.
    line->DragHandleBy(c.handle, *camera, to, to - Screen(at));
    ExpectNear(line->FirstPoint(), c.first, 2e-3f);
    ExpectNear(line->LastPoint(), c.last, 2e-3f);
    EXPECT_FLOAT_EQ(line->LineOffset(), 0.2f);
  }
  // A press camera on the event wins over the main camera; a missing meter does nothing.
  engine::ui::PointerEventData data;
  // Only the camera and the position are set. The pointer is at the line's middle, so the first
  // point is expected to stay at x 0, where the last case left it.
  data.pressEventCamera = camera;
  data.position = Screen(line->MiddlePoint());
  line->DragHandle(0)->OnDrag(data);
  ExpectNear(line->FirstPoint(), Vector3(0, 2, 4.9f), 2e-3f);
}

TEST_F(LineEditing, AHandleClickSelectsTheLineUnlessTheToolsHoldThePointer) {
  engine::ui::PointerEventData click;
  // The lock is a static flag shared by the whole program, so it has to go back to false before
  // the second click, and it would otherwise carry over into later tests.
  CustomInput::globalLockInput = true;
  line->DragHandle(0)->OnPointerClick(click);
  EXPECT_EQ(creator->SelectedMeter(), nullptr);
  CustomInput::globalLockInput = false;
  line->DragHandle(2)->OnPointerClick(click);
  EXPECT_EQ(creator->SelectedMeter(), line);
}

TEST_F(LineEditing, TheMoveGizmoTakesTheNearestPointAndMovesItsPart) {
  auto* handles = engine::SceneObject::Create("Handles")->AddComponent<HandlesManager>();
  auto* gizmo = engine::SceneObject::Create("move")->AddComponent<MoveGizmo>();
  // The gizmo has to be assigned before the pick below, because the pick both activates it and
  // places it on the line.
  handles->moveHandle = gizmo;

  // The middle: straight up along the line's up axis changes only the offset.
  creator->SelectNewMeterByRaycast(engine::Ray(camera->GetTransform().GetPosition(),
                                               (line->GetTransform().GetPosition() - camera->GetTransform().GetPosition()).Normalized()));
  EXPECT_EQ(creator->SelectedMeter(), line);
  EXPECT_TRUE(gizmo->GetSceneObject().ActiveSelf());
  ExpectNear(gizmo->GetTransform().GetPosition(), line->GetTransform().GetPosition(), 1e-4f);
  const Vector3 up = line->GetTransform().GetUp();
  // The test stands in for a drag: it places the gizmo itself and then calls onMoved with the new
  // position. Moving 0.3 along the line's up axis on top of the 0.2 offset gives 0.5, while the
  // measured points stay put.
  gizmo->GetTransform().SetPosition(gizmo->GetTransform().GetPosition() + up * 0.3f);
  gizmo->onMoved(gizmo->GetTransform().GetPosition());
  EXPECT_NEAR(line->LineOffset(), 0.5f, 1e-4f);
  ExpectNear(line->FirstPoint(), Vector3(-1, 2, 4.9f), 1e-4f);

  // The last point: the first stays.
  DimensionsCreator::SetupHandle(line, gizmo, Vector3(0.9f, 2, 4.9f));
  // The point x 0.9 is 0.1 away from the last point at x 1, so the gizmo binds to that end rather
  // than to the middle or the first point.
  ExpectNear(gizmo->GetTransform().GetPosition(), line->LastPoint(), 1e-4f);
  gizmo->onMoved(Vector3(2, 2, 4.9f));
  ExpectNear(line->LastPoint(), Vector3(2, 2, 4.9f), 1e-4f);
  ExpectNear(line->FirstPoint(), Vector3(-1, 2, 4.9f), 1e-4f);
  DimensionsCreator::SetupHandle(line, gizmo, Vector3(-0.9f, 2, 4.9f));
  gizmo->onMoved(Vector3(-2, 2, 4.9f));
  ExpectNear(line->FirstPoint(), Vector3(-2, 2, 4.9f), 1e-4f);
  DimensionsCreator::SetupHandle(line, nullptr, Vector3::Zero());  // no gizmo: nothing

  // A ray past every line clears the selection and hides the gizmo.
  creator->SelectNewMeterByRaycast(engine::Ray(Vector3(0, -5, 0), Vector3::Forward()));
  EXPECT_EQ(creator->SelectedMeter(), nullptr);
  EXPECT_FALSE(gizmo->GetSceneObject().ActiveSelf());

  // While a gizmo is dragged nothing changes.
  creator->SetSelectedMeter(line);
  // The missed pick above hid the gizmo, so it is shown again before the drag begins. The same
  // missing ray that cleared the selection must now leave it alone.
  gizmo->GetSceneObject().SetActive(true);
  gizmo->BeginDrag();
  creator->SelectNewMeterByRaycast(engine::Ray(Vector3(0, -5, 0), Vector3::Forward()));
  EXPECT_EQ(creator->SelectedMeter(), line);
  gizmo->EndDrag();
}

}  // namespace
}  // namespace toolbar_testing
