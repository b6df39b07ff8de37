/*
 * Turns a stored list of texture ids into the texture presets of a furniture component and answers
 * questions about them. SetTexturePresets has to come first, because the lookups reach the
 * material presets through the component it remembers. They read that component anew on each call,
 * so they follow its current state. Without a usable component they work on an empty set and give
 * their fallback answers.
 */
#include "catalog/model/UpholsteryPreset.h"

#include "catalog/model/IPlacedFurniture.h"
#include "catalog/model/MaterialPreset.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv::Presets {

void UpholsteryPreset::Fields(engine::JsonFields& f) {
  f("presetName", presetName);
  f("textureIds", textureIds);
  f("vendorCode", vendorCode);
}

void UpholsteryPreset::SetTexturePresets(engine::Component* fController) {
  fc_ = fController;
  if (!fc_.Exists()) engine::Log::Error("FurnitureController is null");
}

std::vector<MaterialPreset>* UpholsteryPreset::MaterialPresets() const {
  // The cast gives null both for a null pointer and for a component that is not an
  // IPlacedFurniture, so callers have one null case to test.
  auto* placed = dynamic_cast<IPlacedFurniture*>(fc_.Get());
  return placed ? placed->PlacedMaterialPresets() : nullptr;
}

std::vector<TexturePreset*> UpholsteryPreset::GetTexturePresets() const {
  std::vector<TexturePreset*> result;
  std::vector<MaterialPreset>* presets = MaterialPresets();
  if (!presets) return result;
  for (std::size_t i = 0; i < presets->size(); ++i) {
    MaterialPreset& mp = (*presets)[i];
    // With textureIds {4, 2} and three materials the ids asked for are 4, 2 and 0.
    const int id = i < textureIds.size() ? textureIds[i] : 0;
    if (TexturePreset* tp = mp.TryGetTexturePreset(id)) {
      tp->attachedMaterialName = mp.materialName;
      result.push_back(tp);
    }
  }
  return result;
}

bool UpholsteryPreset::IsTextureIdInThisPresset(int materialNumber, int textureId) const {
  // The range is tested before the cast to an index, so a negative number gives false. There is no
  // fallback to texture 0 here: a material past the end is false for any id.
  return materialNumber >= 0 && materialNumber < static_cast<int>(textureIds.size()) &&
         textureIds[static_cast<std::size_t>(materialNumber)] == textureId;
}

bool UpholsteryPreset::HaveTextures() const {
  for (const TexturePreset* tp : GetTexturePresets())
    if (!tp->texture.Exists()) return false;
  return true;
}

engine::Texture* UpholsteryPreset::GetTextureIcon() const {
  const std::vector<TexturePreset*> presets = GetTexturePresets();
  return presets.empty() ? nullptr : presets.front()->texture.Get();
}

engine::Color UpholsteryPreset::GetColorIcon() const {
  const std::vector<TexturePreset*> presets = GetTexturePresets();
  return presets.empty() ? engine::Color(1, 1, 1, 1) : presets.front()->color;
}

bool UpholsteryPreset::ContainsMaterial(const std::string& materialName) const {
  const std::vector<MaterialPreset>* presets = MaterialPresets();
  if (!presets) return false;
  // A partial, case-sensitive match: "Leather" finds "SofaLeather01".
  for (const MaterialPreset& mp : *presets)
    if (mp.materialName.find(materialName) != std::string::npos) return true;
  return false;
}

}  // namespace DuduverudIzeriv::Presets
