#pragma once
// The additional parts views from plain templates: the section of the settings panel (one entry
// per group: its chooser, anchor positions and amount) and the parts panel of the right slot.

#include <functional>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class AdditionalPartsGroupView;
class ITransformParamsInput;
class AdditionalPartsPanel;
class FurnitureMaterialsPanel;
class MaterialsPanel;

// Makes the three-value input of a part's model offset (0), scale (1) or rotation (2) in `row`.
using TransformInputMaker = std::function<ITransformParamsInput&(engine::SceneObject& row, int kind)>;

// The section at the top-left point (x, y) of `parent`, `width` wide; its templates go under
// `templates` (inactive). With an input maker, groups whose part's model may be moved, scaled or
// turned get an entry with those inputs.
AdditionalPartsGroupView& BuildAdditionalPartsSection(engine::SceneObject& parent, engine::SceneObject& templates,
                                                      float x, float y, float width,
                                                      const TransformInputMaker& makeTransformInput = nullptr);
// The material presets section (a row of entries: picture, material and texture names).
FurnitureMaterialsPanel& BuildMaterialsSection(engine::SceneObject& parent, engine::SceneObject& templates, float x,
                                               float y, float width);
// The upholstery variants' list under `parent`: the materials library's panel with the variant
// entry (its title and three texture slots) as its row template.
MaterialsPanel& BuildUpholsteryPanel(engine::SceneObject& parent);
// The parts panel on a canvas of its own, in the right slot's place.
AdditionalPartsPanel& BuildAdditionalPartsPanel();

}  // namespace DuduverudIzeriv
