#pragma once
// KitchenProjectManager: the kitchen constructor mode; builds the kitchen set of an item in a room
// of 2.5 by 4 by 3 metres. Uses no lifecycle steps.

#include "core/base/IProjectManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class KitchenManager;
class KitchenController;
class CameraController;
class KitchenPanel;

class KitchenProjectManager : public engine::Component, public IProjectManager {
 public:
  engine::Handle<KitchenManager> kitchenManager;
  engine::Handle<KitchenController> kitchenController;
  engine::Handle<CameraController> furnitureCamera;
  engine::Handle<KitchenPanel> kitchenPanel;

  /* IProjectManager; Show() and ReplaceFurniture throw NotImplementedException */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture* fur, bool move) override;
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override;
  void SetActive() override {}
};

}  // namespace DuduverudIzeriv
