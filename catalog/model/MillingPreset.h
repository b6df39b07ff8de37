#pragma once
// Milling presets: relief patterns (normal maps) offered for the materials of a piece, with the
// tiling per object (MillingTiling), and the list of them with the current choice
// (FurnitureMilling).

#include <string>
#include <vector>

#include "catalog/model/TexturePreset.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv::Presets {

struct MillingTiling : engine::JsonRecord {
  std::string name;  // the object the override applies to
  float tilingX = 1, tilingY = 1;
  float offsetX = 0, offsetY = 0;
  void Fields(engine::JsonFields& f) override;
  // (tilingX, tilingY) with a 0 component taken as 1.
  engine::Vector2 GetTilling() const;
  engine::Vector2 GetOffset() const { return engine::Vector2(offsetX, offsetY); }
};

class MillingPreset : public engine::JsonRecord {
 public:
  MillingTiling defaultTiling;
  std::vector<MillingTiling> overrideTiling;
  engine::Handle<engine::Texture> texture;  // the relief's normal map

  void Fields(engine::JsonFields& f) override;
  // Puts the relief on the material with the tiling of `objectName` (or the default tiling).
  void SetMilling(engine::Material* material, const std::string& objectName) const;

 private:
  AssetReference textureRef_;
};

class FurnitureMilling : public engine::JsonRecord {
 public:
  std::vector<std::string> materialsName;  // names or name parts of the materials milled
  std::vector<MillingPreset> milling;
  int CurrentMillingId = 0;  // not written

  void Fields(engine::JsonFields& f) override;
  std::vector<engine::Texture*> MillingTextures() const;
  // The preset at CurrentMillingId; null outside the list.
  MillingPreset* CurrentMilling();
  MillingPreset* GetCurrentMillingPresset() { return CurrentMilling(); }
  // None without presets; the current one's texture, else the first one's.
  engine::Texture* GetMillingTexture() const;
  bool HaveMilling() const { return !milling.empty(); }
  // The index of the first preset with that texture; unchanged when none has it.
  void SetCurrentMilling(const engine::Texture* texture);
  // Some entry of materialsName is a part of `matName`.
  bool ContainsMaterial(const std::string& matName) const;
};

}  // namespace DuduverudIzeriv::Presets
