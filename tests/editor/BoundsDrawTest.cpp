// The selection's bounds box: which cameras draw it, in which mode and colours, and what a
// missing colour record does.
#include "editor/BoundsTest.h"
#include "engine/gfx/GL.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/input/InputDriver.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/VectorExpect.h"

namespace editor_test {
namespace {

using testing_support::ExpectNear;

// Checks what the editor decides to draw around the selection, and what then reaches the graphics
// layer. Most tests select an object and read BoundsToDraw, which yields either nothing or a
// record of mode, frame, box, colour and opacity for one camera. DrawBounds is tested apart, by
// emptying the GL batches, drawing and taking them back. Two tests go beyond the box: one ends a
// selection frame through mouse input, the other measures the mesh built by BoundsTest.
TEST_F(EditorTest, OnlyCamerasThatSeeLayerFiveDrawTheBounds) {
  editor->SelectRoomObject(Box("chair", {0, 0, 0}));
  struct Case {
    int mask;
    bool drawn;
  };
  // A mask is tested bit by bit: -1 has every bit set and 1 << 5 only the needed one, so both
  // draw. Its complement has every other layer and still draws nothing.
  for (const Case c : {Case{-1, true}, Case{1 << 5, true}, Case{~(1 << 5), false}, Case{0, false}}) {
    cam->SetCullingMask(c.mask);
    EXPECT_EQ(editor->BoundsToDraw(*cam).has_value(), c.drawn) << c.mask;
  }
}

TEST_F(EditorTest, NothingIsDrawnWithoutASelectionOrWithItsBoundsOff) {
  EXPECT_FALSE(editor->BoundsToDraw(*cam));
  RoomObject* chair = Box("chair", {0, 0, 0});
  // The flag goes off before the selection is made, so the second refusal comes from the flag and
  // not from a missing selection.
  chair->showBounds = false;
  editor->SelectRoomObject(chair);
  EXPECT_FALSE(editor->BoundsToDraw(*cam));
}

TEST_F(EditorTest, KitsSelectionContainersAndGroupsAreDrawnAsLinesInTheirOwnFrame) {
  // The configured mode is the cube on purpose: the lines expected below show that these kinds
  // override the setting.
  editor->boundsMode = DrawBoundsMode::_3DCube;
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  RoomObject* group = Box("group", {0, 0, 2});
  // Being named as a parent by another object is what makes the box a group; nothing is set on the
  // group itself.
  Box("member", {2, 0, 2})->m_parentGroupObject = group;
  auto* container = SceneObject::Create("selection")->AddComponent<SelectionComplexObject>();
  for (RoomObject* ro : std::initializer_list<RoomObject*>{kit, group, container}) {
    if (ro == kit) editor->currentComplexObject = kit;
    editor->SelectRoomObject(ro);
    const auto draw = editor->BoundsToDraw(*cam);
    ASSERT_TRUE(draw) << ro->GetSceneObject().GetName();
    EXPECT_EQ(draw->mode, DrawBoundsMode::_3DLines);
    // Compares addresses, so the frame must be the object's own transform and not one with equal
    // values.
    EXPECT_EQ(draw->trs, &ro->GetTransform());
    EXPECT_FLOAT_EQ(draw->alpha, 1);
    EXPECT_EQ(draw->color, engine::Color(0, 0.5f, 0, 1));
  }
}

TEST_F(EditorTest, ACubeIsDrawnInTheRoomFrameWithTheConfiguredOpacity) {
  editor->boundsMode = DrawBoundsMode::_3DCube;
  RoomObject* chair = Box("chair", {1, 0.5f, 1});
  editor->SelectRoomObject(chair);
  const auto draw = editor->BoundsToDraw(*cam);
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->mode, DrawBoundsMode::_3DCube);
  // Unlike a kit or group, a single piece uses the room's transform, so the box centre below is in
  // room coordinates.
  EXPECT_EQ(draw->trs, &room->GetTransform());
  EXPECT_FLOAT_EQ(draw->alpha, 0.5f);
  ExpectNear(draw->box.center, chair->RoomLocalBounds().center);
}

TEST_F(EditorTest, TheCollisionColourShowsWhileTheSelectionOverlapsAnotherObject) {
  RoomObject* chair = Box("chair", {0, 0.5f, 0});
  editor->SelectRoomObject(chair);
  EXPECT_EQ(editor->BoundsToDraw(*cam)->color, engine::Color(0, 0, 1, 1));
  // The stool stands 0.3 from the chair, close enough to overlap. The chair is not selected again,
  // so the next call has to notice the newcomer by itself.
  Box("stool", {0.3f, 0.5f, 0});
  EXPECT_EQ(editor->BoundsToDraw(*cam)->color, engine::Color(1, 0, 0, 1));
}

TEST_F(EditorTest, AModeWithoutAColourRecordIsReportedAndDrawsNothing) {
  // One record leaves only index 0 valid. The kit is drawn in lines, reported below as mode 2, so
  // its lookup falls outside the list.
  editor->boundsModeConfigs.resize(1);  // GLBounds only
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  editor->currentComplexObject = kit;
  editor->SelectRoomObject(kit);
  EXPECT_FALSE(editor->BoundsToDraw(*cam));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No bounds colours for drawing mode 2"));
  engine::GL::ClearFrame();
  editor->DrawBounds(*cam);  // no crash, nothing drawn
  EXPECT_TRUE(engine::GL::TakeBatches(false).empty());
}

TEST_F(EditorTest, TheDrawingGoesThroughTheRoomManagerInTheChosenColour) {
  engine::GL::ClearFrame();
  editor->SelectRoomObject(Box("chair", {0, 0.5f, 0}));
  editor->DrawBounds(*cam);
  const auto batches = engine::GL::TakeBatches(false);
  ASSERT_FALSE(batches.empty());
  EXPECT_EQ(batches.front().mode, engine::GL::LINES);
  // GL::LINES takes two points per segment, so 12 edges give 12 * 2 = 24 positions.
  EXPECT_EQ(batches.front().positions.size(), 24u);  // twelve edges
  EXPECT_EQ(batches.front().colors.front(), engine::Color(0, 0, 1, 1));
}

TEST_F(EditorTest, ReleasingThePrimaryButtonEndsAFrameSelection) {
  editor->m_selectionFrame = std::make_unique<RoomTestGUI::SelectionFrame>(Vector3(10, 10, 0));
  EXPECT_TRUE(RoomTestGUI::HasSelectionFrame());
  drive.MouseDown(0);
  // Input takes effect in a step, so one follows both the press and the release; the press alone
  // must leave the frame open.
  world.Step(0.02f);
  EXPECT_TRUE(RoomTestGUI::HasSelectionFrame());
  drive.MouseUp(0);
  world.Step(0.02f);
  EXPECT_FALSE(RoomTestGUI::HasSelectionFrame());
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

TEST_F(EditorTest, TheBoundsTestBuildsAHexagonalPrismTwoUnitsAcrossAndOneThick) {
  SceneObject* o = SceneObject::Create("prism");
  auto* filter = o->AddComponent<engine::MeshFilter>();
  o->AddComponent<BoundsTest>();
  world.Step(0.02f);
  ASSERT_NE(filter->GetSharedMesh(), nullptr);
  const engine::Bounds b = filter->GetSharedMesh()->GetBounds();
  EXPECT_NEAR(b.size().x, 2, 1e-4f);
  EXPECT_NEAR(b.size().z, 1, 1e-4f);
}

}  // namespace
}  // namespace editor_test
