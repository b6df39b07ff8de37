#include "materials/editor/CustomMaterialsPanel.h"

#include "materials/TexturesItemsPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

void CustomMaterialsPanel::InitMaterialPanel(const std::vector<MaterialContainer*>& materials,
                                             TexturesItemsPanel* picker) {
  texturePicker = picker;
  materials_.clear();
  for (MaterialContainer* mc : materials)
    if (mc) materials_.emplace_back(mc);
  if (!materials_.empty()) SetMaterialItem(0);
}

void CustomMaterialsPanel::SetMaterialItem(int index) {
  if (index < 0 || index >= static_cast<int>(materials_.size())) return;
  CustomMaterialItem* item = materialItem.Get();
  MaterialContainer* mc = materials_[static_cast<std::size_t>(index)].Get();
  if (!item || !mc) return;
  item->SetTexturesCatalogName(currentTexturesCatalogName);
  item->SetCustomMaterial(mc, texturePicker.Get());
}

std::string CustomMaterialsPanel::TrimMaterialName(const std::string& name) {
  if (name.find("Instance") == std::string::npos) return name;
  std::string trimmed = name.substr(0, name.find('('));
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  return trimmed;
}

}  // namespace DuduverudIzeriv
