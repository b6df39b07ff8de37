/*
 * Builds the pop-up list of a state button in code: a background, one template tab and the panel
 * that makes a tab for each state from it. AttachStatesList wires the parts together, has the
 * panel create the tabs, then places them. Later a left click on a tab goes through StateTabClick
 * to the tab's Select, and each opening of the list runs StatesListToFront.
 */
#include "ui/panels/QuickStatesList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"

namespace DuduverudIzeriv {
namespace {

constexpr float kTabHeight = 30, kGap = 2;
const engine::Color kList(1, 1, 1, 0.97f), kTab(0.95f, 0.96f, 0.98f, 1), kCurrent(0.78f, 0.86f, 1, 1),
    kStateText(0.12f, 0.12f, 0.14f, 1);

}  // namespace

void StateTabClick::OnPointerClick(engine::ui::PointerEventData& data) {
  if (data.button != engine::ui::InputButton::Left) return;
  if (auto* tab = GetComponent<TabWithIndicator>()) tab->Select();
}

// Siblings later in the order draw over earlier ones, so both moves are needed: the row passes its
// neighbours, then the list passes the other children of the row.
void StatesListToFront::OnEnable() {
  engine::Transform& own = GetTransform();
  if (engine::Transform* row = own.GetParent()) row->SetAsLastSibling();
  own.SetAsLastSibling();
}

// The button needs a RectTransform and its states must be filled in before the call, since the
// list's height is fixed here. The size delta equals the button's real size only while its anchors
// coincide.
StateButtonsPanel& AttachStatesList(StateButton& button) {
  engine::SceneObject& owner = button.GetSceneObject();
  auto* ownerRect = engine::ui::RectTransform::Of(owner);
  engine::Transform* parent = owner.GetTransform().GetParent();
  engine::SceneObject& list = engine::ui::CreateUIObject(owner.GetName() + "States", parent);
  auto* rect = engine::ui::RectTransform::Of(list);
  // Over the button, as wide as it, its lower edge on the button's upper edge.
  const engine::Vector2 size = ownerRect->GetSizeDelta();
  // Three states give 3 * 32 + 2 = 98: a gap above each tab and one below the last.
  const float height = static_cast<float>(button.states.size()) * (kTabHeight + kGap) + kGap;
  rect->SetAnchorMin(ownerRect->GetAnchorMin());
  rect->SetAnchorMax(ownerRect->GetAnchorMax());
  rect->SetPivot({ownerRect->GetPivot().x, 0});
  // The pivot term finds the button's upper edge, and 4 more units leave a small space. A button
  // at y 0 with pivot 0.5 and height 40 puts the list's lower edge at 24.
  rect->SetAnchoredPosition({ownerRect->GetAnchoredPosition().x,
                             ownerRect->GetAnchoredPosition().y + (1 - ownerRect->GetPivot().y) * size.y + 4});
  rect->SetSizeDelta({size.x, height});
  list.AddComponent<engine::ui::Image>()->SetColor(kList);
  auto* manager = list.AddComponent<TabWithIndicatorManager>();

  engine::SceneObject& tabObject = engine::ui::CreateUIObject("StateTab", &list.GetTransform());
  auto* tabRect = engine::ui::RectTransform::Of(tabObject);
  tabRect->SetAnchorMin({0, 1});
  tabRect->SetAnchorMax({1, 1});
  tabRect->SetPivot({0.5f, 1});
  tabRect->SetOffsetMin({kGap, -kTabHeight});
  tabRect->SetOffsetMax({-kGap, 0});
  auto* face = tabObject.AddComponent<engine::ui::Image>();
  face->SetColor(kTab);
  engine::SceneObject& captionObject = engine::ui::CreateUIObject("Description", &tabObject.GetTransform());
  auto* captionRect = engine::ui::RectTransform::Of(captionObject);
  captionRect->SetAnchorMin({0, 0});
  captionRect->SetAnchorMax({1, 1});
  captionRect->SetOffsetMin({8, 0});
  captionRect->SetOffsetMax({-8, 0});
  auto* caption = captionObject.AddComponent<engine::ui::Text>();
  caption->fontSize = 13;
  caption->alignment = engine::ui::TextAnchor::MiddleLeft;
  caption->SetColor(kStateText);
  // The caption lets the pointer through, so the click lands on the tab's face behind it.
  caption->SetRaycastTarget(false);
  auto* tab = tabObject.AddComponent<TabWithIndicator>();
  tab->image = face;
  tab->description = caption;
  // Offsets run down from the list's top edge: tabs 0, 1 and 2 stand at -2, -34 and -66, and the
  // last ends at -96 in a list 98 high.
  tab->activeColor = kCurrent;
  tab->inactiveColor = kTab;
  tab->duration = 0.15f;
  tabObject.AddComponent<StateTabClick>();
  // This tab is only the pattern for the others, so it is switched off and takes no place in the
  // list.
  tabObject.SetActive(false);

  list.AddComponent<StatesListToFront>();
  auto* panel = list.AddComponent<StateButtonsPanel>();
  // The manager, template and container have to be set before CreateButtons is called.
  panel->buttonsManager = manager;
  panel->buttonTemplate = tab;
  panel->container = &list.GetTransform();
  button.stateButtonsPanel = panel;
  // One tab per state; the list then hides until a right click opens it.
  panel->CreateButtons(&button);
  // The tabs one under the other, in the states' order.
  for (std::size_t i = 0; i < panel->buttons.size(); ++i)
    if (TabWithIndicator* made = panel->buttons[i].Get())
      engine::ui::RectTransform::Of(made->GetSceneObject())
          ->SetAnchoredPosition({0, -(kGap + static_cast<float>(i) * (kTabHeight + kGap))});
  return *panel;
}

}  // namespace DuduverudIzeriv
