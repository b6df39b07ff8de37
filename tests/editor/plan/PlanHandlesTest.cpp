// The handles' look: sizes, labels, wall outlines drawn to scale, colours and window icons.
#include <algorithm>
#include <cmath>

#include "catalog/model/BaseFurniture.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanWidgets.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/WallUI.h"
#include "editor/plan/WindowUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "plan/IWallMetrics.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWallMono.h"
#include "scene/room/WindowObject.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

using PlanHandlesTest = PlanEditorTest;

// Values are rounded and trailing zeros dropped: 12.3456 goes up to 12.346, 3.07 is not padded to
// 3.070, and 0.0004 falls to a plain 0 without a decimal point.
TEST_F(PlanHandlesTest, LabelsShowMetresToThreeDecimals) {
  struct Case {
    float value;
    const char* unit;
    std::string text;
  };
  for (const Case& c : {Case{3.3333f, "m", "3.333m"}, Case{3.07f, "m", "3.07m"}, Case{12.3456f, "m2", "12.346m2"},
                        Case{2.0f, "m", "2m"}, Case{0.0004f, "m", "0m"}})
    EXPECT_EQ(MetresLabel(c.value, c.unit), c.text);
  // The same rule seen through a real wall, whose length is the distance between its two nodes.
  auto wall = AddWall({0, 0}, {3.3333f, 0});
  EXPECT_EQ(ui->GetWallUI(wall.get())->LengthText(), "3.333m");
}

// A wall's length label stands clear of the side's length line that the plan draws a tenth of a
// metre out from the wall's face: the line never runs through the figures, whatever the wall's
// thickness and direction.
TEST_F(PlanHandlesTest, AWallsLengthLabelStandsClearOfTheSidesLengthLine) {
  struct Case {
    Vector2 from, to;
    float width;
  };
  // Covers a wall along each axis, a thick diagonal one, and one drawn backwards that is thinner
  // than the smallest drawn thickness.
  const Case cases[] = {{{0, 0}, {4, 0}, 0.2f}, {{0, 0}, {0, 3}, 0.2f}, {{0, 0}, {3, 3}, 0.4f}, {{0, 0}, {-4, 0}, 0.05f}};
  for (const Case& c : cases) {
    auto wall = AddWall(c.from, c.to);
    wall->SetWidth(c.width);
    WallUI* handle = ui->GetWallUI(wall.get());
    ASSERT_NE(handle, nullptr);
    // Lays the handle out again with the new width, as no frame runs between SetWidth and the
    // measurement.
    handle->UpdatePosition();
    ASSERT_TRUE(handle->text.Exists());
    // The text runs along the wall, so it is half the height of its rectangle that reaches back
    // towards the wall. The absolute value makes the check independent of the side the label is
    // on.
    const engine::ui::RectTransform& label = handle->text->GetRectTransform();
    // Across the wall (the handle's right axis), in canvas units of 50 a metre.
    const float nearEdge = std::abs(label.GetAnchoredPosition().x) - label.GetRect().height * 0.5f;
    // The width is raised to 0.1 m as in the drawing, so the 0.05 m wall counts as 0.05 m from
    // centre to face. With an offset of a tenth of a metre, the 0.4 m wall has its line at (0.2 +
    // 0.1) * 50 = 15 units.
    const float line = (std::max(0.1f, c.width) * 0.5f + kWallEdgeLineOffset) * 50;
    EXPECT_GT(nearEdge, line) << "wall to (" << c.to.x << ", " << c.to.y << "), " << c.width << " m thick";
  }
}

TEST_F(PlanHandlesTest, ANodeHandleIsOneAndAHalfTimesItsTemplate) {
  auto wall = AddWall({0, 0}, {2, 0});
  // The expected size is read from the template, so changing the template does not break the test;
  // only the factor is fixed.
  const Vector2 templateSize = engine::ui::RectTransform::Of(*ui->nodeUiPrefab)->GetSizeDelta();
  EXPECT_TRUE(Near(ui->GetNodeUI(wall->N1().get())->Trs()->GetSizeDelta(), templateSize * 1.5f));
  EXPECT_TRUE(Near(ui->GetNodeUI(wall->N2().get())->Position(), Screen({2, 0}), 0.01f));
}

