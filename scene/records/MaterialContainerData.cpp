#include "scene/records/MaterialContainerData.h"

namespace DuduverudIzeriv::Serialization {

void MaterialContainerData::Fields(engine::JsonFields& f) {
  f("id", id);
  f("materialName", materialName);
  f("textureUrl", textureUrl);
  f("textureName", textureName);
  f("emptyTexture", emptyTexture);
  f("metallic", metallic);
  f("smoothness", smoothness);
  f("albedoColorR", albedoColorR);
  f("albedoColorG", albedoColorG);
  f("albedoColorB", albedoColorB);
  f("albedoColorA", albedoColorA);
  f("textureScaleX", textureScaleX);
  f("textureScaleY", textureScaleY);
  f("textureOffsetX", textureOffsetX);
  f("textureOffsetY", textureOffsetY);
  f("textureOrientationX", textureOrientationX);
  f("textureOrientationY", textureOrientationY);
  f("textureAngle", textureAngle);
  f("trasnparent", trasnparent);
  f("emission", emission);
  materialReference.instanceID = 0;
  f("material", materialReference);
  f("alwaysWithRelated", alwaysWithRelated);
}

}  // namespace DuduverudIzeriv::Serialization
