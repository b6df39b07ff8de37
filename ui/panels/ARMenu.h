#pragma once
// ARMenu: the AR mode's menu with its materials panel. Uses the Singleton creation step.

#include <functional>
#include <vector>

#include "catalog/model/UpholsteryPreset.h"
#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class FurnitureController;

class ARMenu : public Singleton<ARMenu> {
 public:
  using OnSelectMaterial = std::function<void(const Presets::UpholsteryPreset&)>;

  engine::Handle<engine::SceneObject> materialsPanel;  // may be absent

  virtual void HideMenu() {}
  // Lists the presets; a choice goes to `onSelectMaterial` for `controller`.
  virtual void ShowMaterialsPanel(const std::vector<Presets::UpholsteryPreset>& presets,
                                  OnSelectMaterial onSelectMaterial, FurnitureController* controller) {
    (void)presets, (void)onSelectMaterial, (void)controller;
  }
};

}  // namespace DuduverudIzeriv
