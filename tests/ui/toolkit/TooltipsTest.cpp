/*
 * Checks where the tooltip box may go, when it appears and whose text it shows. One Tooltip serves
 * all items on the screen; the tests move the simulated pointer over items, advance the world and
 * read the box's state. The box starts inactive, and its activation, its background and its text
 * are checked as separate signs of progress.
 */
#include "tests/ui/toolkit/ScreenFixture.h"

namespace small_widgets_test {

class Tooltips : public Screen {
 protected:
  void SetUp() override {
    Screen::SetUp();
    // The tooltip lives in an area of 800 x 600 whose centre is its origin.
    area = &Ui("Area", nullptr, {0, 0, 800, 600});
    // With the pivot at the centre, local x runs from -400 to 400 and y from -300 to 300, the
    // range in which the box is clamped.
    area->GetComponent<engine::ui::RectTransform>()->SetPivot({0.5f, 0.5f});
    area->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({400, 300});
    SceneObject& box = Ui("Tooltip", area, {0, 0, 100, 40}, {0.5f, 0.5f});
    tooltip = box.AddComponent<Tooltip>();
    tooltip->back = box.AddComponent<engine::ui::Image>();
    tooltip->text = Ui("Text", &box, {0, 0, 100, 40}).AddComponent<engine::ui::Text>();
    tooltip->ParentRT = area->GetComponent<engine::ui::RectTransform>();
    tooltip->MyRect = box.GetComponent<engine::ui::RectTransform>();
    tooltip->canvas = canvas;
    box.SetActive(false);
  }
  SceneObject* area = nullptr;
  Tooltip* tooltip = nullptr;
};

TEST_F(Tooltips, ClampKeepsTheBoxInsideTheArea) {
  auto* rt = tooltip->GetComponent<engine::ui::RectTransform>();
  tooltip->GetSceneObject().SetActive(true);
  struct Case {
    Vector2 at;
    Vector2 expected;
  };
  // myWidth = (100 + 5) / 2, myHeight = (40 + 5) / 2.
  const Case cases[] = {{{390, 0}, {400 - 52.5f, 0}},
                        {{-500, 0}, {52.5f - 400, 0}},
                        {{395, 295}, {400 - 52.5f, 300 - 22.5f}},
                        {{10, -10}, {10, -10}}};
  // In the first case 390 exceeds 400 - 52.5 = 347.5 and is pulled back; (10, -10) lies within
  // both limits and stays as it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x);
    tooltip->SetPosition({c.at.x, c.at.y, 0}, true);
    const engine::Vector3 local = rt->GetTransform().GetLocalPosition();
    EXPECT_NEAR(local.x, c.expected.x, 1e-3);
    EXPECT_NEAR(local.y, c.expected.y, 1e-3);
  }
}

TEST_F(Tooltips, ItemsShowAfterTheDelayAndClicksSuppress) {
  auto* item = Ui("Button", nullptr, {100, 100, 80, 40}).AddComponent<TooltipItem>();
  item->GetSceneObject().AddComponent<engine::ui::Image>();
  item->text = "Линейка";
  auto* other = Ui("Other", nullptr, {300, 100, 80, 40}).AddComponent<TooltipItem>();
  other->GetSceneObject().AddComponent<engine::ui::Image>();
  other->text = "Другое";
  world.Step(0.1f);
  drive.MoveMouse({120, 120});
  world.Step(0.1f);
  EXPECT_TRUE(tooltip->GetSceneObject().ActiveSelf());
  // The box is already active during the delay, but its background stays off until the wait is
  // over.
  EXPECT_FALSE(tooltip->back->IsEnabled());
  // Moving on quickly cancels the first one.
  drive.MoveMouse({320, 120});
  world.Step(0.1f);
  Run(0.5f);
  EXPECT_EQ(tooltip->text->GetText(), "Другое");
  EXPECT_TRUE(tooltip->back->IsEnabled());
  // A click hides it until the pointer leaves and comes back.
  drive.MouseDown(0);
  world.Step(0.1f);
  drive.MouseUp(0);
  world.Step(0.1f);
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
  // Still inside the same item (x 300 to 380, y 100 to 140), so this does not count as leaving it.
  drive.MoveMouse({321, 121});
  Run(0.6f);
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
  drive.MoveMouse({700, 500});
  world.Step(0.1f);
  drive.MoveMouse({320, 120});
  Run(0.6f);
  EXPECT_TRUE(tooltip->GetSceneObject().ActiveSelf());
  // Disabling the item hides its tooltip.
  other->SetEnabled(false);
  EXPECT_FALSE(tooltip->GetSceneObject().ActiveSelf());
}

struct Provider : engine::Component, ITooltip {
  std::string GetTooltip() override { return "Цена: 100"; }
};

TEST_F(Tooltips, ProvidersSupplyTheText) {
  auto* item = Ui("Button", nullptr, {100, 100, 80, 40}).AddComponent<TooltipItem>();
  item->GetSceneObject().AddComponent<engine::ui::Image>();
  item->text = "static";
  // The provider sits on a child, not on the item itself, and its text takes precedence over the
  // item's own text field.
  Ui("Child", &item->GetSceneObject(), {0, 0, 1, 1}).AddComponent<Provider>();
  world.Step(0.1f);
  drive.MoveMouse({120, 120});
  Run(0.6f);
  EXPECT_EQ(tooltip->text->GetText(), "Цена: 100");
}

}  // namespace small_widgets_test
