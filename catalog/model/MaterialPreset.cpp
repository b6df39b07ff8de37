/*
 * Finds, edits and copies the texture and plain-colour choices held in one vector,
 * texturePresets_. Lookups go by index, name or colour and return addresses inside that vector, so
 * adding or removing a preset can leave earlier pointers stale. The current choice is text_ plus
 * CurrentColor: the name is tried first, then the colour, and several getters fall back to the
 * first preset.
 */
#include "catalog/model/MaterialPreset.h"

#include <algorithm>
#include <string_view>

#include "catalog/model/CatalogText.h"
#include "core/utils/UtilsAssets.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::Presets {

namespace {

// Compares the squared distance, so colours match when less than about 0.00001 apart; a single
// 8-bit step in one channel, 1/255, squares to about 0.000015 and already counts as different.
bool ColorsEqual(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// `what` must not be empty, or the loop would never end.
void EraseAll(std::string& s, std::string_view what) {
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// Asked for "Oak.JPG", the last step looks for "oak" and so accepts a textureName of "Oak". An
// empty request can match only through the asset's own name, never through an empty textureName.
bool MatchesTextureName(const TexturePreset& p, const std::string& texture) {
  if (const engine::Texture* t = p.texture.Get(); t && UtilsAssets::TextureName(t) == texture) return true;
  if (texture.empty()) return false;
  if (p.textureName == texture) return true;
  // Lower-cased first, so ".JPG" goes too.
  std::string asked = CatalogText::ToLower(texture);
  EraseAll(asked, ".png");
  EraseAll(asked, ".jpg");
  return CatalogText::ToLower(p.textureName) == asked;
}

}  // namespace

void MaterialPreset::Fields(engine::JsonFields& f) {
  f("presetName", presetName);
  f("materialName", materialName);
  f("textureCatalogName", textureCatalogName);
  f("textureSubcatalogName", textureSubcatalogName);
  f("hideInUI", hideInUI);
  f("linked", linked);
  f("sortId", sortId);
  f("texturePresets", texturePresets_);
}

// The names are pushed again on every call, so a changed materialName reaches the presets the next
// time the list is fetched.
std::vector<TexturePreset*> MaterialPreset::TexturePresets() {
  std::vector<TexturePreset*> result;
  result.reserve(texturePresets_.size());
  for (TexturePreset& p : texturePresets_) {
    p.attachedMaterialName = materialName;
    if (engine::Texture* t = p.texture.Get(); t && !p.textureName.empty())
      UtilsAssets::SetTextureName(*t, p.textureName);
    result.push_back(&p);
  }
  return result;
}

TexturePreset* MaterialPreset::AddNewTexturePreset(engine::Texture* tex) {
  TexturePreset& p = texturePresets_.emplace_back();
  p.texture = UtilsAssets::HandleOf(tex);
  p.color = engine::Color(1, 1, 1, 1);
  return &p;
}

// Matches by address, not by content, so a copy of a preset is not found. Later presets move down
// one place on removal.
bool MaterialPreset::RemoveTexturePreset(const TexturePreset* v) {
  for (auto it = texturePresets_.begin(); it != texturePresets_.end(); ++it) {
    if (&*it == v) {
      texturePresets_.erase(it);
      return true;
    }
  }
  return false;
}

TexturePreset* MaterialPreset::TryGetTexturePreset(int i) {
  if (i < 0 || i >= static_cast<int>(texturePresets_.size())) return nullptr;
  return &texturePresets_[static_cast<std::size_t>(i)];
}

// List order decides: a loose match early in the list wins over an exact one further on.
TexturePreset* MaterialPreset::TryGetTexturePreset(const std::string& texture) {
  for (TexturePreset& p : texturePresets_)
    if (MatchesTextureName(p, texture)) return &p;
  return nullptr;
}

// The texture check matters because AddNewTexturePreset gives textured presets the colour white,
// which a search for plain white would otherwise hit.
TexturePreset* MaterialPreset::TryGetTexturePresset(const engine::Color& color) {
  for (TexturePreset& p : texturePresets_)
    if (p.color.a != 0 && ColorsEqual(p.color, color) && !p.texture.Exists()) return &p;
  return nullptr;
}

TexturePreset* MaterialPreset::TryGetCurrentTexturePreset() {
  if (TexturePreset* p = TryGetTexturePreset(text_)) return p;
  return TryGetTexturePresset(CurrentColor);
}

int MaterialPreset::GetTexturePresetIndex(const TexturePreset* preset) const {
  for (std::size_t i = 0; i < texturePresets_.size(); ++i)
    if (&texturePresets_[i] == preset) return static_cast<int>(i);
  return -1;
}

engine::Texture* MaterialPreset::GetTexture(const std::string& textName) {
  // A matching plain-colour preset ends the search with null; the first preset stands in only when
  // nothing matches.
  if (TexturePreset* p = TryGetTexturePreset(textName)) return p->texture.Get();
  return texturePresets_.empty() ? nullptr : texturePresets_.front().texture.Get();
}

engine::Color MaterialPreset::GetCurrentColor() const {
  if (CurrentColor.a != 0) return CurrentColor;
  if (!texturePresets_.empty()) return texturePresets_.front().color;
  return engine::Color(1, 1, 1, 1);
}

engine::Texture* MaterialPreset::GetCurrentTexturePreview() {
  TexturePreset* p = TryGetCurrentTexturePreset();
  if (!p && !texturePresets_.empty()) p = &texturePresets_.front();
  if (!p) return nullptr;
  if (engine::Texture* preview = p->preview.Get()) return preview;
  return p->texture.Get();
}

bool MaterialPreset::Equals(const MaterialPreset* mp) const {
  return mp && mp->materialName == materialName && mp->presetName == presetName &&
         mp->texturePresets_.size() == texturePresets_.size() && TexturesNamesEquals(*mp);
}

// Order is ignored: a, b equals b, a. Only this list's names are looked up in the other, and
// Equals compares the counts beforehand.
bool MaterialPreset::TexturesNamesEquals(const MaterialPreset& mp) const {
  for (const TexturePreset& mine : texturePresets_) {
    bool found = false;
    for (const TexturePreset& theirs : mp.texturePresets_)
      if (theirs.textureName == mine.textureName) {
        found = true;
        break;
      }
    if (!found) return false;
  }
  return true;
}

void MaterialPreset::CopyFrom(const MaterialPreset& from) {
  if (!from.text_.empty()) text_ = from.text_;
  CurrentColor = from.CurrentColor;
  // With 3 presets here and 5 there, the first 3 are updated and none is added.
  const std::size_t n = std::min(texturePresets_.size(), from.texturePresets_.size());
  for (std::size_t i = 0; i < n; ++i) texturePresets_[i].CopyFrom(from.texturePresets_[i]);
}

MaterialPreset MaterialPreset::Copy() const {
  MaterialPreset copy;
  engine::JsonUtility::FromJsonOverwrite(engine::JsonUtility::ToJson(*this), copy);
  // JSON carries only what Fields lists, so the current name and colour are taken over here. It
  // has to follow the read, which fills the list that CopyFrom updates index by index.
  copy.CopyFrom(*this);
  return copy;
}

}  // namespace DuduverudIzeriv::Presets
