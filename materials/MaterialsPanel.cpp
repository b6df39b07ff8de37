/*
 * Fills a panel with numbered upholstery rows and keeps them in step with the furniture being
 * shown. InitMaterialPanel matches each preset against the rows in materials, copies the row
 * template when no row fits, and hands the row its preset, number and select callback.
 * CreateMaterialsPanel builds the hidden object and its row container, but materialRowTemplate has
 * to be set before the first fill, since no row can be made without it.
 */
#include "materials/MaterialsPanel.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/PanelRows.h"

namespace DuduverudIzeriv {

void MaterialsPanel::ClearPanel() {
  for (const auto& item : materials)
    if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
  materials.clear();
  _haveItems = false;
}

void MaterialsPanel::InitMaterialPanel(const std::vector<Presets::UpholsteryPreset>& upholsteries,
                                       IUpholsteryItem::OnSelect onSelectMaterial,
                                       FurnitureController* furnitureController) {
  _haveItems = false;
  // An empty list leaves the old rows and the remembered furniture in place; HaveItems just turns
  // false.
  if (upholsteries.empty()) return;
  // _haveFurniture tells a first fill from a fill for a null controller, which the one-argument
  // overload passes, so two null fills in a row reuse the rows.
  if (!_haveFurniture || _currentFurniture.Get() != furnitureController) {
    for (const auto& item : materials)
      if (item.Exists()) engine::Object::Destroy(&item->GetSceneObject());
    materials.clear();
  }
  // Dead handles go before the search below, which dereferences each item without asking whether
  // it exists.
  std::erase_if(materials, [](const engine::Handle<IUpholsteryItem>& h) { return !h.Exists(); });
  engine::SceneObject* parent = rootPanel.Exists() ? rootPanel.Get() : &GetSceneObject();
  int number = 1;
  for (const Presets::UpholsteryPreset& preset : upholsteries) {
    IUpholsteryItem* shown = nullptr;
    for (const auto& item : materials)
      if (item->EqualsPresset(preset)) {
        shown = item.Get();
        break;
      }
    if (!shown && materialRowTemplate.Exists()) {
      engine::SceneObject* copy = engine::SceneObject::Instantiate(*materialRowTemplate, &parent->GetTransform());
      copy->GetTransform().SetLocalScale({1, 1, 1});
      copy->SetActive(true);
      shown = copy->GetComponent<IUpholsteryItem>();
      if (shown) materials.emplace_back(shown);
    }
    if (shown) shown->InitMaterial(preset, number, onSelectMaterial);
    // The number follows the preset's place in the list, so it advances even when no row could be
    // made.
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
  panelObject.SetActive(false);
  return *panel;
}

}  // namespace DuduverudIzeriv
