// The 2D frame of the selected room object: its footprint in the object's own facing frame, the
// two side labels, the overshooting sides, the corner grips' resizing, and hiding in 3D.
#include <cmath>

#include "editor/plan/SelectionBound2D.h"
#include "scene/room/RoomObject.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

using engine::Vector3;

// Adds a selection frame with one grip template, and a piece of furniture away from the origin for
// it to surround. The tests select the piece themselves.
class SelectionBound2DTest : public PlanEditorTest {
 protected:
  SelectionBound2DTest() {
    engine::SceneObject* object = engine::SceneObject::Create("SelectionBound2D");
    // The object is inactive while the grip template is assigned, so the component has it when the
    // object is activated.
    object->SetActive(false);
    frame = object->AddComponent<SelectionBound2D>();
    engine::SceneObject* grip = engine::SceneObject::Create("grip");
    grip->GetTransform().SetParent(&object->GetTransform(), false);
    frame->m_scaleSprite = grip;
    object->SetActive(true);
    // On the plan, 1.2 becomes the first side of the frame and 0.6 the second; 0.8 does not show
    // up in the 2D frame.
    piece = plan->Area()->CreateNewRoomObject(0.8f, 0.6f, 1.2f, nullptr, RoomObject::ObjectPlacement::Floor, 0);
    piece->GetTransform().SetPosition({2, 0, 1});
  }
  static bool NearV(const Vector3& a, const Vector3& b) { return (a - b).Magnitude() < 1e-3f; }
  SelectionBound2D* frame = nullptr;
  RoomObject* piece = nullptr;
};

TEST_F(SelectionBound2DTest, TheFrameIsTheFootprintInTheObjectsFacingFrameWithPlainNumberLabels) {
  // Returns true only if the selection changes, so selecting the same piece again gives false.
  EXPECT_TRUE(frame->SetSelectedObject(piece));
  EXPECT_FALSE(frame->SetSelectedObject(piece));
  Frame();
  ASSERT_TRUE(frame->m_boundsPointsArr);
  // The corners run round the frame, so corner 0 has corners 1 and 3 as neighbours.
  const auto& p = *frame->m_boundsPointsArr;
  EXPECT_NEAR((p[0] - p[1]).Magnitude(), 1.2f, 1e-3f);
  EXPECT_NEAR((p[0] - p[3]).Magnitude(), 0.6f, 1e-3f);
  EXPECT_EQ(frame->WidthLabel(), "1.2");
  EXPECT_EQ(frame->HeightLabel(), "0.6");
  // Turned 30 degrees, the frame stays tight around the footprint.
  piece->GetTransform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
  Frame();
  // A box along the plan axes would grow to 1.2 * cos 30 + 0.6 * sin 30, about 1.34 m, so an
  // unchanged label shows that the frame turns with the piece.
  EXPECT_EQ(frame->WidthLabel(), "1.2");
  EXPECT_EQ(frame->HeightLabel(), "0.6");
  // One grip for each corner, under the same index.
  ASSERT_EQ(frame->m_scaleSprites.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(NearV(frame->m_scaleSprites[static_cast<std::size_t>(i)]->GetTransform().GetPosition(),
                      (*frame->m_boundsPointsArr)[static_cast<std::size_t>(i)]));
}

TEST_F(SelectionBound2DTest, SidesOvershootByAtLeastATenthOfAMetre) {
  frame->SetSelectedObject(piece);
  // Set below the minimum, so the 0.1 m limit decides the overshoot.
  frame->m_fShelfSize = 0.05f;
  Frame();
  const auto lines = frame->GetBoundLinesList();
  // Four sides with two end points each.
  ASSERT_EQ(lines.size(), 8u);
  const auto& p = *frame->m_boundsPointsArr;
  // Measured from the far corner, so the side's length and one overshoot add up: 1.2 + 0.1 = 1.3
  // m.
  EXPECT_NEAR((lines[0] - p[1]).Magnitude(), 1.2f + 0.1f, 1e-3f);
  EXPECT_NEAR((lines[2] - p[2]).Magnitude(), 0.6f + 0.1f, 1e-3f);
}

TEST_F(SelectionBound2DTest, TheThreeDViewAndAnEmptySelectionHideTheFrame) {
  frame->SetSelectedObject(piece);
  Frame();
  ASSERT_TRUE(frame->m_boundsPointsArr);
  // The view mode is static; the fixture's destructor sets it back to 2D even if the test stops
  // early.
  PlanManager::currentViewMode = PlanViewMode::_3D;
  Frame();
  EXPECT_FALSE(frame->m_boundsPointsArr);
  EXPECT_FALSE(frame->m_scaleSprites[0]->ActiveSelf());
  PlanManager::currentViewMode = PlanViewMode::_2D;
  Frame();
  // The piece is not selected again, so the selection must have survived the 3D view.
  EXPECT_TRUE(frame->m_boundsPointsArr);
  EXPECT_TRUE(frame->m_scaleSprites[0]->ActiveSelf());
  frame->SetSelectedObject(nullptr);
  Frame();
  EXPECT_FALSE(frame->m_boundsPointsArr);
}

TEST_F(SelectionBound2DTest, DraggingAGripResizesTheBoxAboutItsOrigin) {
  RoomObject* square = plan->Area()->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 0);
  square->GetTransform().SetPosition({0, 0, 0});
  frame->SetSelectedObject(square);
  Frame();
  engine::ui::PointerEventData drag;
  // The box is centred on the origin, so a corner pulled to 0.7 m on both axes makes each side 2 *
  // 0.7 = 1.4 m.
  drag.position = Screen({0.7f, 0.7f});
  // Calls the handler directly with a made-up event, so the driver and the event system play no
  // part in the drag.
  frame->OnDragScaleSprite(frame->m_scaleSprites[2].Get(), drag);
  const Vector3 size = square->CurrentScale();
  EXPECT_NEAR(size.x, 1.4f, 1e-2f);
  EXPECT_NEAR(size.z, 1.4f, 1e-2f);
}

}  // namespace
}  // namespace plan_editor_test
