#pragma once
// TexturePreset: one texture or plain colour offered for a material of a piece, with the other
// materials that change with it (RelatedTexturePreset) and the smoothness and metallic values it
// sets. AssetReference is the written form of an engine asset field.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv::Presets {

// An asset reference as records write it; the number means nothing in another run and no reader
// uses it, so it is written as 0 and the asset is carried by CopyFrom instead.
struct AssetReference : engine::JsonRecord {
  std::int32_t instanceID = 0;
  void Fields(engine::JsonFields& f) override { f("instanceID", instanceID); }
};

struct RelatedTexturePreset : engine::JsonRecord {
  std::string relatedMaterialName;
  std::string relatedTextureName;  // empty: the applied preset's own texture name
  void Fields(engine::JsonFields& f) override {
    f("relatedMaterialName", relatedMaterialName);
    f("relatedTextureName", relatedTextureName);
  }
};

class TexturePreset : public engine::JsonRecord {
 public:
  std::string textureName;
  engine::Handle<engine::Texture> texture;  // the model's own texture, or none
  engine::Color color{0, 0, 0, 0};          // alpha not 0 for a plain colour choice
  std::string url;
  engine::Handle<engine::Texture> preview;
  std::string previewUrl;
  std::vector<RelatedTexturePreset> relatedMaterials;
  std::string attachedMaterialName;  // never written: the material it was last handed out for

  void Fields(engine::JsonFields& f) override;

  // `textureName` when set, else the texture asset's name, else empty.
  std::string TextureName() const;
  float Smoothness() const { return smoothness_; }
  float Metallic() const { return metallic_; }
  // Clamped to -1..1; -1 means "the default".
  void SetSmoothness(float value);
  void SetMetallic(float value);
  const std::string& TexturesCatalogName() const { return texturesCatalogName_; }
  void SetTexturesCatalogName(std::string name) { texturesCatalogName_ = std::move(name); }

  // No address, no texture and a colour whose alpha is not 0.
  bool IsColor() const;
  void AddNewRelatedMaterial() { relatedMaterials.emplace_back(); }
  // Takes the texture, colour, preview and catalog name; the rest stays.
  void CopyFrom(const TexturePreset& tp);
  // Sets "_Glossiness" and "_Metallic" where the material has them; -1 or 0 takes the default
  // (the colour-correction values when correction is on, else 0.25 and 0.1).
  void ApplyMaterialParams(engine::Material* mat) const;

 private:
  float smoothness_ = -1;
  float metallic_ = -1;
  std::string texturesCatalogName_;
  AssetReference textureRef_, previewRef_;  // written forms of `texture` and `preview`
};

}  // namespace DuduverudIzeriv::Presets
