/*
 * Switches the single-room mode on and off and passes catalog picks to the room's editor. Show
 * builds the room first, then fills the title and size panel from it, places the camera and hands
 * the room to the editor. Hide undoes the visible part: room, panel, camera and editor.
 * Collaborators are checked before use, so a missing one skips its own step and the others still
 * run.
 */
#include "core/app/RoomProjectManager.h"

#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "editor/RoomsPanel.h"
#include "engine/core/Log.h"
#include "plan/PlanManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/RightPanelTitle.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

// The scene's size panel; the mode's menu carries it while its object has never been active.
RoomsPanel* RoomProjectManager::Panel() const {
  if (RoomsPanel* panel = RoomsPanel::inst()) return panel;
  return roomMenu.Exists() ? roomMenu->GetComponent<RoomsPanel>() : nullptr;
}

void RoomProjectManager::Show() {
  if (roomController.Exists()) roomController->SetEnabled(true);
  if (CatalogMenuManager* catalogs = CatalogMenuManager::inst(); catalogs && catalogs->mainCatalog.Exists())
    catalogs->mainCatalog->ShowOnlyViewModeCatalogs(false);
  RoomManager* room = roomManager.Get();
  // A missing room is logged but does not stop the switch: the title falls back to the default
  // name and the size panel stays unshown.
  if (!room) engine::Log::Error("RoomProjectManager: no room manager in the scene");
  if (room) room->CreateRoom();

  if (RightPanelTitle* title = RightPanelTitle::inst()) {
    const std::string name = room ? room->roomName : std::string();
    title->SetName(name.empty() ? ProjectSaver::RoomSaver::defaultProjectName : name, true);
  }
  if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->HideCurrentPanel();
  if (RoomsPanel* panel = Panel(); panel && room) {
    // The panel's callbacks hold a handle, not the raw pointer, so a size edit after the room is
    // destroyed does nothing.
    engine::Handle<RoomManager> target(room);
    panel->Init(
        room->height, room->width, room->length, room->roomHeightRestriction, room->roomWidthRestriction,
        room->roomLengthRestriction,
        [target](float v) {
          if (target.Exists()) target->ChangeHeight(v);
        },
        [target](float v) {
          if (target.Exists()) target->ChangeWidth(v);
        },
        [target](float v) {
          if (target.Exists()) target->ChangeLenght(v);
        });
    // The panel stands in the bottom slot while the room is shown.
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->ShowCurrentPanel(panel);
  }
  if (roomCamera.Exists()) {
    roomCamera->SetEnabled(true);
    // The start point is read on every Show, so it has to be moved beforehand, as the view menu's
    // row does before calling ShowRoom. Only the position is copied, not the rotation.
    if (room && room->cameraPosition.Exists()) roomCamera->SetPosition(room->cameraPosition->GetPosition());
  }
  if (roomController.Exists()) {
    // Gives null when there is no room or it is not a PlanManager.
    roomController->roomManager = dynamic_cast<PlanManager*>(room);
  }
  if (ProjectSaver::RoomSaver* saver = ProjectSaver::RoomSaver::inst()) saver->SetCurrent();
}

void RoomProjectManager::Show(const Furniture*) { throw NotImplementedException(); }

void RoomProjectManager::Hide() {
  if (roomManager.Exists()) roomManager->HideRoom();
  if (RoomsPanel* panel = Panel()) {
    BottomPanelManager* bottom = BottomPanelManager::Instance();
    // The slot closes the panel only while it holds it; otherwise the panel hides itself and
    // whatever else occupies the slot stays.
    if (bottom && bottom->currentPanel.Is(panel))
      bottom->HidePanel(panel);
    else
      panel->Hide();
  }
  if (roomCamera.Exists()) roomCamera->SetEnabled(false);
  if (roomController.Exists()) roomController->SetEnabled(false);
}

void RoomProjectManager::SelectFurniture(const Furniture* fur, bool move) {
  if (roomController.Exists()) roomController->CreateSimpleOrComplexFurniture(fur, move);
}

void RoomProjectManager::ReplaceFurniture(const Furniture*) { throw NotImplementedException(); }

}  // namespace DuduverudIzeriv
