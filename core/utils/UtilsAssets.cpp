/*
 * Forwards small requests on textures and materials straight to the engine objects passed in and
 * keeps no state between calls. The name getters accept null, while the encoders and setters take
 * references, so the caller must already hold a live asset.
 */
#include "core/utils/UtilsAssets.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

engine::Handle<engine::Texture> UtilsAssets::HandleOf(engine::Texture* texture) { return texture; }

engine::Handle<engine::Texture2D> UtilsAssets::HandleOf(engine::Texture2D* texture) { return texture; }

std::string UtilsAssets::TextureName(const engine::Texture* texture) {
  return texture ? texture->GetName() : std::string();
}

std::string UtilsAssets::TextureName(const engine::Texture2D* texture) {
  return texture ? texture->GetName() : std::string();
}

void UtilsAssets::SetTextureName(engine::Texture& texture, std::string name) { texture.SetName(std::move(name)); }

std::vector<std::uint8_t> UtilsAssets::EncodeToPNG(const engine::Texture2D& texture) { return texture.EncodeToPNG(); }

std::vector<std::uint8_t> UtilsAssets::EncodeToJPG(const engine::Texture2D& texture) { return texture.EncodeToJPG(); }

// Probes the shader first, so one call can serve materials with different shaders; SetFloat below
// writes without that test.
void UtilsAssets::SetFloatIfPresent(engine::Material& material, std::string_view property, float value) {
  if (material.HasProperty(property)) material.SetFloat(property, value);
}

void UtilsAssets::SetFloat(engine::Material& material, std::string_view property, float value) {
  material.SetFloat(property, value);
}

void UtilsAssets::SetNormalMap(engine::Material& material, engine::Texture* normalMap, const engine::Vector2& scale,
                               const engine::Vector2& offset) {
  material.SetTexture("_BumpMap", normalMap);
  material.EnableKeyword("_NORMALMAP");
  material.SetTextureScale("_BumpMap", scale);
  material.SetTextureOffset("_BumpMap", offset);
  // The colour texture gets the same tiling as the bump map, so the relief stays aligned with the
  // picture; this replaces any main texture tiling set earlier.
  material.SetMainTextureScale(scale);
  material.SetMainTextureOffset(offset);
}

}  // namespace DuduverudIzeriv
