#pragma once
// DirazuvudOzezavoManager: the furniture viewer mode. Shows one piece with its own camera and menu
// and hides the editor's panels meanwhile. Uses no lifecycle steps.

#include "core/base/IProjectManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class FurnitureManager;
class CameraController;
class DescriptionMenu;
class RoomCamera;
class QuickButtonsPanel;

class DirazuvudOzezavoManager : public engine::Component, public IProjectManager {
 public:
  engine::Handle<FurnitureManager> furnitureManager;
  engine::Handle<CameraController> furnitureCamera;
  engine::Handle<DescriptionMenu> descriptionMenu;
  engine::Handle<RoomCamera> roomCamera;
  engine::Handle<engine::SceneObject> topPanel;
  engine::Handle<engine::SceneObject> leftPanel;
  engine::Handle<engine::SceneObject> rightPanel;
  engine::Handle<engine::SceneObject> bottomPanel;          // optional
  engine::Handle<QuickButtonsPanel> quickButtonsPanel;      // optional
  engine::Handle<engine::SceneObject> pricePanel;           // optional

  /* IProjectManager; ReplaceFurniture throws NotImplementedException */
  void Show() override;
  void Show(const Furniture*) override { Show(); }
  void Hide() override;
  // The furniture manager shows the item over the next frames.
  void SelectFurniture(const Furniture* fur, bool move) override;
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override;
  void SetActive() override {}

  // Shows the given scene object of a piece in the viewer.
  void ShowFurniture(engine::SceneObject* go, const Furniture* furniture);

 private:
  // The editor's panels on or off, in the order the viewer hides them.
  void SetActivePanels(bool active);
};

}  // namespace DuduverudIzeriv
