// The measuring toolbar: two- and three-click dimension lines, leaving a mode, the selection mode
// with Delete, and note placement with and without a leader line.
#include <gtest/gtest.h>

#include "tests/support/VectorExpect.h"
#include "tests/views/MeasuringToolbarFixture.h"

namespace toolbar_testing {
namespace {

using testing_support::ExpectNear;

// The first click fixes one end and creates the line, and the second fixes the other end and
// finishes the mode.
TEST_F(ToolbarTest, TwoClicksOnTheWallMakeOneLineOffsetTowardTheFirstSurface) {
  ui->StartCreateLinearDimension();
  // The mode starts while the button's own click is still going on, so that press must not count
  // as the first point.
  drive.MouseDown(0);  // the click on the toolbar button itself
  Step();
  drive.MouseUp(0);
  Step();
  EXPECT_TRUE(creator->Meters().empty());
  ClickAt({-1, 2, 4.95f});
  ASSERT_EQ(creator->Meters().size(), 1u);
  // Input is locked for as long as a line is being made, and has to be released on every way out
  // of the mode.
  EXPECT_TRUE(CustomInput::globalLockInput);
  MoveTo({1, 2, 4.95f});
  ClickAt({1, 2, 4.95f});
  EXPECT_EQ(ui->CurrentMode(), nullptr);
  EXPECT_FALSE(CustomInput::globalLockInput);
  ArrowMeter* line = creator->Meters().front();
  ExpectNear(line->FirstPoint(), Vector3(-1, 2, 4.95f), 1e-2f);
  ExpectNear(line->LastPoint(), Vector3(1, 2, 4.95f), 1e-2f);
  EXPECT_FLOAT_EQ(line->LineOffset(), 0.1f);
  // The wall faces the camera: the line stands 0.1 in front of it.
  EXPECT_NEAR(line->GetTransform().GetPosition().z, 4.85f, 1e-2f);
  EXPECT_EQ(line->MText()->GetText(), "2");
  EXPECT_TRUE(line->HasDragHandles());
}

TEST_F(ToolbarTest, APointerOffEverySurfaceLeavesTheCreationWaiting) {
  ui->StartCreateLinearDimension();
  Step();
  // After a turn of 180 degrees the wall is behind the camera, so the pointer's ray meets nothing.
  // The click is ignored and the mode goes on.
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));  // looking away
  drive.MouseDown(0);
  Step();
  drive.MouseUp(0);
  Step();
  EXPECT_TRUE(creator->Meters().empty());
  EXPECT_NE(ui->CurrentMode(), nullptr);
}

// With one click the line has no second end yet, so changing the mode discards it instead of
// leaving a stub.
TEST_F(ToolbarTest, AnotherButtonAfterTheFirstClickRemovesTheUnfinishedLine) {
  ui->StartCreateLinearDimension();
  Step();
  ClickAt({0, 1, 4.95f});
  ASSERT_EQ(creator->Meters().size(), 1u);
  ui->StartSelectLinearDimensions();
  EXPECT_TRUE(creator->Meters().empty());
  ui->ChangeMode(nullptr);
  EXPECT_FALSE(CustomInput::globalLockInput);
}

// The first two clicks set the measured points and the third only the offset of the drawn line
// from them.
TEST_F(ToolbarTest, TheThirdClickPullsTheLineSidewaysAndItStaysWhenTheModeIsLeftEarly) {
  ui->StartCreateLinearDimensionWithCap();
  Step();
  ClickAt({-1, 2, 4.95f});
  ClickAt({1, 2, 4.95f});
  ASSERT_NE(ui->CurrentMode(), nullptr);  // waiting for the third click
  ArrowMeter* line = creator->Meters().front();
  MoveTo({0, 2.6f, 4.95f});
  // The pointer is at y 2.6 and the points are at y 2, so the offset is 0.6. Its sign depends on
  // the side and is not checked.
  EXPECT_NEAR(std::fabs(line->LineOffset()), 0.6f, 0.05f);
  ExpectNear(line->FirstPoint(), Vector3(-1, 2, 4.95f), 1e-2f);  // the measured points stay
  ClickAt({0, 2.6f, 4.95f});
  EXPECT_EQ(ui->CurrentMode(), nullptr);
  EXPECT_NEAR(line->GetTransform().GetPosition().y, 2.6f, 0.05f);

  ui->StartCreateLinearDimensionWithCap();
  Step();
  ClickAt({-1, 0, 4.95f});
  ClickAt({1, 0, 4.95f});
  ui->ChangeMode(nullptr);
  // After two clicks the line is complete, so leaving before the third keeps it: this one and the
  // finished one make 2.
  EXPECT_EQ(creator->Meters().size(), 2u);
}

