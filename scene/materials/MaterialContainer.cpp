#include "scene/materials/MaterialContainer.h"

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

MaterialContainer& MaterialContainer::operator=(const MaterialContainer& other) {
  if (this == &other) return *this;
  CopyProperties(other);
  material = other.material;
  textureContainer = other.textureContainer;
  currentProperties_ = other.currentProperties_;
  return *this;
}

void MaterialContainer::Fields(engine::JsonFields& f) {
  f("albedoColorR", albedoColorR);
  f("albedoColorG", albedoColorG);
  f("albedoColorB", albedoColorB);
  f("albedoColorA", albedoColorA);
  f("textureOrientationX", textureOrientationX);
  f("textureOrientationY", textureOrientationY);
  f("textureAngle", textureAngle);
  f("emptyTexture", emptyTexture);
  f("textureScale", textureScale);
  f("textureOffset", textureOffset);
  f("metallic", metallic);
  f("smoothness", smoothness);
}

void MaterialContainer::CopyProperties(const MaterialContainer& other) {
  albedoColorR = other.albedoColorR;
  albedoColorG = other.albedoColorG;
  albedoColorB = other.albedoColorB;
  albedoColorA = other.albedoColorA;
  textureOrientationX = other.textureOrientationX;
  textureOrientationY = other.textureOrientationY;
  textureAngle = other.textureAngle;
  emptyTexture = other.emptyTexture;
  textureScale = other.textureScale;
  textureOffset = other.textureOffset;
  metallic = other.metallic;
  smoothness = other.smoothness;
}

void MaterialContainer::SetTextureContainer(TextureContainer* container, bool applyToRelatedMaterials) {
  (void)applyToRelatedMaterials;  // related materials arrive with the material system
  if (container && container->LoadFailed()) return;
  textureContainer = container;
  if (!container) {
    albedoColorR = albedoColorG = albedoColorB = albedoColorA = 1;
    return;
  }
  container->isUsing = true;
  container->onChanged.Invoke();
}

std::string MaterialContainer::ToJson() {
  currentProperties_ = engine::JsonUtility::ToJson(*this);
  return currentProperties_;
}

void MaterialContainer::FromJson(const std::string& text) { engine::JsonUtility::FromJsonOverwrite(text, *this); }

}  // namespace DuduverudIzeriv
