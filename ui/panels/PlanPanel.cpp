/*
 * Builds and runs the right-hand panel that sums up the selected floor and offers shortcuts to the
 * catalog, the 2D tab and the baked scene. Build creates the hidden object tree and wires the
 * buttons to member functions. ShowMenu is the usual way in: it opens or closes the panel, keeps
 * the toolbar toggle in step and refreshes the text. Which baked-scene button shows is recomputed
 * from the current state after opening, loading and unloading. Collaborators are resolved on use,
 * from a handle if it is set and otherwise from the shared instance.
 */
#include "ui/panels/PlanPanel.h"

#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "projects/BakedPlanLoader.h"
#include "projects/BakedPlanManager.h"
#include "ui/catalog/CatalogGroupsFilter.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

namespace {

// Does nothing for a button that was not set or no longer exists.
void SetVisible(const engine::Handle<engine::ui::Button>& button, bool visible) {
  if (engine::ui::Button* b = button.Get()) b->GetSceneObject().SetActive(visible);
}

}  // namespace

// Creates the canvas, the summary text and the buttons, then deactivates the panel object while
// the canvas itself stays active. Heights are fixed: the text takes 12 to 92 from the top, and the
// buttons follow from 100 at steps of 44, the last at 320 in a panel 374 high.
PlanPanel& PlanPanel::Build() {
  // Over the screen frame (1), whose camera menu stands where the panel opens down the right edge,
  // as the textures panel does; under the windows.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PlanPanelCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(2);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& object = engine::ui::CreateUIObject("PlanPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(object);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({300, 374});
  rect->SetAnchoredPosition({-8, -kRightSlotTop});
  // Under the company's logo while it shows.
  object.AddComponent<RightSlotPlacement>();
  // Opaque: the camera menu under it does not show through.
  object.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* panel = object.AddComponent<PlanPanel>();
  engine::SceneObject& text = engine::ui::CreateUIObject("Square", &object.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(text);
  textRect->SetAnchorMin({0, 1});
  textRect->SetAnchorMax({0, 1});
  textRect->SetPivot({0, 1});
  textRect->SetAnchoredPosition({16, -12});
  textRect->SetSizeDelta({268, 80});
  auto* label = text.AddComponent<engine::ui::Text>();
  label->fontSize = 16;
  label->SetColor(engine::Color(0.12f, 0.12f, 0.14f, 1));
  label->SetRaycastTarget(false);
  panel->square = label;
  const engine::Handle<PlanPanel> self(panel);
  // The buttons under the summary, each with its top-left corner `y` below the panel's top.
  auto button = [&](const char* name, const char* caption, float y, void (PlanPanel::*action)()) {
    // The pivot is moved to the top left after creation, so that `y` measures to the button's top
    // edge and not to another point of it.
    engine::SceneObject& b = CreateLabelledButton(object, caption, {16, y}, {0, 1});
    engine::ui::RectTransform::Of(b)->SetPivot({0, 1});
    b.SetName(name);
    auto* control = b.AddComponent<engine::ui::Button>();
    // The listener outlives Build, so it copies the handle and the member pointer; the outer
    // lambda may capture by reference because it is used only within this function.
    control->onClick.AddListener([self, action] {
      if (PlanPanel* p = self.Get()) (p->*action)();
    });
    return control;
  };
  button("AddWindowButton", "Добавить окно", -100, &PlanPanel::OnAddWindow);
  button("AddDoorButton", "Добавить дверь", -144, &PlanPanel::OnAddDoor);
  button("EditPlanButton", "Редактировать план", -188, &PlanPanel::OnEditPlan);
  // The row at 232 is the house plan's (added by the application with the wall photographer).
  panel->loadBakedPlanButton = button("LoadBakedPlanButton", "Загрузить статичную сцену", -276, &PlanPanel::OnLoadBakedPlan);
  panel->unloadBakedPlanButton =
      button("UnloadBakedPlanButton", "Выгрузить статичную сцену", -320, &PlanPanel::OnUnloadBakedPlan);
  // Both start hidden, since whether a baked scene exists is not known yet;
  // CheckLoadBakedPlanButton decides when the panel opens.
  panel->loadBakedPlanButton->GetSceneObject().SetActive(false);
  panel->unloadBakedPlanButton->GetSceneObject().SetActive(false);
  object.SetActive(false);
  return *panel;
}

// A handle whose object is gone falls back to the shared instance too, and the result can still be
// null, so callers check it.
PlanManager* PlanPanel::Plan() const { return planManager.Exists() ? planManager.Get() : PlanManager::Inst.Get(); }

BakedPlanLoader* PlanPanel::Loader() const {
  return bakedPlanLoader.Exists() ? bakedPlanLoader.Get() : BakedPlanLoader::inst();
}

std::string PlanPanel::Summary(int rooms, float area) {
  return "Количество комнат: " + std::to_string(rooms) + "\n\n" + "Общая площадь: " + engine::NumberFormat::ToText(area) +
         " кв.м.";
}

// Acts as a switch. A panel that is not active opens whatever the toggle says; an active one stays
// open if the toggle is on and hides if the toggle is off or not set. Opening goes through the
// right slot's manager when there is one.
void PlanPanel::ShowMenu() {
  engine::ui::Toggle* toggle = toggleButton.Get();
  if (!GetSceneObject().ActiveInHierarchy() || (toggle && toggle->GetIsOn())) {
    if (RightPanelManager* slot = RightPanelManager::inst()) slot->ShowCurrentPanel(this);
    else Show();
    // Set without notifying, so that marking the toggle does not run its listeners and come back
    // here in the middle of opening.
    if (toggle) toggle->SetIsOnWithoutNotify(true);
    CheckLoadBakedPlanButton();
  } else {
    Hide();
  }
  SetDescription();
}

void PlanPanel::ShowObjectsList() {
  ShowMenu();
  if (CatalogGroupsFilter* groups = panelObjectsGroups.Get()) groups->SelectGroup(2);
}

// Adds up the rooms of the selected floor, so rooms of 12, 8 and 20 give 40. Without a plan, an
// area or a selected floor the old text stays as it was.
void PlanPanel::SetDescription() {
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return;
  float total = 0;
  for (const auto& room : floor->Rooms())
    if (room) total += room->Square();
  if (engine::ui::Text* text = square.Get()) text->SetText(Summary(floor->RoomsCount(), total));
}

// Replaces the whole summary with the bare number; the next SetDescription writes the full text
// back.
void PlanPanel::SetSquare(float value) {
  if (engine::ui::Text* text = square.Get()) text->SetText(engine::NumberFormat::ToText(value));
}

void PlanPanel::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    // The object is activated before the animation is started on it.
    GetSceneObject().SetActive(true);
    animation->Show();
  } else {
    GetSceneObject().SetActive(true);
  }
}

