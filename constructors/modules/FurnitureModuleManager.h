#pragma once
// FurnitureModuleManager: the area manager of the furniture-module constructor, which the other
// modes call for a module placed in a room.

#include "catalog/model/Furniture.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {
class FurnitureController;
}

namespace DuduverudIzeriv::Module {

class FurnitureModuleArea;

// Not built yet: the furniture-module constructor; every call does nothing.
class FurnitureModuleManager : public BoxAreaManager {
 public:
  // Meant to set up the table of part templates.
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
