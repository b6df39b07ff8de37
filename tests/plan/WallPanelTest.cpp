// The wall panel of a side: margins and their 0.99 rule, the placement on the face, the scale
// handle and the panel record.

#include "engine/scene/Transform.h"
#include "plan/WallPartData.h"
#include "tests/plan/SurfacesFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;
using Panel = WallPartMono::AdditionalPlane;

// Each test gets a fresh 4 m wall, rebuilt once, and works on the panel of its positive side.
// Tests drive the margins through setters, sizes, the scale handle or a record, then read them
// back with the panel's transform. The four margins are fractions of the face, so they fix both
// size and place.
class WallPanelTest : public SurfacesFixture {
 protected:
  WallPanelTest() {
    wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
    Step();
    side = wall->wallMono->PositivePart();
    // Asked for after Step(), because the panel is placed from the geometry of the side's rebuild.
    panel = side->Panel();
  }
  WallPtr wall;
  WallPartMono* side = nullptr;
  Panel* panel = nullptr;
};

TEST_F(WallPanelTest, MarginsKeepEachPairBelowNinetyNineHundredths) {
  // The first argument is limited to 0.99 minus the opposite margin, here 0.99 - 0.2 = 0.79, and
  // then to at least 0. An opposite margin of 1.5 leaves a negative limit, so the result is 0.
  EXPECT_FLOAT_EQ(Panel::Clamp(0.9f, 0.2f), 0.79f);
  EXPECT_FLOAT_EQ(Panel::Clamp(-0.3f, 0.2f), 0.0f);
  EXPECT_FLOAT_EQ(Panel::Clamp(0.5f, 0.2f), 0.5f);
  EXPECT_FLOAT_EQ(Panel::Clamp(0.5f, 1.5f), 0.0f);
  panel->ATop(0.9f);
  EXPECT_FLOAT_EQ(panel->ATop(), 0.79f);
  // Order matters: the margin set last gives way. The top already holds 0.79, so the bottom gets
  // 0.99 - 0.79 = 0.2 instead of 0.5.
  panel->ABot(0.5f);
  EXPECT_FLOAT_EQ(panel->ABot(), 0.2f);
  panel->ALeft(-1.0f);
  EXPECT_FLOAT_EQ(panel->ALeft(), 0.0f);
  panel->ARight(1.0f);
  EXPECT_FLOAT_EQ(panel->ARight(), 0.99f);
  // The panel still covers 1 % of the face and of the height.
  EXPECT_NEAR(panel->Trs()->GetLocalScale().x, 0.01f * side->Length(), 1e-4f);
  // Local y is a fraction of the height because the parent side is already scaled by 2.7; local x
  // is in metres.
  EXPECT_NEAR(panel->Trs()->GetLocalScale().y, 0.01f, 1e-4f);
}

TEST_F(WallPanelTest, DefaultPanelLiesAMillimetreInFrontOfTheFace) {
  EXPECT_EQ(panel->GO()->GetName(), "AdditionalPlane");
  EXPECT_EQ(&panel->Trs()->GetParent()->GetSceneObject(), &side->GetSceneObject());
  EXPECT_EQ(panel->FC()->furnitureModel->name, "Стеновая панель");
  EXPECT_EQ(panel->FC()->currentSize.typeId, SizeType::CustomSize);
  const engine::Transform& t = *panel->Trs();
  testing_support::ExpectNear(t.GetLocalPosition(), {0.101f, 0.0f, 0.0f});
  // The default margins of 0.2 leave 1 - 0.2 - 0.2 = 0.6 in both directions.
  testing_support::ExpectNear(t.GetLocalScale(), {0.6f * 4.0f, 0.6f, -1.0f});
  // The controller's size is the world width and height.
  EXPECT_NEAR(panel->FC()->currentSize.width, 2.4f, 1e-4f);
  EXPECT_NEAR(panel->FC()->currentSize.height, 0.6f * 2.7f, 1e-4f);
  // A left margin takes length from the N2 end.
  panel->ALeft(0.5f);
  // The N2 end is at z = 2. Half of 4 m goes to the left margin, so the panel starts at z = 0; its
  // width is (1 - 0.5 - 0.2) * 4 = 1.2 m, which puts the centre at z = -0.6.
  EXPECT_NEAR(panel->Trs()->GetLocalPosition().z, 2.0f - 2.0f - 0.3f * 4.0f * 0.5f, 1e-4f);
  // The negative side's panel faces the other way.
  testing_support::ExpectNear(wall->wallMono->NegativePart()->Panel()->Trs()->GetLocalScale(), {2.4f, 0.6f, 1.0f});
}