// With an animation set, deactivating the object is not done here; only the plain path switches it
// off directly.
void PlanPanel::Hide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->Hide();
  else GetSceneObject().SetActive(false);
}

void PlanPanel::ShowHide() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) animation->ShowHide();
  GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

// Shows at most one of the two buttons. A live BakedPlanManager means a baked scene is loaded, so
// only unloading is offered; otherwise loading is offered if the loader knows a baked version
// under the plan's room name, and if not both are hidden. When a button, the loader or the plan is
// missing, visibility is left unchanged.
void PlanPanel::CheckLoadBakedPlanButton() {
  BakedPlanLoader* loader = Loader();
  PlanManager* plan = Plan();
  if (!loadBakedPlanButton.Exists() || !unloadBakedPlanButton.Exists() || !loader || !plan) return;
  if (BakedPlanManager::Instance()) {
    SetVisible(unloadBakedPlanButton, true);
    SetVisible(loadBakedPlanButton, false);
    return;
  }
  SetVisible(loadBakedPlanButton, loader->IsPlanBaked(plan->roomName));
  SetVisible(unloadBakedPlanButton, false);
}

// Loads by the same room name that CheckLoadBakedPlanButton tests, so the button stands for
// exactly the scene it requests. The two must keep using one key.
void PlanPanel::OnLoadBakedPlan() {
  PlanManager* plan = Plan();
  if (BakedPlanLoader* loader = Loader(); loader && plan) loader->LoadBakedPlan(plan->roomName);
  CheckLoadBakedPlanButton();
}

void PlanPanel::OnUnloadBakedPlan() {
  if (BakedPlanManager* baked = BakedPlanManager::Instance()) baked->UnloadBakedPlan();
  CheckLoadBakedPlanButton();
}

void PlanPanel::OnEditPlan() {
  TopPanelButtonsManager* toolbar =
      topPanelButtonsManager.Exists() ? topPanelButtonsManager.Get() : TopPanelButtonsManager::inst();
  if (toolbar) toolbar->SetActive2dTab();
}

// Both arguments are catalog names used as lookup keys, not just captions, so they have to match
// the catalog's own spelling. OnAddDoor works the same way.
void PlanPanel::OnAddWindow() {
  CatalogMenuManager* catalogs = catalogMenuManager.Exists() ? catalogMenuManager.Get() : CatalogMenuManager::inst();
  if (catalogs) catalogs->ShowSubcatalog(kDoorsAndWindows, "Окна");
}

void PlanPanel::OnAddDoor() {
  CatalogMenuManager* catalogs = catalogMenuManager.Exists() ? catalogMenuManager.Get() : CatalogMenuManager::inst();
  if (catalogs) catalogs->ShowSubcatalog(kDoorsAndWindows, "Двери");
}

// Covers every way the panel can be switched off, including ones that bypass ShowMenu. A notifying
// change here could call back into the panel while it is being disabled.
void PlanPanel::OnDisable() {
  if (engine::ui::Toggle* toggle = toggleButton.Get()) toggle->SetIsOnWithoutNotify(false);
}

}  // namespace DuduverudIzeriv