TEST_F(PlanHandlesTest, AWallIsDrawnToScaleAndAtLeastATenthOfAMetreThick) {
  auto wall = AddWall({0, 0}, {4, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  ASSERT_EQ(handle->SegmentImages().size(), 1u);
  // Reads the image again on each call, so the same lambda gives the size before and after a
  // layout.
  const auto size = [&] { return handle->SegmentImages()[0]->GetRectTransform().GetSizeDelta(); };
  // Thickness comes first, then length: a 0.2 m wall of 4 m gives 10 by 200 units.
  EXPECT_TRUE(Near(size(), {0.2f * 50, 200}));
  EXPECT_TRUE(Near(handle->Position(), Screen({2, 0}), 0.01f));
  wall->SetWidth(0.05f);
  handle->UpdatePosition();
  // A width of 0.05 m is drawn as 0.1 m, which is 5 units; the length is untouched.
  EXPECT_TRUE(Near(size(), {0.1f * 50, 200}));
  // The node anchor moves the band off the line through the nodes by half the thickness.
  wall->SetWidth(0.4f);
  wall->SetNodeAnchor(WallNodeAnchor::Bottom);
  handle->UpdatePosition();
  // Half of 0.4 m is 0.2 m, or 10 pixels, so the centre moves from (600, 500) to (600, 510).
  EXPECT_TRUE(Near(handle->Position(), Screen({2, 0.2f}), 0.01f));
  wall->SetNodeAnchor(WallNodeAnchor::Top);
  handle->UpdatePosition();
  // The opposite anchor shifts the band by the same amount the other way, to (600, 490).
  EXPECT_TRUE(Near(handle->Position(), Screen({2, -0.2f}), 0.01f));
}

TEST_F(PlanHandlesTest, ACurvedWallHasFiveSegmentsAndBackToOne) {
  auto wall = AddWall({0, 0}, {4, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  handle->OnSelect();
  // The call toggles the shape: this one bends the wall, the second one below makes it straight
  // again.
  handle->OnSwitchWallShape();
  EXPECT_EQ(handle->SegmentImages().size(), 5u);
  // The outline holds both ends of the curve, so five segments need six points.
  EXPECT_EQ(handle->OutlinePoints().size(), 6u);
  ASSERT_NE(ui->WallBezierControl(), nullptr);
  EXPECT_TRUE(ui->WallBezierControl()->GetSceneObject().ActiveSelf());
  handle->OnSwitchWallShape();
  EXPECT_EQ(handle->SegmentImages().size(), 1u);
  // The control is only switched off and can still be reached, ready for the next curved wall.
  EXPECT_FALSE(ui->WallBezierControl()->GetSceneObject().ActiveSelf());
}

TEST_F(PlanHandlesTest, HoverKeepsTheSelectedColourAndLeavingRestoresIt) {
  auto wall = AddWall({0, 0}, {4, 0});
  WallUI* handle = ui->GetWallUI(wall.get());
  // Looks the segment image up on each call, so it reads the colour as it is after the latest
  // event.
  const auto colour = [&] { return handle->SegmentImages()[0]->GetColor(); };
  engine::ui::PointerEventData e;
  handle->OnPointerEnter(e);
  EXPECT_EQ(colour(), handle->hoverColor);
  handle->OnPointerExit(e);
  EXPECT_EQ(colour(), handle->normalColor);
  // From here on selection outranks hover: neither entering nor leaving may change the colour.
  handle->OnSelect();
  handle->OnPointerEnter(e);
  EXPECT_EQ(colour(), handle->selectedColor);
  handle->OnPointerExit(e);
  EXPECT_EQ(colour(), handle->selectedColor);
}

TEST_F(PlanHandlesTest, ARoomLabelShowsItsAreaAndFollowsItsName) {
  auto a = AddWall({0, 0}, {4, 0});
  auto b = a->N2()->ExpandWall({4, 3});
  auto c = b->N2()->ExpandWall({0, 3});
  auto d = c->N2()->ExpandWall({0, 0});
  // The last wall ends in a node of its own at (0, 0). Lying on the same point is not enough to
  // close the outline, so the two nodes are merged to make the loop a room.
  a->N1()->MergeWithNode(d->N2());
  Frame(2);
  ASSERT_EQ(ui->RoomsUiMap().size(), 1u);
  RoomUI* label = ui->RoomsUiMap().begin()->second.Get();
  const auto room = label->Room();
  // The expected text is built from the room's own area, which ties the label to the model without
  // fixing a number here.
  EXPECT_EQ(label->AreaText(), MetresLabel(room->Square(), "m2"));
  room->SetRoomName("Кухня");
  // The label picks up the new name in the next world step.
  Frame();
  EXPECT_EQ(label->nameText->GetText(), "Кухня");
}

TEST_F(PlanHandlesTest, AWindowShowsTheIconOfItsTypeOnce) {
  struct Case {
    FurnitureType type;
    int shown;  // 0 door, 1 window, 2 double door, -1 none
  };
  // The Simple case also shows that having no icon is a lasting choice: the Door call that follows
  // must not switch one on.
  for (const Case c : {Case{FurnitureType::Door, 0}, Case{FurnitureType::Window, 1}, Case{FurnitureType::DoubleDoor, 2},
                       Case{FurnitureType::Simple, -1}}) {
    WindowObject* window = plan->Area()->CreateNewWindowObject(nullptr, 0);
    Frame();
    ASSERT_EQ(ui->WindowsUiMap().count(window), 1u);
    WindowUI* handle = ui->WindowsUiMap().at(window).Get();
    handle->SetIcon(c.type);
    handle->SetIcon(FurnitureType::Door);  // the first type stays
    // The order has to match the numbers in Case::shown. A value of -1 equals no index, so all
    // three icons are then expected off.
    const engine::SceneObject* icons[] = {handle->doorIcon.Get(), handle->windowIcon.Get(), handle->doubleDoorIcon.Get()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i]->ActiveSelf(), i == c.shown) << static_cast<int>(c.type) << " " << i;
    engine::Object::DestroyImmediate(&window->GetSceneObject());
    // The map entry must go as the window is destroyed, with no frame in between.
    EXPECT_EQ(ui->WindowsUiMap().count(window), 0u);
  }
}

}  // namespace
}  // namespace plan_editor_test
