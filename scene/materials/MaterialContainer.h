#pragma once
// MaterialContainer: one material of an object or surface (its colour, texture placement and
// texture entry), saved as a record and editable as JSON properties. Held by handle.

#include <string>

#include "content/TextureContainer.h"
#include "core/undo/ISerializer.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

class MaterialContainer : public engine::Object, public engine::JsonRecord, public ISerializer {
 public:
  MaterialContainer() = default;
  MaterialContainer(const MaterialContainer& other) = default;
  // Copies the saved fields; the identity stays.
  MaterialContainer& operator=(const MaterialContainer& other);

  float albedoColorR = 1, albedoColorG = 1, albedoColorB = 1, albedoColorA = 1;
  float textureOrientationX = 1, textureOrientationY = 1;
  float textureAngle = 0;
  bool emptyTexture = false;
  engine::Vector2 textureScale{1, 1};
  engine::Vector2 textureOffset;
  float metallic = 0;
  float smoothness = 0;

  engine::Handle<engine::Object> material;  // the engine material; not saved
  engine::Handle<TextureContainer> textureContainer;

  void Fields(engine::JsonFields& f) override;

  void CopyMaterial(const MaterialContainer& other) { material = other.material; }
  // Colour, texture placement, surface values and the empty-texture flag; not the texture entry.
  void CopyProperties(const MaterialContainer& other);
  // An entry that failed to load is ignored; none means no texture and white colour.
  void SetTextureContainer(TextureContainer* container, bool applyToRelatedMaterials);

  const std::string& CurrentProperties() const override { return currentProperties_; }
  void SetCurrentProperties(std::string properties) override { currentProperties_ = std::move(properties); }
  std::string ToJson() override;
  // Broken JSON throws engine::JsonError and changes nothing.
  void FromJson(const std::string& text) override;

 private:
  std::string currentProperties_;
};

}  // namespace DuduverudIzeriv