TEST_F(ToolbarTest, TheSelectionModePicksLinesAndDeleteRemovesTheSelectedOne) {
  ArrowMeter* line = creator->CreateNewMeter({0, 0, 1, 1}, 1);
  // The line lies at z 4.9, just in front of the wall's face at 4.95, so a ray toward it meets the
  // line first.
  line->RecalculateSegment({-1, 2, 4.9f}, {1, 2, 4.9f}, Vector3::Back(), 0, nullptr);
  ui->StartSelectLinearDimensions();
  ClickAt({0, 2, 4.9f});
  EXPECT_EQ(creator->SelectedMeter(), line);
  // This point is 2 m below the line, and a click that hits no line clears the selection.
  ClickAt({0, 0, 4.9f});
  EXPECT_EQ(creator->SelectedMeter(), nullptr);
  ClickAt({0.5f, 2, 4.9f});
  drive.KeyDown(engine::KeyCode::Delete);
  Step();
  EXPECT_TRUE(creator->Meters().empty());
}

// A plain note is finished by one click. One with a leader line takes two: the first sets its
// point and the second ends the dragging.
TEST_F(ToolbarTest, NotesArePlacedAtTheClickAndALeaderLineFollowsThePointerUntilTheNextClick) {
  ui->StartCreateMarkNote(0);
  ClickAt({1, 1, 4.95f});
  ASSERT_EQ(notes->MarkNotes().size(), 1u);
  ExpectNear(notes->MarkNotes()[0]->m_vPosition3d, Vector3(1, 1, 4.95f), 0.05f);
  EXPECT_EQ(ui->CurrentMode(), nullptr);

  ui->StartCreateMarkNoteWithLine();
  ClickAt({-1, 1, 4.95f});
  ASSERT_EQ(notes->MarkNotes().size(), 2u);
  MarkNote* note = notes->MarkNotes()[1];
  EXPECT_EQ(note->PrefabID(), 1);
  // While it follows the pointer the note does not take part in interaction, so it cannot catch
  // the click that is meant to finish it.
  EXPECT_FALSE(note->canvasGroup->interactable);
  EXPECT_TRUE(CustomInput::globalLockInput);
  MoveTo({-0.5f, 1.5f, 4.95f});
  // Moving the pointer moves the end of the leader line, away from the note's origin.
  EXPECT_GT(note->m_lineEndLocalPos.Magnitude(), 0.01f);
  EXPECT_TRUE(note->m_line->GetSceneObject().ActiveSelf());
  ClickAt({-0.5f, 1.5f, 4.95f});
  EXPECT_TRUE(note->canvasGroup->interactable);
  EXPECT_FALSE(CustomInput::globalLockInput);
  EXPECT_EQ(ui->CurrentMode(), nullptr);

  // No mode: Delete held deletes the selected note.
  notes->ChangeSelectedNote(note);
  drive.KeyDown(engine::KeyCode::Delete);
  Step();
  Step();
  // The key stays down for two frames and still removes one note, because the other was not
  // selected.
  EXPECT_EQ(notes->MarkNotes().size(), 1u);
}

// The objects are hidden first, so clearing is shown to work on inactive ones too.
TEST_F(ToolbarTest, ClearingAndHidingTakeEveryLineAndNote) {
  creator->CreateNewMeter({0, 0, 1, 1}, 1);
  notes->CreateNewMarkNote(0);
  ui->SetActiveDimensions(false);
  EXPECT_FALSE(creator->GetSceneObject().ActiveSelf());
  ui->SetActiveMarkNotes(false);
  EXPECT_FALSE(notes->GetSceneObject().ActiveSelf());
  ui->ClearDimensions();
  ui->ClearMarkNotes();
  Step();
  EXPECT_TRUE(creator->Meters().empty());
  EXPECT_TRUE(notes->MarkNotes().empty());
}

}  // namespace
}  // namespace toolbar_testing
