#pragma once
// FurnitureElementController: a component on the model of one element that applies a material
// preset to the element's materials. Uses no lifecycle steps.

#include <vector>

#include "catalog/model/MaterialPreset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace DuduverudIzeriv {

class FurnitureElementController : public engine::Component {
 public:
  // Nothing for none or a preset without a current choice; else every material instance under
  // the object (inactive parts included) whose name matches the preset's material takes the
  // chosen texture (when set), colour, smoothness and metallic.
  void SetMaterialPreset(Presets::MaterialPreset* preset);
  // Keeps those presets whose material is one of the model's.
  void SetElementMaterialPressets(const std::vector<Presets::MaterialPreset>& presets);
  const std::vector<Presets::MaterialPreset>& MaterialPresets() const { return materialPresets_; }

 private:
  // The distinct shared materials of every renderer under the object, inactive ones included.
  std::vector<engine::Material*> GetOnlyMaterials() const;

  std::vector<Presets::MaterialPreset> materialPresets_;
};

}  // namespace DuduverudIzeriv
