#pragma once
// MaterialsPanel: the list of one furniture object's upholstery presets (its named material
// variants), one numbered entry each (an IUpholsteryItem copied from its row template), reporting
// the chosen one.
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

// The entry of one upholstery variant; the catalog browser's variant view implements it and its
// row template is set on the panel.
class IUpholsteryItem : public engine::Component {
 public:
  using OnSelect = std::function<void(const Presets::UpholsteryPreset&)>;
  // Shows the variant as number `number` (from 1); a click hands it to `onSelectMaterial`.
  virtual void InitMaterial(const Presets::UpholsteryPreset& preset, int number, OnSelect onSelectMaterial) = 0;
  // The entry shows this very record.
  virtual bool EqualsPresset(const Presets::UpholsteryPreset& preset) const = 0;
};

class MaterialsPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<engine::SceneObject> rootPanel;
  engine::Handle<engine::SceneObject> materialRowTemplate;
  std::vector<engine::Handle<IUpholsteryItem>> materials;

  void InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries) {
    InitMaterialPanel(upholsteries, nullptr, nullptr);
  }
  void InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries,
                         IUpholsteryItem::OnSelect onSelectMaterial, FurnitureController* furnitureController);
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

// Builds the panel (hidden) under `parent`; the row template is set by whoever makes the entries.
MaterialsPanel& CreateMaterialsPanel(engine::SceneObject& parent);

}  // namespace DuduverudIzeriv
