#pragma once
// IFurnitureMaterialContainers: the editable material containers of placed furniture (the user's
// own colours and textures on pieces whose catalog item allows custom materials). The containers
// are scene records, so the scene keeps them in a component on the furniture's object and hands
// this service (Provider) at start-up; the furniture writes and reads them with its saved state.

#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace DuduverudIzeriv {

class FurnitureController;

class IFurnitureMaterialContainers {
 public:
  virtual ~IFurnitureMaterialContainers() = default;
  // The JSON text of each changed container of `fc`; its id is its place among the containers,
  // unchanged ones counting too.
  virtual std::vector<std::string> SerializeChanged(FurnitureController& fc) = 0;
  // Applies each saved text to the first container of `fc` whose material name matches and whose
  // place equals the saved id (any place for -1). Broken texts are logged and skipped.
  virtual void DeserializeSaved(FurnitureController& fc, const std::vector<std::string>& texts) = 0;
  // True when an existing container of `material` on `fc` holds a texture the user gave it (changed,
  // with an address): the model's own picture arriving later leaves it.
  virtual bool HoldsUserTexture(FurnitureController& fc, const engine::Material* material) = 0;
};

}  // namespace DuduverudIzeriv
