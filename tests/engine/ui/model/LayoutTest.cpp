/*
 * Builds small UI trees in code, runs the layout on them and compares the resulting screen
 * rectangles with sums worked out by hand. The fixture supplies a world, a 1000 x 1000 screen and
 * a canvas, and its helpers hang panels and items below that canvas. Most cases force the rebuild
 * and read positions straight away, while the one with a hidden holder queues its rebuild and lets
 * frames run. The text cases need no rebuild, because they ask the text itself for its lines,
 * sizes and best-fit font size. Expected rectangles have their origin at the bottom left of the
 * screen, so rows that stack downwards get smaller y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// The frame between setting the screen size and creating the canvas matters: the canvas is then
// made on a 1000 x 1000 screen. The canvas scale is left alone, so the expected values treat one
// layout unit as one pixel.
struct LayoutFixture : ::testing::Test {
  World world;
  Canvas* canvas = nullptr;
  void SetUp() override {
    InputDriver drive;
    drive.SetScreen(1000, 1000);
    world.Step(0.016f);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // A bottom-left anchored panel of the given size.
  RectTransform& Panel(Vector2 size) {
    // Anchors and pivot are all at the parent's bottom-left corner, so the panel starts at screen
    // (0, 0) and its size delta is its real size. A panel that changes height later keeps its
    // bottom edge and grows upwards.
    RectTransform& rt = *CreateUIObject("panel", &canvas->GetTransform()).GetComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta(size);
    return rt;
  }
  // A value of -1 states no wish for that property. With flexW left at -1 the item takes no share
  // of leftover width unless the group forces expansion.
  LayoutElement& Item(RectTransform& parent, float preferredW, float preferredH, float flexW = -1) {
    auto* e = CreateUIObject("item", &parent.GetTransform()).AddComponent<LayoutElement>();
    e->preferredWidth = preferredW;
    e->preferredHeight = preferredH;
    e->flexibleWidth = flexW;
    return *e;
  }
  static Rect ScreenOf(const LayoutElement& e) { return e.GetSceneObject().GetComponent<RectTransform>()->GetScreenRect(); }
};

TEST_F(LayoutFixture, HorizontalGroupCases) {
  struct Case {
    const char* name;
    bool forceExpand;
    TextAnchor alignment;
    float flexSecond;
    Rect first, second;
  };
  // The panel is 310 wide with 10 of left padding and none on the right, so 300 remain inside. The
  // items and the spacing use 100 + 10 + 50 = 160, leaving 140. Centring puts half before the
  // first item, at 10 + 70 = 80. A flexible second item takes it whole, 50 + 140 = 190. Force
  // expand gives 70 to both, 170 and 120. Vertically, upper alignment gives y = 100 - 10 - 30 =
  // 60, and centring gives 10 + (80 - 30) / 2 = 35.
  const Case cases[] = {
      {"preferred sizes, upper left", false, TextAnchor::UpperLeft, -1, Rect(10, 60, 100, 30), Rect(120, 60, 50, 30)},
      {"centred leftover", false, TextAnchor::MiddleCenter, -1, Rect(80, 35, 100, 30), Rect(190, 35, 50, 30)},
      {"flexible second takes the rest", false, TextAnchor::UpperLeft, 1, Rect(10, 60, 100, 30), Rect(120, 60, 190, 30)},
      {"force expand shares the rest", true, TextAnchor::UpperLeft, -1, Rect(10, 10, 170, 80), Rect(190, 10, 120, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new panel per case keeps groups and items of earlier cases out of the sums, since a group
    // only arranges its own children.
    RectTransform& panel = Panel({310, 100});
    auto* group = panel.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 0, 10, 10};
    group->spacing = 10;
    group->childAlignment = c.alignment;
    group->childForceExpandWidth = group->childForceExpandHeight = c.forceExpand;
    LayoutElement& a = Item(panel, 100, 30);
    LayoutElement& b = Item(panel, 50, 30, c.flexSecond);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(ScreenOf(a), c.first);
    EXPECT_EQ(ScreenOf(b), c.second);
    // The same total holds for the four cases, because alignment, flexible width and forced
    // expansion only share out leftover space and do not change what the group prefers.
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 170);  // padding 10 + 100 + 10 + 50
  }
}

// The fitter sets the panel to the preferred height of the group, 40 + 5 + 60 = 105, replacing the
// initial 10. The first child goes on top, so a spans 65 to 105 and b spans 0 to 60.
TEST_F(LayoutFixture, VerticalGroupWithFitterGrowsToItsContent) {
  RectTransform& panel = Panel({200, 10});
  auto* group = panel.GetSceneObject().AddComponent<VerticalLayoutGroup>();
  group->spacing = 5;
  group->childForceExpandHeight = false;
  auto* fitter = panel.GetSceneObject().AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutElement& a = Item(panel, -1, 40);
  LayoutElement& b = Item(panel, -1, 60);
  // An inactive child and one with ignoreLayout drop out completely, height and spacing alike.
  // Counting either would add 500 + 5 to the 105 expected below.
  LayoutElement& hidden = Item(panel, -1, 500);
  hidden.GetSceneObject().SetActive(false);
  LayoutElement& ignored = Item(panel, -1, 500);
  ignored.ignoreLayout = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_FLOAT_EQ(panel.GetRect().height, 105);
  EXPECT_EQ(ScreenOf(a), Rect(0, 65, 200, 40));
  EXPECT_EQ(ScreenOf(b), Rect(0, 0, 200, 60));
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panel), 105);

  fitter->SetEnabled(false);  // a disabled fitter leaves the size alone
  // The content would now need 40 + 5 + 100 = 145, so an unchanged height of 105 shows that the
  // rebuild did not resize the panel.
  b.preferredHeight = 100;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_FLOAT_EQ(panel.GetRect().height, 105);
}

TEST_F(LayoutFixture, GridCells) {
  struct Case {
    const char* name;
    GridLayoutGroup::Corner corner;
    Axis startAxis;
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 thirdCell;  // screen min corner of the third child (rows from the top: 240, 150)
    float preferredHeight;
  };
  using G = GridLayoutGroup;
  // Cells repeat every 110 across and 90 down. Three columns fit exactly, 3 * 100 + 2 * 10 = 320,
  // so the flexible grid puts the third child at x = 220 in the top row. Two columns push it to
  // the second row and make three rows, 3 * 80 + 2 * 10 = 260 high. A vertical start axis with two
  // rows fills a column first, so the third child opens column two. From the lower right it ends
  // leftmost in the lower row, at y = 150 because the block of cells still hangs from the panel's
  // top.
  const Case cases[] = {
      {"flexible rows from the upper left", G::Corner::UpperLeft, Axis::Horizontal, G::Constraint::Flexible, 0, {220, 240}, 170},
      {"two fixed columns", G::Corner::UpperLeft, Axis::Horizontal, G::Constraint::FixedColumnCount, 2, {0, 150}, 260},
      {"vertical start axis", G::Corner::UpperLeft, Axis::Vertical, G::Constraint::FixedRowCount, 2, {110, 240}, 170},
      {"lower right corner", G::Corner::LowerRight, Axis::Horizontal, G::Constraint::FixedColumnCount, 3, {0, 150}, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& panel = Panel({320, 320});
    auto* grid = panel.GetSceneObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 10};
    grid->startCorner = c.corner;
    grid->startAxis = c.startAxis;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    std::vector<LayoutElement*> items;
    // Five children leave the last row or column partly filled. Their own preferred sizes stay
    // unset, as the size check expects cellSize to decide alone.
    for (int i = 0; i < 5; ++i) items.push_back(&Item(panel, -1, -1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    const Rect third = ScreenOf(*items[2]);
    EXPECT_EQ(third.position(), c.thirdCell);
    EXPECT_EQ(third.size(), Vector2(100, 80));
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), c.preferredHeight);
  }
}

TEST_F(LayoutFixture, TextPreferredSizesWrapToTheWidth) {
  RectTransform& panel = Panel({1000, 100});
  auto* text = panel.GetSceneObject().AddComponent<Text>();
  text->fontSize = 20;
  text->SetText("Привет мир");
  // Measured while the panel is 1000 wide, so the text stays on one line and this height can serve
  // as the unit for the wrapped case.
  const float oneLine = text->PreferredHeight();
  const float width = text->PreferredWidth();
  EXPECT_GT(width, 80);
  EXPECT_LT(width, 160);
  EXPECT_NEAR(oneLine, 24, 1.5);

  // At 70% of the one-line width the whole text no longer fits but the longer word does, so the
  // break falls at the space, and the space belongs to neither line.
  panel.SetSizeDelta({width * 0.7f, 100});
  EXPECT_EQ(text->Lines(20), (std::vector<std::string>{"Привет", "мир"}));
  EXPECT_GT(text->PreferredHeight(), oneLine * 1.8f);

  text->SetText("<b>Привет</b> мир");  // bold is wider; tags take no room
  EXPECT_EQ(text->PlainText(), "Привет мир");
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_GT(text->PreferredWidth(), width);
  // With rich text off the tags are ordinary characters and come back as part of the plain text.
  text->supportRichText = false;
  EXPECT_EQ(text->PlainText(), "<b>Привет</b> мир");

  // Wrapping is still switched off from above, so the second line can only come from the newline
  // character.
  text->SetText("Вторая\nстрока");
  EXPECT_EQ(text->Lines(20).size(), 2u);
}

// Rows cloned into a list while its holder is hidden, with a rebuild queued then, are laid out
// once the holder is shown; the queued rebuild is not lost in the frames it stays hidden.
TEST_F(LayoutFixture, RowsClonedUnderAHiddenHolderAreLaidOutWhenShown) {
  RectTransform& holder = Panel({200, 300});
  RectTransform& list = *CreateUIObject("list", &holder.GetTransform()).GetComponent<RectTransform>();
  list.SetAnchorMin({0, 0});
  list.SetAnchorMax({1, 1});
  list.SetOffsetMin({0, 0});
  list.SetOffsetMax({0, 0});
  auto* group = list.GetSceneObject().AddComponent<VerticalLayoutGroup>();
  group->spacing = 2;
  // The group only positions the rows. With size control and expansion off they keep the
  // template's 150 x 30.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  RectTransform& templates = Panel({10, 10});
  RectTransform& row = *CreateUIObject("row", &templates.GetTransform()).GetComponent<RectTransform>();
  row.SetSizeDelta({150, 30});
  // The template row is hidden through its parent only; its own active flag is never cleared.
  templates.GetSceneObject().SetActive(false);

  // Hiding the holder before cloning means the rows are never active in the hierarchy until the
  // holder is shown again.
  holder.GetSceneObject().SetActive(false);
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) {
    SceneObject* copy = SceneObject::Instantiate(row.GetSceneObject(), &list.GetTransform());
    copy->SetActive(true);
    rows.push_back(copy->GetComponent<RectTransform>());
  }
  LayoutRebuilder::MarkLayoutForRebuild(list);
  // Two frames pass with the list hidden, so a rebuild queue that simply dropped inactive entries
  // would have lost this one by now.
  world.Step(0.016f);
  world.Step(0.016f);

  holder.GetSceneObject().SetActive(true);
  world.Step(0.016f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The list fills the 300 high holder and rows stack from the top with a gap of 2, so their
    // lower edges are at 270, 238 and 206.
    EXPECT_EQ(rows[i]->GetScreenRect(), Rect(0, 300 - 30 * (i + 1) - 2 * i, 150, 30));
  }
}

TEST_F(LayoutFixture, BestFitPicksTheLargestSizeThatFits) {
  RectTransform& panel = Panel({200, 30});
  auto* text = panel.GetSceneObject().AddComponent<Text>();
  text->SetText("Сохранить текущий проект?");
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 6;
  text->resizeTextMaxSize = 40;
  // A result strictly between 6 and 40 shows that the box decided the size and neither limit did.
  const int size = text->GetShownFontSize();
  EXPECT_GT(size, 6);
  EXPECT_LT(size, 40);
  // The shown size is read right after the resize, with no frame in between. In the 5 x 5 box even
  // the smallest size is too big, and the minimum is returned anyway.
  panel.SetSizeDelta({400, 30});
  EXPECT_GT(text->GetShownFontSize(), size);
  panel.SetSizeDelta({5, 5});
  EXPECT_EQ(text->GetShownFontSize(), 6);
}

}  // namespace
}  // namespace engine::ui
