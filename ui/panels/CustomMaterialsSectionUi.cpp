/*
 * Builds the custom materials panel inside the side panel's content, places it by hand in the
 * column and registers it there as one more group. The section starts hidden, and its texture
 * picker is the shared textures panel.
 */
#include "ui/panels/CustomMaterialsSectionUi.h"

#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/RightSlotPlacement.h"

namespace DuduverudIzeriv {

void BuildCustomMaterialsSection(DescriptionMenu& menu, engine::SceneObject& content) {
  const engine::Handle<DescriptionMenu> menuHandle(&menu);
  // This callback takes the side panel back to group 0. It goes through a handle, so a call made
  // after the menu is destroyed does nothing.
  CustomMaterialsPanel& panel = CreateCustomMaterialsPanel(content, ColorPickerPanel::inst(), [menuHandle] {
    if (!menuHandle.Exists()) return;
    if (PanelObjectsGroups* groups = menuHandle->panelObjectsGroups.Get()) groups->SelectGroup(0);
  });
  engine::SceneObject& section = panel.GetSceneObject();
  // Placed by the side panel's column, not by the right slot's edge.
  if (auto* placement = section.GetComponent<RightSlotPlacement>()) placement->SetEnabled(false);
  // In the content's column from its top, as wide as the other sections' column.
  if (auto* rect = engine::ui::RectTransform::Of(section)) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, 0});
    rect->SetSizeDelta({300, 520});
  }
  panel.texturePicker = TexturesItemsPanel::inst();
  menu.customMaterialsPanel = &panel;
  if (PanelObjectsGroups* groups = menu.panelObjectsGroups.Get()) {
    PanelGroup materials;
    materials.groupName = "Настройки материалов";
    materials.gameobjects.emplace_back(&section);
    // Appended at the end, so the groups already there keep their indexes, which the callback
    // above counts on for group 0.
    groups->panelGroups.push_back(std::move(materials));
  }
  section.SetActive(false);
}

}  // namespace DuduverudIzeriv
