#pragma once
// FurnitureModuleManager: runs the furniture-module constructor on one module placed in a room.

#include "catalog/model/Furniture.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {
class FurnitureController;
}

namespace DuduverudIzeriv::Module {

class FurnitureModuleArea;

class FurnitureModuleManager : public BoxAreaManager {
 public:
  // Sets up the table of part templates.
  virtual void InitPrefabsHash() {}
  virtual void Show(FurnitureModuleArea* area, const Furniture* fur, FurnitureController* controller) {
    (void)area, (void)fur, (void)controller;
  }
  virtual void SetActiveFacades(bool active) { (void)active; }
  virtual void HideCatalogMenu() {}
  virtual void Save() {}
  virtual void ResetAnimation() {}
  virtual void UpdateMenuMaterialsPanel() {}
};

}  // namespace DuduverudIzeriv::Module