TEST_F(WallPanelTest, ScalingToTheWholeFaceClearsEveryMargin) {
  // SetScale takes metres, unlike the local scale: 2.7 is the full wall height and leaves nothing
  // for margins.
  panel->SetScale({side->Length(), 2.7f, -1.0f});
  EXPECT_NEAR(panel->ATop(), 0.0f, 1e-5f);
  EXPECT_NEAR(panel->ABot(), 0.0f, 1e-5f);
  EXPECT_NEAR(panel->ALeft(), 0.0f, 1e-5f);
  EXPECT_NEAR(panel->ARight(), 0.0f, 1e-5f);
  panel->SetScaleY(1.35f);
  // 1.35 m is half of 2.7 m, so the two vertical margins together take the other half. Only their
  // sum is checked, not how it is split.
  EXPECT_NEAR(panel->ATop() + panel->ABot(), 0.5f, 1e-4f);
  panel->SetScaleZ(5.0f);  // ignored
  EXPECT_NEAR(panel->GetSize().z, -1.0f, 1e-5f);
}

TEST_F(WallPanelTest, TheScaleHandleMovesAndScalesThePanel) {
  side->FC()->ShowAdditionalPanel(true);
  ASSERT_EQ(panel->ScaleHandle(), scale);
  testing_support::ExpectNear(scale->GetTransform().GetPosition(), panel->Trs()->GetPosition());
  // The depth axis is locked on the handle, in line with SetScaleZ having no effect.
  EXPECT_FALSE(scale->axisMask[2]);
  // Moving leaves the margins; the next rebuild puts the panel back.
  const Vector3 before = panel->Trs()->GetPosition();
  scale->GetTransform().SetPosition(before + Vector3(0.5f, 0, 0));
  scale->onMoved(scale->GetTransform().GetPosition());
  testing_support::ExpectNear(panel->Trs()->GetPosition(), before + Vector3(0.5f, 0, 0));
  EXPECT_FLOAT_EQ(panel->ALeft(), 0.2f);
  wall->Update();
  testing_support::ExpectNear(panel->Trs()->GetPosition(), before);
  // Scaling reads the margins back.
  scale->onScaled({side->Length(), 2.7f, -1.0f});
  EXPECT_NEAR(panel->ATop(), 0.0f, 1e-5f);
  EXPECT_NEAR(panel->ARight(), 0.0f, 1e-5f);
  testing_support::ExpectNear(scale->currentScale, panel->GetSize());
  // Selecting the panel shows the handle, deselecting hides it.
  panel->FC()->OnChangeSelection(false);
  EXPECT_FALSE(scale->GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel->ScaleHandle(), nullptr);
  panel->FC()->OnChangeSelection(true);
  EXPECT_TRUE(scale->GetSceneObject().ActiveSelf());
}

TEST_F(WallPanelTest, RecordsRoundTripAndOverFullMarginsAreClampedOnLoad) {
  side->FC()->ShowAdditionalPanel(true);
  panel->ATop(0.3f);
  panel->ARight(0.1f);
  const Serialization::AdditionalPlaneData data = panel->Serialize();
  EXPECT_TRUE(data.active);
  EXPECT_FLOAT_EQ(data.aTop, 0.3f);
  EXPECT_FLOAT_EQ(data.aRight, 0.1f);
  // The record goes to the opposite side's panel, which still has its default margins, so the 0.3
  // and 0.1 can come only from the record.
  Panel* other = wall->wallMono->NegativePart()->Panel();
  other->Deserialize(data);
  EXPECT_TRUE(other->GO()->ActiveSelf());
  EXPECT_FLOAT_EQ(other->ATop(), 0.3f);
  EXPECT_FLOAT_EQ(other->ABot(), 0.2f);
  EXPECT_FLOAT_EQ(other->ARight(), 0.1f);
  const struct {
    const char* what;
    float top, bot, left, right;
    float expTop, expBot, expLeft, expRight;
  } cases[] = {
      {"valid", 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f},
      {"over-full pairs", 0.7f, 0.7f, 1.2f, 0.5f, 0.7f, 0.29f, 0.99f, 0.0f},
      {"negative", -0.5f, 0.3f, 0.2f, -2.0f, 0.0f, 0.3f, 0.2f, 0.0f},
  };
  // One panel takes all the records in turn, so margins left by the previous case must not limit
  // the next. Left 1.2 loads as 0.99 although right was 0.4 before. The first of a pair is limited
  // on its own and the second by what remains: top 0.7 leaves 0.99 - 0.7 = 0.29 for the bottom.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Serialization::AdditionalPlaneData rec;
    rec.aTop = c.top, rec.aBot = c.bot, rec.aLeft = c.left, rec.aRight = c.right;
    other->Deserialize(rec);
    EXPECT_NEAR(other->ATop(), c.expTop, 1e-6f);
    EXPECT_NEAR(other->ABot(), c.expBot, 1e-6f);
    EXPECT_NEAR(other->ALeft(), c.expLeft, 1e-6f);
    EXPECT_NEAR(other->ARight(), c.expRight, 1e-6f);
    // Even a pair filled to 0.99 leaves 0.01 of the face, so the scale stays above zero.
    EXPECT_GT(other->Trs()->GetLocalScale().x, 0.0f);
    EXPECT_GT(other->Trs()->GetLocalScale().y, 0.0f);
  }
}

}  // namespace
}  // namespace plan_testing
