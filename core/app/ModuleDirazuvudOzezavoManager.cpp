/*
 * Opens the module constructor over the plan and closes it again, with the active state of the
 * module manager's object serving as the "open" flag. Opening hands the item and its area to the
 * module manager, aims the constructor's camera and points the top panel's save buttons back here.
 * Those buttons end in HidePlanFurnitureModule, which undoes the screen changes and then either
 * saves the module or restores it.
 */
#include "core/app/ModuleDirazuvudOzezavoManager.h"

#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "furniture/FurnitureController.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/CameraController.h"

namespace DuduverudIzeriv {

void ModuleDirazuvudOzezavoManager::OnStart() {
  if (furnitureModuleManager.Exists()) furnitureModuleManager->InitPrefabsHash();
}

// Without a module manager nothing on the screen changes. The other references are optional, and a
// null `trs` just leaves the camera's target where it was.
void ModuleDirazuvudOzezavoManager::ShowInPlanModuleFurniture(const Furniture* fur, Module::FurnitureModuleArea* FMArea,
                                                              engine::Transform* trs,
                                                              FurnitureController* furnitureController) {
  if (!furnitureModuleManager.Exists()) {
    engine::Log::Error("ModuleDirazuvudOzezavoManager: no module manager in the scene");
    return;
  }
  furnitureModuleManager->GetSceneObject().SetActive(true);
  furnitureModuleManager->Show(FMArea, fur, furnitureController);
  if (cameraController.Exists()) cameraController->SetEnabled(true);
  // Kept for closing, when the collider of this same object is switched on.
  furnitureModuleTransform = trs;
  if (cameraController.Exists() && trs) cameraController->SetTargetPosition(trs->GetPosition());
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) {
    top->SetActiveFurnitureModuleButtons(true);
    // The top panel keeps these callbacks beyond this call, so they hold a handle and do nothing
    // once this manager is gone.
    engine::Handle<ModuleDirazuvudOzezavoManager> self(this);
    top->SetSavesButtonsCallback(
        [self] {
          if (self.Exists()) self->HidePlanFurnitureModule(true);
        },
        [self] {
          if (self.Exists()) self->HidePlanFurnitureModule(false);
        });
  }
  if (CameraBottomPanel* bottom = CameraBottomPanel::inst()) bottom->SetActive(false);
}

void ModuleDirazuvudOzezavoManager::HidePlanFurnitureModule(bool save) {
  // The object is switched off further down, so a second press of a save button returns here and
  // cannot save or restore twice.
  if (!furnitureModuleManager.Exists() || !furnitureModuleManager->GetSceneObject().ActiveSelf()) return;
  if (furnitureModuleTransform.Exists())
    if (auto* collider = furnitureModuleTransform->GetSceneObject().GetComponent<engine::BoxCollider>())
      collider->SetEnabled(true);
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->EndEditFurnitureModule();
  furnitureModuleManager->SetActiveFacades(true);
  furnitureModuleManager->GetSceneObject().SetActive(false);
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveFurnitureModuleButtons(false);
  if (cameraController.Exists()) cameraController->SetEnabled(false);
  furnitureModuleManager->HideCatalogMenu();
  if (furnitureModuleMenu.Exists()) furnitureModuleMenu->Hide();
  // Both calls run with the manager's object already inactive, so neither may depend on it being
  // active.
  if (save)
    furnitureModuleManager->Save();
  else
    furnitureModuleManager->RestoreShownState();  // "do not save" puts the module back as it was opened
  if (CameraBottomPanel* bottom = CameraBottomPanel::inst()) bottom->SetActive(true);
  furnitureModuleManager->ResetAnimation();
}

void ModuleDirazuvudOzezavoManager::ShowFurnitureModuleMenu(bool active) {
  // The materials panel is refreshed on hiding as well as on showing.
  if (furnitureModuleManager.Exists()) furnitureModuleManager->UpdateMenuMaterialsPanel();
  if (furnitureModuleMenu.Exists()) furnitureModuleMenu->SetActivePanel(active);
}

}  // namespace DuduverudIzeriv
