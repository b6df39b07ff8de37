/*
 * Switches the program between the room editor and a viewer for a single piece. Show brings up the
 * furniture manager, its menu and its camera, then takes away the room camera, the editor's panels
 * and the handles; Hide ends the viewer and gives the camera and panels back. Both pass opposite
 * flags to the same helpers and test each part before using it, so a scene that lacks some of them
 * still switches. SelectFurniture and ShowFurniture choose what is displayed and leave the mode as
 * it is.
 */
#include "core/app/DirazuvudOzezavoManager.h"

#include "engine/core/Log.h"
#include "materials/GraphicQualitySettings.h"
#include "scene/handles/HandlesManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/CameraController.h"
#include "views/GizmoManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

// An empty handle is skipped, which is what lets the optional panels stay unset.
void SetObjectActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object.Exists()) object->SetActive(active);
}

void ShowOnlyViewModeCatalogs(bool only) {
  if (CatalogMenuManager* catalogs = CatalogMenuManager::inst(); catalogs && catalogs->mainCatalog.Exists())
    catalogs->mainCatalog->ShowOnlyViewModeCatalogs(only);
}

void SetBackToRoomButton(FurnitureMenu* menu, bool active) {
  if (menu && menu->backToRoomButton.Exists()) menu->backToRoomButton->SetActive(active);
}

}  // namespace

// Keeps no record of earlier states: the flag is applied alike to each panel that is present.
void DirazuvudOzezavoManager::SetActivePanels(bool active) {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) {
    top->SetActiveTopPanel(active);
    top->SetActiveUndoButton(active);
  }
  SetObjectActive(topPanel, active);
  SetObjectActive(rightPanel, active);
  SetObjectActive(leftPanel, active);
  SetObjectActive(bottomPanel, active);
  if (quickButtonsPanel.Exists()) quickButtonsPanel->ShowIfActive(active);
  SetObjectActive(pricePanel, active);
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveCameraPanel(active);
  if (GizmoManager* gizmo = GizmoManager::inst()) gizmo->SetActiveSceneGizmo(active);
}

void DirazuvudOzezavoManager::Show() {
  // A missing manager is logged but does not stop the switch: the menu, cameras and panels still
  // change over.
  if (!furnitureManager.Exists()) engine::Log::Error("DirazuvudOzezavoManager: no furniture manager in the scene");
  if (furnitureManager.Exists()) furnitureManager->GetSceneObject().SetActive(true);
  FurnitureMenu* menu = FurnitureMenu::inst();
  if (menu) menu->ShowFurnitureMenu(true);
  if (furnitureManager.Exists()) furnitureManager->ShowFurniture();
  if (furnitureCamera.Exists()) furnitureCamera->SetEnabled(true);
  ShowOnlyViewModeCatalogs(true);
  SetBackToRoomButton(menu, true);
  if (roomCamera.Exists()) roomCamera->SetEnabled(false);
  SetActivePanels(false);
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->SetHightQualityForScreenshot();
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
}

void DirazuvudOzezavoManager::Hide() {
  // The manager's active object is the mark that the viewer is open. It is read first because the
  // end of this method clears it; a Hide without a Show then leaves the graphics quality alone.
  const bool shown = furnitureManager.Exists() && furnitureManager->GetSceneObject().ActiveSelf();
  if (shown)
    if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->ResetQualityAfterScreenshot();
  ShowOnlyViewModeCatalogs(false);
  if (furnitureManager.Exists()) furnitureManager->HideFuniture();
  FurnitureMenu* menu = FurnitureMenu::inst();
  if (menu) menu->ShowFurnitureMenu(false);
  if (furnitureCamera.Exists()) furnitureCamera->SetEnabled(false);
  SetBackToRoomButton(menu, false);
  if (roomCamera.Exists()) roomCamera->SetEnabled(true);
  if (descriptionMenu.Exists()) descriptionMenu->Hide();
  // Clears the mark read at the top, so a second Hide in a row does not reset the quality again.
  if (furnitureManager.Exists()) furnitureManager->GetSceneObject().SetActive(false);
  SetActivePanels(true);
}

void DirazuvudOzezavoManager::SelectFurniture(const Furniture* fur, bool) {
  // Started as a task on the furniture manager, so this returns without waiting for the item to
  // appear. The second argument is not used.
  if (furnitureManager.Exists()) furnitureManager->StartTask(furnitureManager->ShowFurnitureCoroutine(fur));
}

void DirazuvudOzezavoManager::ReplaceFurniture(const Furniture*) { throw NotImplementedException(); }

void DirazuvudOzezavoManager::ShowMenu() {
  if (descriptionMenu.Exists()) descriptionMenu->ShowMenu();
}

void DirazuvudOzezavoManager::ShowFurniture(engine::SceneObject* go, const Furniture* furniture) {
  if (furnitureManager.Exists()) furnitureManager->ShowFurniture(go, furniture);
}

}  // namespace DuduverudIzeriv
