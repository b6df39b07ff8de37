#pragma once
// The texture catalogs and subcatalogs a catalog item offers for one of its materials, and the
// fixed entries of a texture set.

#include <string>
#include <vector>

#include "catalog/model/TexturePreset.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

struct FurnitureTxturesCatalogs : engine::JsonRecord {
  std::string catalogName;
  std::vector<std::string> subcatlogsNames;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("catalogName", catalogName);
    f("subcatlogsNames", subcatlogsNames);
  }
};

struct FurnitureTextures : engine::JsonRecord {
  std::string materialName;
  std::vector<FurnitureTxturesCatalogs> catalogs;
  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("materialName", materialName);
    f("catalogs", catalogs);
  }
};

// One fixed entry of a texture set: the materials named `materialName` take the texture (when
// set) and the colour (when its alpha is not 0).
class FurnitureTexture : public engine::JsonRecord {
 public:
  bool main = false;
  engine::Handle<engine::Texture> texture;
  std::string textureName;
  std::string materialName;
  std::string objectName;
  engine::Color color{0, 0, 0, 0};

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("main", main);
    f("texture", textureRef_);
    f("textureName", textureName);
    f("materialName", materialName);
    f("objectName", objectName);
    f("color", color);
  }

 private:
  Presets::AssetReference textureRef_;
};

}  // namespace DuduverudIzeriv
