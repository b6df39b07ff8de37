/*
 * Holds the relief presets of a piece and puts one of them on a material. A preset picks its
 * tiling by object name and falls back to its default tiling. FurnitureMilling keeps the choice as
 * an index into its preset list, so reordering or shortening that list changes what the index
 * means.
 */
#include "catalog/model/MillingPreset.h"

#include "core/utils/UtilsAssets.h"

namespace DuduverudIzeriv::Presets {

void MillingTiling::Fields(engine::JsonFields& f) {
  f("name", name);
  f("tilingX", tilingX);
  f("tilingY", tilingY);
  f("offsetX", offsetX);
  f("offsetY", offsetY);
}

engine::Vector2 MillingTiling::GetTilling() const {
  // A stored tiling of (0, 2) gives (1, 2); the stored fields themselves stay as they are.
  return engine::Vector2(tilingX == 0 ? 1.0f : tilingX, tilingY == 0 ? 1.0f : tilingY);
}

void MillingPreset::Fields(engine::JsonFields& f) {
  f("defaultTiling", defaultTiling);
  f("overrideTiling", overrideTiling);
  // The record carries the asset reference, while SetMilling and the texture lookups use the
  // separate texture handle.
  f("texture", textureRef_);
}

void MillingPreset::SetMilling(engine::Material* material, const std::string& objectName) const {
  if (!material) return;
  const MillingTiling* tiling = &defaultTiling;
  for (const MillingTiling& t : overrideTiling)
    if (t.name == objectName) {
      // The first override with exactly this name wins; later ones of the same name have no
      // effect.
      tiling = &t;
      break;
    }
  const engine::Vector2 scale = tiling->GetTilling(), offset = tiling->GetOffset();
  UtilsAssets::SetNormalMap(*material, texture.Get(), scale, offset);
  UtilsAssets::SetFloat(*material, "_BumpScale", -1);
  UtilsAssets::SetFloat(*material, "_Glossiness", 0.25f);
}

void FurnitureMilling::Fields(engine::JsonFields& f) {
  f("materialsName", materialsName);
  f("milling", milling);
}

std::vector<engine::Texture*> FurnitureMilling::MillingTextures() const {
  std::vector<engine::Texture*> result;
  result.reserve(milling.size());
  // Result positions equal preset indices, because a preset without a texture still adds its null
  // pointer.
  for (const MillingPreset& m : milling) result.push_back(m.texture.Get());
  return result;
}

MillingPreset* FurnitureMilling::CurrentMilling() {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (CurrentMillingId < 0 || CurrentMillingId >= static_cast<int>(milling.size())) return nullptr;
  return &milling[static_cast<std::size_t>(CurrentMillingId)];
}

engine::Texture* FurnitureMilling::GetMillingTexture() const {
  if (milling.empty()) return nullptr;
  if (CurrentMillingId >= 0 && CurrentMillingId < static_cast<int>(milling.size()))
    return milling[static_cast<std::size_t>(CurrentMillingId)].texture.Get();
  // With three presets and an index of 5 this gives the first texture, whereas CurrentMilling
  // gives null.
  return milling.front().texture.Get();
}

void FurnitureMilling::SetCurrentMilling(const engine::Texture* texture) {
  for (std::size_t i = 0; i < milling.size(); ++i)
    if (milling[i].texture.Get() == texture) {
      CurrentMillingId = static_cast<int>(i);
      return;
    }
}

bool FurnitureMilling::ContainsMaterial(const std::string& matName) const {
  for (const std::string& part : materialsName)
    if (matName.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace DuduverudIzeriv::Presets
