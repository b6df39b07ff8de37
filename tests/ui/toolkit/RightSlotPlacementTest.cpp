// The panels down the screen's right edge and a block hanging at the top of that edge (the
// company's logo): the panels begin under the block while it shows, go up again when it goes, and
// rows that reach under a panel's bottom are clipped and scrolled by the wheel.
#include "tests/ui/toolkit/ScreenFixture.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace small_widgets_test {

namespace {

// A panel down the right edge of the 800 × 600 canvas, 200 wide, as the right slot makes them.
SceneObject& EdgePanel(engine::ui::Canvas& canvas, float bottomMargin) {
  SceneObject& o = engine::ui::CreateUIObject("Panel", &canvas.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-10, -kRightSlotTop});
  rect->SetSizeDelta({200, -kRightSlotTop - bottomMargin});
  o.AddComponent<engine::ui::Image>();
  o.AddComponent<RightSlotPlacement>()->bottomMargin = bottomMargin;
  return o;
}

// A row of the panel, `height` high, `fromTop` under the panel's top edge.
SceneObject& Row(SceneObject& panel, float fromTop, float height) {
  SceneObject& o = engine::ui::CreateUIObject("Row", &panel.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({8, -fromTop});
  rect->SetSizeDelta({184, height});
  return o;
}

float TopOf(const SceneObject& panel) { return -engine::ui::RectTransform::Of(panel)->GetOffsetMax().y; }
float BottomOf(const SceneObject& panel) { return engine::ui::RectTransform::Of(panel)->GetOffsetMin().y; }

}  // namespace

TEST_F(Screen, RightEdgePanelsBeginUnderTheBlockAtTheTopWhileItShows) {
  SceneObject& panel = EdgePanel(*canvas, 140);
  SceneObject& block = engine::ui::CreateUIObject("Logo", &canvas->GetTransform());
  block.AddComponent<RightEdgeTopBlock>()->bottomFromTop = 176;
  block.SetActive(false);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(TopOf(panel), kRightSlotTop);
  EXPECT_FLOAT_EQ(RightSlotTopNow(), kRightSlotTop);

  struct Step {
    const char* what;
    bool blockShown;
    bool panelOpen;
    float top;
  };
  // The block comes and goes with the panel open, and while it is closed.
  const Step steps[] = {{"the logo comes", true, true, 180},   {"the logo goes", false, true, kRightSlotTop},
                        {"closed", false, false, kRightSlotTop}, {"the logo comes, closed", true, false, kRightSlotTop},
                        {"opened", true, true, 180},            {"the logo goes again", false, true, kRightSlotTop}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    block.SetActive(s.blockShown);
    panel.SetActive(s.panelOpen);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(TopOf(panel), s.top);
    EXPECT_FLOAT_EQ(BottomOf(panel), 140) << "its bottom stays over the corner's panels";
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(panel)->GetRect().width, 200);
    EXPECT_FLOAT_EQ(RightSlotTopNow(), s.blockShown ? 180 : kRightSlotTop);
  }
  // A lower minimum (a panel hanging lower of its own) stays where it is under a short block.
  EXPECT_FLOAT_EQ(RightSlotTopNow(200), 200);
}

TEST_F(Screen, APanelOfItsOwnHeightMovesDownUnderTheBlockKeepingItsHeight) {
  SceneObject& panel = engine::ui::CreateUIObject("Fixed", &canvas->GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-8, -64});
  rect->SetSizeDelta({300, 290});
  panel.AddComponent<RightSlotPlacement>()->minimumTop = 64;
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(TopOf(panel), 64);
  SceneObject& block = engine::ui::CreateUIObject("Logo", &canvas->GetTransform());
  block.AddComponent<RightEdgeTopBlock>()->bottomFromTop = 100;
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(TopOf(panel), 104);
  EXPECT_FLOAT_EQ(rect->GetRect().height, 290);
  EXPECT_FLOAT_EQ(rect->GetRect().width, 300);
  EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, -8);
  // Rows it lets hang under its own height (a price row under its sections) are not clipped.
  Row(panel, 280, 40);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(panel.GetComponent<RightSlotPlacement>()->Overflow(), 0);
  EXPECT_EQ(panel.GetComponent<engine::ui::Mask>(), nullptr);
}

