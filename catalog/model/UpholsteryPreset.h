#pragma once
// UpholsteryPreset: a named set of texture choices, one per material preset of a piece, that sets
// several materials at once. It reads the piece's material presets through IPlacedFurniture.

#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace engine {
class Component;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv::Presets {

class MaterialPreset;
class TexturePreset;

class UpholsteryPreset : public engine::JsonRecord {
 public:
  std::string presetName;
  // Entry i: the texture preset chosen in the owner's i-th material preset; a material past the
  // end takes texture 0.
  std::vector<int> textureIds;
  std::string vendorCode;

  void Fields(engine::JsonFields& f) override;

  // Remembers the furniture component (an IPlacedFurniture); logs "FurnitureController is null"
  // when it is absent or destroyed and remembers it all the same.
  void SetTexturePresets(engine::Component* fController);
  // Per material preset of the component, in order, the texture preset its id names, with
  // attachedMaterialName set; ids pointing nowhere are skipped. Pointers live until the
  // component's presets change.
  std::vector<TexturePreset*> GetTexturePresets() const;
  bool IsTextureIdInThisPresset(int materialNumber, int textureId) const;
  // Every texture preset has a texture (true when there are none).
  bool HaveTextures() const;
  engine::Texture* GetTextureIcon() const;
  // The first texture preset's colour, white without one.
  engine::Color GetColorIcon() const;
  // Some material preset of the component has a materialName containing `materialName`.
  bool ContainsMaterial(const std::string& materialName) const;

 private:
  std::vector<MaterialPreset>* MaterialPresets() const;

  engine::Handle<engine::Component> fc_;
};

}  // namespace DuduverudIzeriv::Presets
