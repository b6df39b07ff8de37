#include "editor/plan/PlanFloorsPanel.h"

#include "editor/plan/PlanFloorsUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kFloorsWidth = 170;
constexpr float kFloorsRow = 30;
constexpr float kFloorsGap = 4;
// Under the view's camera menu, left of the side panel of the selection (340 wide, 8 from the
// edge), which opens down the right edge.
constexpr float kFloorsTop = 296;
constexpr float kFloorsRight = 8 + 340 + 10;

// Placed from the parent's corner `anchor` (top left or top right), its top edge at `at`.
void FloorsPlace(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot({anchor.x, 1});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

engine::SceneObject& FloorsButton(engine::SceneObject& parent, const char* name, const char* label, float y) {
  engine::SceneObject& o = CreateLabelledButton(parent, label, {}, {0, 1});
  o.SetName(name);
  FloorsPlace(o, {0, 1}, {6, y}, {kFloorsWidth - 12, kFloorsRow});
  return o;
}

}  // namespace

PlanFloorsUI& BuildPlanFloorsPanel(engine::SceneObject& canvasObject, PlanManager* plan) {
  // The title and the three buttons on a panel of fixed size; the entries below it, the list
  // growing downwards.
  const float height = 6 + 22 + 3 * (kFloorsRow + kFloorsGap) + 6;
  // The list is no part of the head's background: the entries stand under it, not in it.
  engine::SceneObject& root = engine::ui::CreateUIObject("PlanFloorsPanel", &canvasObject.GetTransform());
  FloorsPlace(root, {1, 1}, {-kFloorsRight, -kFloorsTop}, {kFloorsWidth, height});
  engine::SceneObject& panel = engine::ui::CreateUIObject("Head", &root.GetTransform());
  FloorsPlace(panel, {0, 1}, {0, 0}, {kFloorsWidth, height});
  panel.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.97f));

  engine::SceneObject& title = engine::ui::CreateUIObject("Title", &panel.GetTransform());
  FloorsPlace(title, {0, 1}, {8, -6}, {kFloorsWidth - 16, 22});
  auto* titleText = title.AddComponent<engine::ui::Text>();
  titleText->SetText("Этажи");
  titleText->fontSize = 15;
  titleText->alignment = engine::ui::TextAnchor::MiddleLeft;
  titleText->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  titleText->SetRaycastTarget(false);

  // The entries, the top floor first.
  engine::SceneObject& list = engine::ui::CreateUIObject("Floors", &root.GetTransform());
  FloorsPlace(list, {0, 0}, {6, -kFloorsGap}, {kFloorsWidth - 12, 8 * (kFloorsRow + kFloorsGap)});
  auto* listColumn = list.AddComponent<engine::ui::VerticalLayoutGroup>();
  listColumn->spacing = kFloorsGap;
  listColumn->childForceExpandWidth = true;
  listColumn->childForceExpandHeight = false;

  // The entry the list copies: a button whose label names the floor.
  engine::SceneObject& entryObject = CreateLabelledButton(list, "Этаж", {}, {0, 1});
  entryObject.SetName("FloorEntry");
  auto* element = entryObject.AddComponent<engine::ui::LayoutElement>();
  element->preferredHeight = element->minHeight = kFloorsRow;
  entryObject.AddComponent<engine::ui::Button>();
  auto* entry = entryObject.AddComponent<PlanFloorEntryUI>();
  entry->m_nameText = entryObject.GetComponentInChildren<engine::ui::Text>(true);
  entry->background = entryObject.GetComponent<engine::ui::Image>();
  entry->selectedColor = engine::Color(0.55f, 0.75f, 1.0f, 1);
  entryObject.SetActive(false);

  auto* floors = root.AddComponent<PlanFloorsUI>();
  floors->planManager = plan;
  floors->m_entryPrefab = &entryObject;
  floors->m_florListParent = &list;
  const engine::Handle<PlanFloorsUI> self(floors);
  float y = -6 - 22 - kFloorsGap;
  engine::SceneObject& add = FloorsButton(panel, "AddFloorButton", "Добавить этаж", y);
  add.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->AddNewFloor();
  });
  y -= kFloorsRow + kFloorsGap;
  engine::SceneObject& remove = FloorsButton(panel, "RemoveFloorButton", "Удалить этаж", y);
  remove.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->RemoveSelectedFloor();
  });
  y -= kFloorsRow + kFloorsGap;
  engine::SceneObject& all = FloorsButton(panel, "ShowAllFloorsToggle", "Все этажи", y);
  AddPressedFace(all, false).onValueChanged.AddListener([self](bool on) {
    if (self.Exists()) self->ShowAllFloors(on);
  });
  // Folded to its title until a person opens it by the title: the floors are planned now and then,
  // and the open panel stands over the plan's right half.
  const float foldedHeight = 6 + 22 + 6;
  title.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  // The entries stay active while folded (they keep the selected floor lit), only unseen and untouched.
  auto* listGroup = list.AddComponent<engine::ui::CanvasGroup>();
  const engine::Handle<engine::ui::CanvasGroup> listFold(listGroup);
  const engine::Handle<engine::SceneObject> rootHandle(&root), headHandle(&panel), addHandle(&add),
      removeHandle(&remove), allHandle(&all);
  const auto fold = [=](bool open) {
    for (const engine::Handle<engine::SceneObject>* o : {&addHandle, &removeHandle, &allHandle})
      if (o->Exists()) (*o)->SetActive(open);
    if (engine::ui::CanvasGroup* g = listFold.Get()) {
      g->alpha = open ? 1.0f : 0.0f;
      g->interactable = g->blocksRaycasts = open;
    }
    for (const engine::Handle<engine::SceneObject>* o : {&rootHandle, &headHandle})
      if (o->Exists()) engine::ui::RectTransform::Of(**o)->SetSizeDelta({kFloorsWidth, open ? height : foldedHeight});
  };
  fold(false);
  title.AddComponent<engine::ui::Button>()->onClick.AddListener([fold, addHandle] {
    fold(!(addHandle.Exists() && addHandle->ActiveSelf()));
  });
  // The floors are planned in the 2D plan: the panel shows there, not over the room's 3D view.
  if (plan) {
    const engine::Handle<engine::SceneObject> panelRoot(&root);
    plan->onSwitchViewMode.Add([panelRoot](PlanViewMode mode) {
      if (panelRoot.Exists()) panelRoot->SetActive(mode == PlanViewMode::_2D);
    });
    root.SetActive(plan->Is2dMode());
  }
  return *floors;
}

}  // namespace DuduverudIzeriv
