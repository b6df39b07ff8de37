#include "materials/MaterialsPanel.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "materials/PanelRows.h"

namespace DuduverudIzeriv {

void FurnitureGroupMaterialItem::OnCreate() { BindButton(); }

void FurnitureGroupMaterialItem::BindButton() {
  auto* button = GetSceneObject().GetComponent<engine::ui::Button>();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  const engine::Handle<FurnitureGroupMaterialItem> self(this);
  button->onClick.AddListener([self] {
    if (self.Exists()) self->Select();
  });
}

void FurnitureGroupMaterialItem::InitMaterial(const Presets::UpholsteryPreset& preset, int number,
                                              OnSelect onSelectMaterial) {
  BindButton();
  preset_ = preset;
  number_ = number;
  onSelect_ = std::move(onSelectMaterial);
  if (engine::ui::Text* text = title.Get())
    text->SetText(std::to_string(number) + (preset.presetName.empty() ? "" : ". " + preset.presetName));
}

bool FurnitureGroupMaterialItem::EqualsPresset(const Presets::UpholsteryPreset& preset) const {
  return preset_.presetName == preset.presetName && preset_.textureIds == preset.textureIds &&
         preset_.vendorCode == preset.vendorCode;
}

void FurnitureGroupMaterialItem::Select() {
  if (onSelect_) onSelect_(preset_);
}

void MaterialsPanel::ClearPanel() {
  for (const auto& item : materials)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  materials.clear();
  _haveItems = false;
}

void MaterialsPanel::InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries,
                                       FurnitureGroupMaterialItem::OnSelect onSelectMaterial,
                                       FurnitureController* furnitureController) {
  _haveItems = false;
  if (upholsteries.empty()) return;
  if (!_haveFurniture || _currentFurniture.Get() != furnitureController) {
    for (const auto& item : materials)
      if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
    materials.clear();
  }
  std::erase_if(materials, [](const engine::Handle<FurnitureGroupMaterialItem>& h) { return !h.Exists(); });
  engine::SceneObject* parent = rootPanel.Exists() ? rootPanel.Get() : &GetSceneObject();
  int number = 1;
  for (const Presets::UpholsteryPreset& preset : upholsteries) {
    FurnitureGroupMaterialItem* shown = nullptr;
    for (const auto& item : materials)
      if (item->EqualsPresset(preset)) {
        shown = item.Get();
        break;
      }
    if (!shown && materialRowTemplate.Exists()) {
      engine::SceneObject* copy = engine::SceneObject::Instantiate(*materialRowTemplate, &parent->GetTransform());
      copy->GetTransform().SetLocalScale({1, 1, 1});
      copy->SetActive(true);
      shown = copy->GetComponent<FurnitureGroupMaterialItem>();
      if (shown) materials.emplace_back(shown);
    }
    if (shown) shown->InitMaterial(preset, number, onSelectMaterial);
    ++number;
  }
  _haveItems = true;
  _currentFurniture = furnitureController;
  _haveFurniture = true;
}

void MaterialsPanel::Show() { GetSceneObject().SetActive(true); }
void MaterialsPanel::Hide() { GetSceneObject().SetActive(false); }
void MaterialsPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }

engine::ui::RectTransform* MaterialsPanel::GetRectTransform() { return engine::ui::RectTransform::Of(GetSceneObject()); }

MaterialsPanel& CreateMaterialsPanel(engine::SceneObject& parent) {
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("MaterialsPanel", &parent.GetTransform());
  PanelRows::Place(panelObject, -60, 300);
  panelObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  auto* panel = panelObject.AddComponent<MaterialsPanel>();
  engine::SceneObject& root = engine::ui::CreateUIObject("Items", &panelObject.GetTransform());
  PanelRows::Place(root, -PanelRows::kPad, 280);
  root.AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 4;
  panel->rootPanel = &root;
  engine::SceneObject& row = engine::ui::CreateUIObject("MaterialItem", &panelObject.GetTransform());
  PanelRows::Place(row, 0, 32);
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.92f, 0.92f, 0.92f, 1));
  row.AddComponent<engine::ui::Button>();
  auto* item = row.AddComponent<FurnitureGroupMaterialItem>();
  item->title = &PanelRows::AddLabel(row, "Title", "", -4);
  row.SetActive(false);
  panel->materialRowTemplate = &row;
  panelObject.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
