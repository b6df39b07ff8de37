/*
 * Describes a texture or plain colour preset and writes its surface parameters to a material.
 * Smoothness and metallic are limited on setting, while their defaults are chosen only when
 * applied, so a change of the colour correction setting shows at the next ApplyMaterialParams
 * call.
 */
#include "catalog/model/TexturePreset.h"

#include <algorithm>

#include "core/base/MaterialSettings.h"
#include "core/utils/UtilsAssets.h"

namespace DuduverudIzeriv::Presets {

namespace {

constexpr float kDefaultSmoothness = 0.25f;
constexpr float kDefaultMetallic = 0.1f;

}  // namespace

void TexturePreset::Fields(engine::JsonFields& f) {
  f("textureName", textureName);
  f("texture", textureRef_);
  f("color", color);
  f("url", url);
  f("preview", previewRef_);
  f("previewUrl", previewUrl);
  f("relatedMaterials", relatedMaterials);
  f("smoothness", smoothness_);
  f("metallic", metallic_);
}

std::string TexturePreset::TextureName() const {
  if (!textureName.empty()) return textureName;
  return UtilsAssets::TextureName(texture.Get());
}

// The lower limit of -1 doubles as "not set": a value of -5 is stored as -1 and later gives the
// default.
void TexturePreset::SetSmoothness(float value) { smoothness_ = std::clamp(value, -1.0f, 1.0f); }

void TexturePreset::SetMetallic(float value) { metallic_ = std::clamp(value, -1.0f, 1.0f); }

// A fully transparent colour does not count as a colour.
bool TexturePreset::IsColor() const { return url.empty() && !texture.Exists() && color.a != 0; }

// The name, URLs, related materials, smoothness and metallic of this preset stay as they were.
void TexturePreset::CopyFrom(const TexturePreset& tp) {
  texture = tp.texture;
  color = tp.color;
  preview = tp.preview;
  texturesCatalogName_ = tp.texturesCatalogName_;
}

void TexturePreset::ApplyMaterialParams(engine::Material* mat) const {
  if (!mat) return;
  const bool corrected = MaterialSettings::ApplyColorCorrection;
  const float defSmoothness = corrected ? MaterialSettings::ColorCorrectionSmoothness : kDefaultSmoothness;
  const float defMetallic = corrected ? MaterialSettings::ColorCorrectionMetallic : kDefaultMetallic;
  // Both -1 and 0 select the default: without colour correction, 0 gives 0.25 while 0.6 stays 0.6.
  const float smoothness = smoothness_ == -1 || smoothness_ == 0 ? defSmoothness : smoothness_;
  const float metallic = metallic_ == -1 || metallic_ == 0 ? defMetallic : metallic_;
  UtilsAssets::SetFloatIfPresent(*mat, "_Glossiness", smoothness);
  UtilsAssets::SetFloatIfPresent(*mat, "_Metallic", metallic);
}

}  // namespace DuduverudIzeriv::Presets
