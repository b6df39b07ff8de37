#pragma once
// RoomProjectManager: the single-room mode. Builds and shows the room with its editor, camera,
// title and size panel (shown in the bottom slot while the room is). Uses no lifecycle steps.

#include "core/base/IProjectManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class RoomManager;
class RoomCamera;
class RoomTestGUI;
class RoomsPanel;

class RoomProjectManager : public engine::Component, public IProjectManager {
 public:
  engine::Handle<RoomManager> roomManager;
  engine::Handle<RoomCamera> roomCamera;
  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<engine::SceneObject> roomMenu;

  /* IProjectManager; Show(fur) and ReplaceFurniture throw NotImplementedException */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture* fur, bool move) override;
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override {}
  void SetActive() override {}

 private:
  RoomsPanel* Panel() const;
};

}  // namespace DuduverudIzeriv
