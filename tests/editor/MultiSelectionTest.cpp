// Multi-selection: Ctrl-clicks add and remove objects of the container, the frame selects what it
// encloses, one framed object is selected by itself.
#include "engine/input/Input.h"
#include "plan/PlanArea.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Three 1 m boxes stand in a row along x, and simulated Ctrl presses, mouse moves and frames drive
// the editor over them. The helpers turn a box's centre into a screen point and play a click or a
// frame there. The tests then read the editor's current object and its selection container, which
// holds the members of a multi-selection. The plan, its area and the editor have to be joined
// before a box is made, because the boxes are created through the area.
class MultiSelectionTest : public InputTest {
 protected:
  MultiSelectionTest() {
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    editor->roomManager = plan;
    // Centres 2 m apart leave 1 m gaps between the boxes, so a frame or a click can take one
    // without touching its neighbour.
    left = InPlan("left", {-2, 1, 0});
    middle = InPlan("middle", {0, 1, 0});
    right = InPlan("right", {2, 1, 0});
  }
  // A 1 m box in the plan's area, the area the frame looks into.
  RoomObject* InPlan(const std::string& name, const Vector3& at) {
    RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(name);
    ro->GetTransform().SetPosition(at);
    return ro;
  }
  // CtrlClick and CtrlFrame leave Ctrl held so that calls can follow one another; the key is let
  // go here for the tests that do not release it themselves.
  ~MultiSelectionTest() override { drive.KeyUp(engine::KeyCode::LeftControl); }
  engine::Vector2 ScreenOf(const RoomObject* ro) const {
    const Vector3 p = cam->WorldToScreenPoint(ro->GetTransform().GetPosition());
    return {p.x, p.y};
  }
  // Press and release get a frame of their own, so the editor meets them as two separate changes
  // of the button.
  void CtrlClick(engine::Vector2 at) {
    drive.KeyDown(engine::KeyCode::LeftControl);
    drive.MoveMouse(at);
    drive.MouseDown(0);
    Frame();
    drive.MouseUp(0);
    Frame();
  }
  void CtrlFrame(engine::Vector2 from, engine::Vector2 to) {
    drive.KeyDown(engine::KeyCode::LeftControl);
    drive.MoveMouse(from);
    drive.MouseDown(0);
    Frame();
    for (int i = 1; i <= 4; ++i) {
      // Four equal steps, a frame after each: from (0, 0) to (80, 40) the pointer passes (20, 10),
      // (40, 20), (60, 30) and ends exactly on the target before the release.
      drive.MoveMouse(from + (to - from) * (i / 4.0f));
      Frame();
    }
    drive.MouseUp(0);
    Frame();
  }
  PlanArea* area = nullptr;
  RoomObject* left = nullptr;
  RoomObject* middle = nullptr;
  RoomObject* right = nullptr;
};

TEST_F(MultiSelectionTest, ACtrlClickWithNothingSelectedDoesNothing) {
  CtrlClick(ScreenOf(middle));
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
}

TEST_F(MultiSelectionTest, CtrlClicksAddAndRemoveObjectsOfTheSelectedContainer) {
  // The first object is selected plainly, since a Ctrl-click needs a selection to add to.
  editor->SelectRoomObject(left);
  CtrlClick(ScreenOf(middle));
  SelectionComplexObject* co = editor->CurrentSelectionCO.Get();
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), co);
  EXPECT_TRUE(editor->InsideMultiselection(left));
  EXPECT_TRUE(editor->InsideMultiselection(middle));
  CtrlClick(ScreenOf(right));
  // The same container grows from two members to three; co is not fetched again.
  EXPECT_EQ(co->ObjectsCount(), 3);
  CtrlClick(ScreenOf(middle));  // already in: removed
  EXPECT_FALSE(editor->InsideMultiselection(middle));
  // Two members are left, so the container remains the current object.
  EXPECT_EQ(editor->CurrentRoomObject.Get(), co);
}

TEST_F(MultiSelectionTest, AFrameOverSeveralObjectsSelectsTheContainerWithAllOfThem) {
  int framed = 0;
  editor->onSelectObjectsByFrame.Add([&] { ++framed; });
  editor->SelectRoomObject(left);
  // Counted after the plain selection, so the comparison below covers the frame alone.
  const int before = framed;
  const engine::Vector2 a = ScreenOf(middle), b = ScreenOf(right);
  // The margin of 60 pixels goes past both centres to enclose the whole boxes; left lies outside
  // and joins because it was already selected.
  CtrlFrame({a.x - 60, a.y - 60}, {b.x + 60, b.y + 60});
  SelectionComplexObject* co = editor->CurrentSelectionCO.Get();
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), co);
  EXPECT_EQ(co->ObjectsCount(), 3);  // the selected one and the two framed
  // Its box holds the three 1 m boxes from -2.5 to 2.5 along x.
  const Vector3 size = co->Size(), centre = co->WPos();
  EXPECT_NEAR(size.x, 5, 1e-4f);
  EXPECT_NEAR(size.z, 1, 1e-4f);
  EXPECT_NEAR(centre.x, 0, 1e-4f);
  EXPECT_NEAR(centre.z, 0, 1e-4f);
  // The event is raised once for the whole frame, not once per object.
  EXPECT_EQ(framed, before + 1);
  EXPECT_EQ(editor->m_selectionFrame, nullptr);  // dropped after the release frame
}