TEST_F(Screen, RowsUnderAPanelsBottomAreClippedAndTheWheelScrollsThem) {
  // 600 - 60 - 140 = 400 units high; rows down to 450 under its top.
  SceneObject& panel = EdgePanel(*canvas, 140);
  auto* placement = panel.GetComponent<RightSlotPlacement>();
  SceneObject& first = Row(panel, 10, 30);
  SceneObject& last = Row(panel, 420, 30);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(placement->Overflow(), 50);
  auto* mask = panel.GetComponent<engine::ui::Mask>();
  ASSERT_NE(mask, nullptr) << "the rows clipped to the panel";
  EXPECT_TRUE(mask->IsEnabled());

  // The wheel down over the panel: the rows move up, never past the last row and its margin.
  drive.MoveMouse({700, 300});
  struct Wheel {
    float notches, scrolled;
  };
  const Wheel wheels[] = {{-1, RightSlotPlacement::kWheelStep}, {-1, 50 + RightSlotPlacement::kEndMargin},
                          {-1, 50 + RightSlotPlacement::kEndMargin}, {1, 50 + RightSlotPlacement::kEndMargin - 40},
                          {5, 0}};
  for (const Wheel& w : wheels) {
    SCOPED_TRACE(w.notches);
    drive.Scroll(w.notches);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(placement->Scrolled(), w.scrolled);
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(first)->GetAnchoredPosition().y, -10 + w.scrolled);
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(last)->GetAnchoredPosition().y, -420 + w.scrolled);
    EXPECT_FLOAT_EQ(placement->Overflow(), 50) << "measured as the rows stand unscrolled";
  }

  // Closed scrolled, it opens at the top again.
  placement->ScrollTo(30);
  panel.SetActive(false);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(first)->GetAnchoredPosition().y, -10);
  panel.SetActive(true);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(placement->Scrolled(), 0);

  // Rows that fit: nothing clipped (a drop-down's list may hang out), the wheel moves nothing.
  last.SetActive(false);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(placement->Overflow(), 0);
  EXPECT_FALSE(mask->IsEnabled());
  drive.Scroll(-1);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(placement->Scrolled(), 0);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(first)->GetAnchoredPosition().y, -10);
}

// The camera menu's handle hangs at its share of the height unless the head of the edge's panels
// (under a block at the top) reaches lower; the panels hanging under the handle go as much lower:
// one stretched down the edge moves its top only, one of its own height moves whole, and a place
// its builder sets anew is lowered the same.
TEST_F(Screen, PanelsUnderTheCameraMenuGoLowerWithItUnderTheHeadOfTheEdgesPanels) {
  EXPECT_FLOAT_EQ(CameraMenuLoweredBy(1080, kRightSlotTop), 0) << "no block";
  EXPECT_FLOAT_EQ(CameraMenuLoweredBy(1080, 140), 0) << "the logo alone";
  EXPECT_FLOAT_EQ(CameraMenuLoweredBy(1080, 184), 184 + kRightSlotHeadHeight + kCameraMenuGapUnderHead - 0.24f * 1080)
      << "the logo and its button";

  auto hang = [&](const char* name, bool stretched) -> SceneObject& {
    SceneObject& o = engine::ui::CreateUIObject(name, &canvas->GetTransform());
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({1, stretched ? 0 : 1 - kCameraMenuFromTop});
    rect->SetAnchorMax({1, 1 - kCameraMenuFromTop});
    rect->SetPivot({1, 1});
    if (stretched) {
      rect->SetOffsetMin({-210, 140});
      rect->SetOffsetMax({-10, -38});
    } else {
      rect->SetAnchoredPosition({-220, -38});
      rect->SetSizeDelta({100, 50});
    }
    o.AddComponent<FollowsCameraMenu>();
    return o;
  };
  auto* stretched = engine::ui::RectTransform::Of(hang("Side", true));
  auto* fixed = engine::ui::RectTransform::Of(hang("Beside", false));
  SceneObject& block = engine::ui::CreateUIObject("Logo", &canvas->GetTransform());
  block.AddComponent<RightEdgeTopBlock>()->bottomFromTop = 176;
  // The 600 units high canvas: the handle at 144 units, the head under the slot's top 92 high.
  struct Step {
    const char* what;
    bool blockShown;
    float lowered;
  };
  const Step steps[] = {{"the block shows", true, 180 + kRightSlotHeadHeight + kCameraMenuGapUnderHead - 144},
                        {"the block goes", false, kRightSlotTop + kRightSlotHeadHeight + kCameraMenuGapUnderHead - 144},
                        {"the block again", true, 180 + kRightSlotHeadHeight + kCameraMenuGapUnderHead - 144}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    block.SetActive(s.blockShown);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(stretched->GetOffsetMax().y, -38 - s.lowered);
    EXPECT_FLOAT_EQ(stretched->GetOffsetMin().y, 140) << "its bottom stays";
    EXPECT_FLOAT_EQ(fixed->GetAnchoredPosition().y, -38 - s.lowered);
    EXPECT_FLOAT_EQ(fixed->GetSizeDelta().y, 50) << "its height stays";
    EXPECT_FLOAT_EQ(fixed->GetSceneObject().GetComponent<FollowsCameraMenu>()->Lowered(), s.lowered);
  }
  // Its builder puts it elsewhere: that place is lowered as much.
  fixed->SetAnchoredPosition({-220, -60});
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(fixed->GetAnchoredPosition().y, -60 - steps[2].lowered);
  block.SetActive(false);
  world.Step(0.02f);
  EXPECT_FLOAT_EQ(fixed->GetAnchoredPosition().y, -60 - steps[1].lowered);
}

}  // namespace small_widgets_test
