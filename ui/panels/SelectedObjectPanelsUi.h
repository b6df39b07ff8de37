#pragma once
// The side panel's tab «Расположение» of the selected object: its distances to the neighbours on
// six sides (`RelativeTransformPanel`), the side a facade faces (`FacadeSidePanel`) and a
// partition's layer and hole (`PrimitivePanel`). The side panel shows each for the objects it
// fits; the tab shows when one of them does.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class DescriptionMenu;

// Builds the three sections into the side panel's `content` and adds their tab to its groups.
void BuildSelectedObjectPanels(DescriptionMenu& menu, engine::SceneObject& content);
// Under a selected wall's thickness and length: its own plinth switches («Верхний плинтус»,
// «Нижний плинтус», `PlinthTogglesView`) and its extra panel's switch («Стеновая панель»,
// `WallAdditionalPanelMenu`), each shown for a wall that has them.
void BuildWallSwitches(DescriptionMenu& menu, engine::SceneObject& wallSection);

}  // namespace DuduverudIzeriv