TEST_F(MultiSelectionTest, AFrameAroundOneObjectSelectsItselfAndLeavesTheContainerEmpty) {
  const engine::Vector2 a = ScreenOf(right);
  CtrlFrame({a.x - 40, a.y - 40}, {a.x + 40, a.y + 40});
  EXPECT_EQ(editor->CurrentRoomObject.Get(), right);
  // The container exists even here, but the single object is current in its own right and is not a
  // member.
  ASSERT_NE(editor->CurrentSelectionCO.Get(), nullptr);
  EXPECT_EQ(editor->CurrentSelectionCO->ObjectsCount(), 0);
}

TEST_F(MultiSelectionTest, AFrameOverNothingChangesNothing) {
  int framed = 0;
  editor->onSelectObjectsByFrame.Add([&] { ++framed; });
  // This corner of the screen is away from the three boxes, so the frame encloses nothing and the
  // event stays silent.
  CtrlFrame({10, 700}, {120, 780});
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  EXPECT_EQ(framed, 0);
}

TEST_F(MultiSelectionTest, ADragStartedOnAFramedObjectMovesEveryObjectOfTheContainerAlike) {
  editor->SelectRoomObject(left);
  const engine::Vector2 a = ScreenOf(left), b = ScreenOf(middle);
  CtrlFrame({a.x - 60, a.y - 60}, {b.x + 60, b.y + 60});
  // With Ctrl still down the next press would be another multi-selection gesture instead of a
  // drag.
  drive.KeyUp(engine::KeyCode::LeftControl);
  Frame();
  SelectionComplexObject* co = editor->CurrentSelectionCO.Get();
  ASSERT_NE(co, nullptr);
  ASSERT_EQ(editor->CurrentRoomObject.Get(), co);
  ASSERT_EQ(co->ObjectsCount(), 2);
  const Vector3 leftFrom = left->GetTransform().GetPosition(), middleFrom = middle->GetTransform().GetPosition();
  const Vector3 rightFrom = right->GetTransform().GetPosition();
  // Pressed on one of them, held a frame (the press becomes a long press), dragged.
  drive.MoveMouse(ScreenOf(middle));
  drive.MouseDown(0);
  Frame();
  Frame();
  // Eight moves of 25 pixels make a 200 pixel drag, with a frame after each for the objects to
  // follow.
  for (int i = 0; i < 8; ++i) {
    drive.MoveMouseBy({0, -25});
    Frame();
  }
  drive.MouseUp(0);
  Frame();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), co) << "the container stays selected";
  const Vector3 step = left->GetTransform().GetPosition() - leftFrom;
  // A squared length above 0.25 means a move of more than 0.5 m.
  EXPECT_GT(step.SqrMagnitude(), 0.25f) << "the framed objects moved";
  // Displacements are compared, not positions, so the distance between the two members has to
  // survive the drag.
  const Vector3 middleStep = middle->GetTransform().GetPosition() - middleFrom;
  EXPECT_NEAR(middleStep.x, step.x, 1e-3f);
  EXPECT_NEAR(middleStep.y, step.y, 1e-3f);
  EXPECT_NEAR(middleStep.z, step.z, 1e-3f);
  EXPECT_EQ(right->GetTransform().GetPosition(), rightFrom) << "what the frame left out stays";
}

TEST_F(MultiSelectionTest, TheFrameOutlineIsAClosedRectangleOrNothing) {
  RoomTestGUI::SelectionFrame frame(Vector3(30, 10, 0));
  // With a start point alone there is no rectangle yet, so the outline is empty.
  EXPECT_TRUE(frame.GetScreenPointsArray().empty());
  frame.m_vEndPoint = Vector3(10, 40, 0);
  const std::vector<engine::Vector2> points = frame.GetScreenPointsArray();
  // Four corners plus the first one repeated close the line. Start (30, 10) and end (10, 40) give
  // (10, 40) first, the opposite corner (30, 10) third and (10, 40) again last.
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0], engine::Vector2(10, 40));
  EXPECT_EQ(points[2], engine::Vector2(30, 10));
  EXPECT_EQ(points[4], points[0]);
}

}  // namespace
}  // namespace editor_test
