#pragma once
// MaterialsPanel: the list of one furniture object's upholstery presets (its named material
// variants), one numbered item each (FurnitureGroupMaterialItem), reporting the chosen one.
// While the same object is shown its items are reused and renumbered from 1; another object
// rebuilds them.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/UpholsteryPreset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/IPanel.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class FurnitureController;

// One upholstery preset with its number; its button reports the preset.
class FurnitureGroupMaterialItem : public engine::Component {
 public:
  using OnSelect = std::function<void(const Presets::UpholsteryPreset&)>;
  engine::Handle<engine::ui::Text> title;

  void InitMaterial(const Presets::UpholsteryPreset& preset, int number, OnSelect onSelectMaterial);
  bool EqualsPresset(const Presets::UpholsteryPreset& preset) const;
  void Select();
  int Number() const { return number_; }
  const Presets::UpholsteryPreset& Preset() const { return preset_; }

 protected:
  // Binds the button on its object to itself (a copy of a row binds its own, at the latest when
  // it is set up).
  void OnCreate() override;

 private:
  void BindButton();

 private:
  Presets::UpholsteryPreset preset_;
  int number_ = 0;
  OnSelect onSelect_;
};

class MaterialsPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<engine::SceneObject> rootPanel;
  engine::Handle<engine::SceneObject> materialRowTemplate;
  std::vector<engine::Handle<FurnitureGroupMaterialItem>> materials;

  void InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries) {
    InitMaterialPanel(upholsteries, nullptr, nullptr);
  }
  void InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries,
                         FurnitureGroupMaterialItem::OnSelect onSelectMaterial, FurnitureController* furnitureController);
  void ClearPanel();
  bool HaveItems() const { return _haveItems; }

  /* IPanel */
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return "Материалы"; }
  engine::ui::RectTransform* GetRectTransform() override;

 private:
  engine::Handle<FurnitureController> _currentFurniture;
  bool _haveFurniture = false;
  bool _haveItems = false;
};

// Builds the panel (hidden) under `parent` with its item template.
MaterialsPanel& CreateMaterialsPanel(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
