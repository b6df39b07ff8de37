#pragma once
// MaterialPreset: the textures and plain colours offered for one material of a piece, with the
// choice currently made (not written). Pointers handed out point into the preset's own list and
// live until that list changes.

#include <string>
#include <vector>

#include "catalog/model/TexturePreset.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv::Presets {

class MaterialPreset : public engine::JsonRecord {
 public:
  std::string presetName;
  std::string materialName;  // the model material this preset drives
  std::string textureCatalogName;
  std::string textureSubcatalogName;
  bool hideInUI = false;
  bool linked = false;  // a change on a child piece is made on its topmost parent piece
  int sortId = 0;
  engine::Color CurrentColor{0, 0, 0, 0};  // not written; alpha 0 means none

  void Fields(engine::JsonFields& f) override;

  const std::string& CurrentTextureName() const { return text_; }
  void SetCurrentTextureName(std::string name) { text_ = std::move(name); }

  // Every preset, after each got attachedMaterialName = materialName and its texture asset the
  // name textureName (when both are set).
  std::vector<TexturePreset*> TexturePresets();
  int TexturePresetsCount() const { return static_cast<int>(texturePresets_.size()); }
  // Appends a preset with the texture and colour white.
  TexturePreset* AddNewTexturePreset(engine::Texture* tex);
  void AddTexturePreset(const TexturePreset& tex) { texturePresets_.push_back(tex); }
  // Removes that preset of the list; true when it was one.
  bool RemoveTexturePreset(const TexturePreset* v);
  // A preset keeps no current texture id, so there is none to find: always null.
  TexturePreset* GetTexturePressetWithCurrentId() { return nullptr; }
  TexturePreset* TryGetTexturePreset(int i);
  // The first preset whose texture asset bears the name, or whose textureName equals it, or
  // whose lower-cased textureName equals it lower-cased without ".png" and ".jpg".
  TexturePreset* TryGetTexturePreset(const std::string& texture);
  // The first plain-colour preset (alpha not 0, no texture) of that colour.
  TexturePreset* TryGetTexturePresset(const engine::Color& color);
  TexturePreset* TryGetCurrentTexturePreset();
  int GetTexturePresetIndex(const TexturePreset* preset) const;
  engine::Texture* GetCurrentTexture() { return GetTexture(text_); }
  // The matching preset's texture, else the first preset's, else none.
  engine::Texture* GetTexture(const std::string& textName);
  // CurrentColor when chosen, else the first preset's colour, else white.
  engine::Color GetCurrentColor() const;
  engine::Texture* GetCurrentTexturePreview();

  // Same material, preset name, number of presets and texture names.
  bool Equals(const MaterialPreset* mp) const;
  bool TexturesNamesEquals(const MaterialPreset& mp) const;
  // Takes the current choice (the name only when set) and, index by index, the texture assets,
  // colours and previews of the other's presets.
  void CopyFrom(const MaterialPreset& from);
  // A full copy: written, read back, then CopyFrom.
  MaterialPreset Copy() const;

 private:
  std::string text_;
  std::vector<TexturePreset> texturePresets_;
};

}  // namespace DuduverudIzeriv::Presets
