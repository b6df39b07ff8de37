/*
 * Keeps two handles to composite furniture and drives the side panel and the plan panel from them.
 * Setting a piece fills both handles; setting null empties the current one, so
 * GetCurrentActiveObject can still answer with the earlier piece. Both show calls end in
 * ShowInSidePanel, and ShowComplexObjectMenu puts a check of the editor's selection before it.
 */
#include "ui/panels/ComplexObjectMenu.h"

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/PlanPanel.h"

namespace DuduverudIzeriv {

void ComplexObjectMenu::OnCreate() {
  Singleton::OnCreate();
  Provider<IComplexObjectMenu>::Set([]() -> IComplexObjectMenu* { return ComplexObjectMenu::inst(); });
}

void ComplexObjectMenu::OnDestroy() {
  // Withdrawn only while the provider still resolves to this object, so a registration that yields
  // another menu stays in place.
  if (Provider<IComplexObjectMenu>::Get() == this) Provider<IComplexObjectMenu>::Set({});
}

void ComplexObjectMenu::OnStart() {
  if (!roomController.Exists()) roomController = RoomTestGUI::inst();
  if (!planPanel.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) planPanel = world->FindObjectOfType<PlanPanel>(true);
  if (!descriptionMenu.Exists()) descriptionMenu = DescriptionMenu::inst();
}

void ComplexObjectMenu::SetCurrentComplexObject(FurnitureController* controller) {
  if (controller) {
    currentController = controller;
    previousController = controller;
    return;
  }
  // Read before the reset, because the side panel has to be told which furniture to hide.
  FurnitureController* old = currentController.Get();
  currentController.Reset();
  // The singleton stands in while the handle is empty, so the call also works before OnStart has
  // filled it.
  DescriptionMenu* menu = descriptionMenu.Exists() ? descriptionMenu.Get() : DescriptionMenu::inst();
  if (menu && old) menu->HideCurrentFurniture(old);
}

void ComplexObjectMenu::ShowInSidePanel() {
  FurnitureController* current = currentController.Get();
  DescriptionMenu* menu = descriptionMenu.Exists() ? descriptionMenu.Get() : DescriptionMenu::inst();
  if (!current || !menu) return;
  menu->ShowCurrentFurniture(current->furnitureModel, current);
  menu->ShowAlliginButton(true);
}

bool ComplexObjectMenu::ShowComplexObjectMenu() {
  FurnitureController* current = currentController.Get();
  if (!current) return false;
  RoomTestGUI* editor = roomController.Exists() ? roomController.Get() : RoomTestGUI::inst();
  FurnitureController* selected = editor ? editor->currentFurnitureController.Get() : nullptr;
  // Without an editor both parts are null and this is true, so the composite is shown. A selected
  // wall makes it false even when no furniture is selected.
  const bool nothingSelected = !selected && !(editor && editor->CurrentWall());
  if (selected != current && !nothingSelected) return false;
  ShowInSidePanel();
  return true;
}

void ComplexObjectMenu::ShowComplexObject() { ShowInSidePanel(); }

void ComplexObjectMenu::ShowOrderPanel() {
  if (RoomTestGUI* editor = roomController.Exists() ? roomController.Get() : RoomTestGUI::inst())
    editor->CloseCurrentComplexObject();
  if (PlanPanel* plan = planPanel.Get()) plan->ShowMenu();
}

}  // namespace DuduverudIzeriv
