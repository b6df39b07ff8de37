// Mode 2: the substrate made on entering, pictures laid 9 m long by their aspect, calibration by
// a typed length, the rotation input, and what leaving the mode hides.
#include "editor/plan/EditSubstarteMode.h"
#include "editor/plan/SubstrateSegmentUI.h"
#include "engine/render/Texture2D.h"
#include "scene/room/SubstrateRoomObject.h"
#include "tests/editor/plan/PlanEditorFixture.h"

namespace plan_editor_test {
namespace {

using engine::Vector3;

// Drives the substrate mode through the plan's UI and reads back the picture's size, visibility
// and rotation. Each test switches to the mode before it asks for the substrate, which the mode
// holds only after it has been entered. Pictures then go in through the mode's own load handler,
// and typed values through its input handlers, so no file or text field is needed.
class SubstrateModeTest : public PlanEditorTest {
 protected:
  // The cast is unchecked, so the mode registered under this index has to stay an
  // EditSubstarteMode.
  EditSubstarteMode& Tracing() const { return *static_cast<EditSubstarteMode*>(ui->ModeAt(PlanUIManager::kSubstrateMode)); }
  SubstrateRoomObject* Substrate() const { return Tracing().Substrate(); }
};

TEST_F(SubstrateModeTest, EnteringWithoutAPictureMakesAHiddenSubstrateAndShowsTheMarkers) {
  ASSERT_FALSE(plan->Area()->currentSubstrate.Exists());
  ui->SwitchMode(PlanUIManager::kSubstrateMode);
  ASSERT_NE(Substrate(), nullptr);
  EXPECT_FALSE(Substrate()->GetSceneObject().ActiveSelf());
  ASSERT_NE(ui->SubstrateUI(), nullptr);
  EXPECT_TRUE(ui->SubstrateUI()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(ui->SubstrateUI()->SRO(), Substrate());
  EXPECT_EQ(ui->SubstrateUI()->Label(), "2m");
  ui->SwitchMode(PlanUIManager::kEditNodesMode);
  EXPECT_FALSE(ui->SubstrateUI()->GetSceneObject().ActiveSelf());
}

TEST_F(SubstrateModeTest, APictureLiesNineMetresLongByItsAspectAndASecondOneFreesTheFirst) {
  ui->SwitchMode(PlanUIManager::kSubstrateMode);
  // A handle can still be asked about the texture after it is destroyed, where a raw pointer would
  // dangle.
  const engine::Handle<engine::Texture2D> first(engine::Texture2D::Create(1200, 800));
  Tracing().OnLoadedCustomTexture(first.Get(), "plan.png");
  // 1200 by 800 is an aspect of 1.5, so z is 9 and x is 9 * 1.5 = 13.5.
  const Vector3 size = Substrate()->CurrentScale();
  EXPECT_NEAR(size.x, 13.5f, 1e-3f);
  EXPECT_NEAR(size.z, 9, 1e-3f);
  EXPECT_TRUE(Substrate()->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(Substrate()->SegmentSize(), 2, 1e-6f);
  Tracing().OnLoadedCustomTexture(engine::Texture2D::Create(800, 800), "second.png");
  Frame();
  EXPECT_FALSE(first.Exists());
  EXPECT_NEAR(Substrate()->CurrentScale().x, 9, 1e-3f);
  // Leaving the mode keeps the picture.
  ui->SwitchMode(PlanUIManager::kEditNodesMode);
  EXPECT_TRUE(Substrate()->IsTextureSeted());
  Tracing().DeleteSubstrateTexture();
  EXPECT_FALSE(Substrate()->IsTextureSeted());
  EXPECT_FALSE(Substrate()->GetSceneObject().ActiveSelf());
}

TEST_F(SubstrateModeTest, TypingTheSegmentsRealLengthRescalesAndZeroChangesNothing) {
  ui->SwitchMode(PlanUIManager::kSubstrateMode);
  Tracing().OnLoadedCustomTexture(engine::Texture2D::Create(1200, 800), "plan.png");
  // Zero is no usable length, so the scale has to stay as it was laid.
  Tracing().OnScaleInput(0);
  EXPECT_NEAR(Substrate()->CurrentScale().z, 9, 1e-3f);
  // The segment stands for 2 m at first, so 4 scales by 4 / 2 = 2: z goes from 9 to 18 and x from
  // 13.5 to 27.
  Tracing().OnScaleInput(4);
  EXPECT_NEAR(Substrate()->CurrentScale().z, 18, 1e-3f);
  EXPECT_NEAR(Substrate()->CurrentScale().x, 27, 1e-3f);
  EXPECT_NEAR(Substrate()->SegmentSize(), 4, 1e-5f);
  Tracing().OnRotationInput(90);
  // Turning the x axis pins the direction of the turn too: 90 degrees the other way would give z =
  // 1.
  const Vector3 right = Substrate()->GetTransform().GetRotation() * Vector3(1, 0, 0);
  EXPECT_NEAR(right.z, -1, 1e-4f);
}

}  // namespace
}  // namespace plan_editor_test
