#pragma once
// MaterialContainerData: the saved form of a material container (colour with transparency,
// metallic, smoothness, emission, texture address with tiling, offset, mirroring and rotation), in
// the container's written order. The live container (scene/materials/MaterialContainer) is this
// record plus the engine material it drives; records hold the plain form only.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"
#include "scene/records/CustomColor.h"

namespace DuduverudIzeriv {

// The engine's reference form of a material in a record; the number means nothing in another
// run and no reader uses it, so it is written as 0.
struct MaterialReference : engine::JsonRecord {
  std::int32_t instanceID = 0;
  void Fields(engine::JsonFields& f) override { f("instanceID", instanceID); }
};

namespace Serialization {

struct MaterialContainerData : engine::JsonRecord {
  std::int32_t id = -1;
  std::string materialName;
  std::string textureUrl;
  std::string textureName;
  bool emptyTexture = false;
  float metallic = 0;
  float smoothness = 0;
  float albedoColorR = 0, albedoColorG = 0, albedoColorB = 0, albedoColorA = 0;
  float textureScaleX = 0, textureScaleY = 0;  // as the user set them, without mirroring
  float textureOffsetX = 0, textureOffsetY = 0;
  std::int32_t textureOrientationX = 1, textureOrientationY = 1;  // mirroring sign, 1 or -1
  float textureAngle = 0;
  float trasnparent = 1;  // written only; transparency lives in albedoColorA
  CustomColor emission;
  MaterialReference materialReference;  // written as "material", always 0
  bool alwaysWithRelated = false;

  void Fields(engine::JsonFields& f) override;
};

}  // namespace Serialization
}  // namespace DuduverudIzeriv
