/*
 * Builds the object trees of both attribute menus in code and wires their components together.
 * Small helpers place, stretch, caption and stack UI objects, and from them come one row template
 * and one block template, kept inactive for the menu to copy. Both panels share
 * BuildPlanAttributesMenu; the filter panel then gets three buttons bound to filter methods, and
 * the plan panel gets its own canvas and a controller. Each panel is hidden before it is returned,
 * so showing it later enables its menu.
 */
#include "projects/PlanAttributesMenuBuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "projects/PlanAttributesManager.h"
#include "projects/RoomsListPanel.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kColumn{210, 300};
constexpr float kRow = 30;
const engine::Color kInk(0.1f, 0.1f, 0.1f, 1);

// One anchor value serves as both anchors and the pivot, so `at` runs from a corner of the parent
// to the same corner of the new object. With the default top left corner y goes down as it gets
// more negative: the 20 high box at {4, -5} in a 30 high row has 5 units above and below it.
SceneObject& Placed(SceneObject& parent, const char* name, Vector2 at, Vector2 size, Vector2 anchor = {0, 1}) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  RectTransform* r = RectTransform::Of(o);
  r->SetAnchorMin(anchor);
  r->SetAnchorMax(anchor);
  r->SetPivot(anchor);
  r->SetAnchoredPosition(at);
  r->SetSizeDelta(size);
  return o;
}

// The offsets are insets from the parent's edges, so the right and top ones are negative. In the
// 900 by 440 panel, {16, 60} and {-16, -60} leave an area of 868 by 320 that follows the parent's
// size.
SceneObject& Stretched(SceneObject& parent, const char* name, Vector2 offsetMin, Vector2 offsetMax) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  RectTransform* r = RectTransform::Of(o);
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  r->SetOffsetMin(offsetMin);
  r->SetOffsetMax(offsetMax);
  return o;
}

engine::ui::Text& Caption(SceneObject& o, int size, engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleLeft) {
  auto* t = o.AddComponent<engine::ui::Text>();
  t->fontSize = size;
  t->alignment = anchor;
  t->SetColor(kInk);
  // A caption must not catch the pointer, or it would take clicks meant for the row behind it.
  t->SetRaycastTarget(false);
  return *t;
}

engine::ui::HorizontalOrVerticalLayoutGroup& Stack(engine::ui::HorizontalOrVerticalLayoutGroup& layout, float spacing) {
  layout.spacing = spacing;
  // The layout only positions its children and leaves their sizes alone, so the sizes given
  // through Placed count: 30 high rows with a spacing of 2 start 32 units apart.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  return layout;
}

// One value row: a check box and its label; the whole row switches it.
SceneObject& RowTemplate(SceneObject& holder) {
  SceneObject& row = Placed(holder, "PlanAttributeItem", {0, 0}, {kColumn.x, kRow});
  // An almost transparent image gives the row a surface to hit over its full width, not just over
  // the box.
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.01f));
  auto* item = row.AddComponent<PlanAttributeItem>();
  auto* toggle = row.AddComponent<engine::ui::Toggle>();
  SceneObject& box = Placed(row, "Box", {4, -5}, {20, 20});
  box.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.86f, 0.88f, 1));
  SceneObject& mark = Placed(box, "Checkmark", {4, -4}, {12, 12});
  auto* check = mark.AddComponent<engine::ui::Image>();
  check->SetColor(engine::Color(0.2f, 0.45f, 0.9f, 1));
  check->SetRaycastTarget(false);
  toggle->graphic = check;
  check->SetEnabled(false);  // off until switched on
  // The box ends at 24, so the label starts 8 units after it.
  SceneObject& label = Stretched(row, "Label", {32, 0}, {0, 0});
  item->label = &Caption(label, 16);
  item->materialCheckbox = toggle;
  row.SetActive(false);
  return row;
}

