#pragma once
// ModuleDirazuvudOzezavoManager: opens the furniture-module constructor on top of the plan for a
// placed module (not a mode of its own). Lifecycle: OnStart (the part templates).

#include "catalog/model/Furniture.h"
#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace Module {
class FurnitureModuleManager;
class FurnitureModuleArea;
}  // namespace Module

class CameraController;
class FurnitureModuleMenu;
class FurnitureController;

class ModuleDirazuvudOzezavoManager : public MonoSingleton<ModuleDirazuvudOzezavoManager> {
 public:
  engine::Handle<Module::FurnitureModuleManager> furnitureModuleManager;
  engine::Handle<CameraController> cameraController;
  engine::Handle<FurnitureModuleMenu> furnitureModuleMenu;

  void ShowInPlanModuleFurniture(const Furniture* fur, Module::FurnitureModuleArea* FMArea, engine::Transform* trs,
                                 FurnitureController* furnitureController);
  // Closes the constructor (saving the module when `save`); nothing when it is not open.
  void HidePlanFurnitureModule(bool save);
  void ShowFurnitureModuleMenu(bool active);

 protected:
  void OnStart() override;

 private:
  engine::Handle<engine::Transform> furnitureModuleTransform;  // the edited object in the plan
};

}  // namespace DuduverudIzeriv