// One attribute: its title over its rows.
SceneObject& BlockTemplate(SceneObject& holder, SceneObject& rowTemplate) {
  SceneObject& block = Placed(holder, "PlanAttributeView", {0, 0}, kColumn);
  auto* view = block.AddComponent<PlanAttributeView>();
  SceneObject& title = Placed(block, "Title", {0, 0}, {kColumn.x, 32});
  view->title = &Caption(title, 18);
  // The 36 units on top hold the 32 high title and a gap of 4. That leaves 264 of the 300, enough
  // for eight rows (8 * 30 + 7 * 2 = 254).
  SceneObject& rows = Stretched(block, "Values", {0, 0}, {0, -36});
  Stack(*rows.AddComponent<engine::ui::VerticalLayoutGroup>(), 2);
  view->paiContainer = &rows.GetTransform();
  // The row template stands beside the block, not inside it, so PlanAttributeView::OnCloned does
  // not remap it and the copies of a block share this one.
  view->paiPrefab = &rowTemplate;
  block.SetActive(false);
  return block;
}

}  // namespace

PlanAttributesMenu& BuildPlanAttributesMenu(SceneObject& menuObject, SceneObject& area, SceneObject& holder) {
  auto* menu = menuObject.AddComponent<PlanAttributesMenu>();
  SceneObject& columns = Stretched(area, "Attributes", {0, 0}, {0, 0});
  Stack(*columns.AddComponent<engine::ui::HorizontalLayoutGroup>(), 12);
  menu->container = &columns.GetTransform();
  // The row template has to exist first, since the block template keeps a handle to it.
  menu->planAttributeViewPrefab = &BlockTemplate(holder, RowTemplate(holder));
  return *menu;
}

PlanAttributesFilter& BuildPlanAttributesFilter(SceneObject& window, SceneObject& holder) {
  SceneObject& panel = Stretched(window, "PlanAttributesFilter", {20, 20}, {-20, -150});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  SceneObject& area = Stretched(panel, "Menu", {16, 60}, {-16, -16});
  // The menu component sits on the panel itself, so activating the panel is what raises its
  // onShow.
  PlanAttributesMenu& menu = BuildPlanAttributesMenu(panel, area, holder);
  auto* filter = panel.AddComponent<PlanAttributesFilter>();
  filter->filterPanel = &panel;
  filter->attributesMenu = &menu;
  const engine::Handle<PlanAttributesFilter> handle(filter);
  auto button = [&](const char* label, float x, void (PlanAttributesFilter::*act)()) {
    SceneObject& b = CreateLabelledButton(panel, label, {x, 16}, {0, 0});
    // The listener outlives this function, so it copies the handle and the method pointer and
    // checks the handle at each click.
    b.AddComponent<engine::ui::Button>()->onClick.AddListener([handle, act] {
      if (handle.Exists()) (handle.Get()->*act)();
    });
  };
  button("Применить", 16, &PlanAttributesFilter::ApplyFilter);
  button("Сбросить", 160, &PlanAttributesFilter::ClearFilter);
  button("Закрыть", 290, &PlanAttributesFilter::Hide);
  panel.SetActive(false);
  return *filter;
}

PlanAttributesController& BuildPlanAttributesPanel(SceneObject& managers) {
  SceneObject& canvasObject = engine::ui::CreateUIObject("PlanAttributesCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(12);
  SceneObject& panel = Placed(canvasObject, "PlanAttributesPanel", {0, 0}, {900, 440}, {0.5f, 0.5f});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.98f, 1));
  SceneObject& title = Placed(panel, "Title", {16, -10}, {600, 40});
  Caption(title, 22).SetText("Атрибуты проекта");
  SceneObject& holder = Placed(panel, "Templates", {0, 0}, kColumn);
  holder.SetActive(false);
  SceneObject& area = Stretched(panel, "Menu", {16, 60}, {-16, -60});
  // Shown, the menu asks the controller for the plan's values (its onShow).
  PlanAttributesMenu& menu = BuildPlanAttributesMenu(panel, area, holder);
  SceneObject& done = CreateLabelledButton(panel, "Готово", {-16, 16}, {1, 0});
  // With the pivot in the bottom right corner too, the button grows to the left and up from its
  // offset, whatever its width.
  RectTransform::Of(done)->SetPivot({1, 0});
  SceneObject* panelObject = &panel;
  const engine::Handle<SceneObject> panelHandle(panelObject);
  done.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) panelHandle->SetActive(false);
  });
  panel.SetActive(false);
  // The controller goes on `managers` and not on the hidden panel, so it does not depend on the
  // panel being active.
  auto* controller = managers.AddComponent<PlanAttributesController>();
  controller->planAttributesMenu = &menu;
  return *controller;
}

}  // namespace DuduverudIzeriv
