/*
 * Stores a material's own values by name and answers reads from them first, then from the shader's
 * declared default, then with zero. Texture slots do not ask the shader: a missing one reads as
 * null, scale one and offset zero. Colours and vectors share one map, so a colour set under a name
 * can be read back as a vector. The value setters compare with what is stored before writing and
 * touch the change stamp when it differs.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Assets.h"

namespace engine {

Material::Material(Shader* shader) : shader_(shader) {}
Material::Material(const Material& other) = default;

Material* Material::Create(Shader* shader) { return Assets::Create<Material>(shader); }
Material* Material::Create(const Material& source) { return Assets::Create<Material>(source); }

Material* Material::GetDefault() {
  static Handle<Material> cached;
  // Made on first use and again whenever the cached one no longer exists, so a pointer from an
  // earlier call may not be the current default.
  if (!cached.Exists()) {
    Material* m = Create(Shader::Find("Standard"));
    m->SetName("Default-Material");
    cached = m;
  }
  return cached.Get();
}

// Null both when the shader lacks the property and when there is no shader, so the getters need a
// single test.
const ShaderProperty* Material::Declared(std::string_view name) const {
  const Shader* s = shader_.Get();
  return s ? s->FindProperty(name) : nullptr;
}

bool Material::HasProperty(std::string_view name) const { return Declared(name) != nullptr; }

Color Material::GetColor(std::string_view name) const {
  const Vector4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetColor(std::string_view name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }

Vector4 Material::GetVector(std::string_view name) const {
  // A stored value wins even if the current shader does not declare the name, which is how values
  // outlast a change of shader.
  if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
  if (const ShaderProperty* p = Declared(name)) return p->defaultValue;
  return {};
}

void Material::SetVector(std::string_view name, const Vector4& value) {
  if (auto it = vectors_.find(name); it != vectors_.end()) {
    if (it->second.x == value.x && it->second.y == value.y && it->second.z == value.z && it->second.w == value.w)
      return;
    it->second = value;
  } else {
    vectors_.emplace(std::string(name), value);
  }
  stamp_.Touch();
}

float Material::GetFloat(std::string_view name) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  // A scalar default is held in the x of the property's four-component default.
  if (const ShaderProperty* p = Declared(name)) return p->defaultValue.x;
  return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  // A property set before is found by its name, without making a key (set every frame by some).
  if (auto it = floats_.find(name); it != floats_.end()) {
    if (it->second == value) return;
    it->second = value;
  } else {
    floats_.emplace(std::string(name), value);
  }
  stamp_.Touch();
}

Texture* Material::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture.Get();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  auto [it, added] = textures_.try_emplace(std::string(name));
  // A slot added by this call counts as a change even when the texture is null.
  if (!added && it->second.texture.Get() == texture && it->second.texture.Exists() == (texture != nullptr)) return;
  it->second.texture = texture;
  stamp_.Touch();
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{1.0f, 1.0f} : it->second.scale;
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  // A missing slot is created with scale (1, 1), so setting (1, 1) on a new name leaves the stamp
  // alone while (2, 1) touches it.
  Vector2& now = textures_.try_emplace(std::string(name)).first->second.scale;
  if (now.x == scale.x && now.y == scale.y) return;
  now = scale;
  stamp_.Touch();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{} : it->second.offset;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  Vector2& now = textures_.try_emplace(std::string(name)).first->second.offset;
  if (now.x == offset.x && now.y == offset.y) return;
  now = offset;
  stamp_.Touch();
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
  std::vector<std::string> out;
  // A slot may exist just for its scale or offset, hence the test for a texture.
  for (const auto& [name, slot] : textures_)
    if (slot.texture.Exists()) out.push_back(name);
  return out;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (IsKeywordEnabled(keyword)) return;
  keywords_.emplace_back(keyword);
  stamp_.Touch();
}

void Material::DisableKeyword(std::string_view keyword) {
  const auto gone = std::remove(keywords_.begin(), keywords_.end(), keyword);
  // std::remove returns the end when nothing matched, so disabling an absent keyword leaves the
  // stamp alone.
  if (gone == keywords_.end()) return;
  keywords_.erase(gone, keywords_.end());
  stamp_.Touch();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
  if (value.empty()) {
    if (auto it = tags_.find(tag); it != tags_.end()) {
      tags_.erase(it);
      stamp_.Touch();
    }
    return;
  }
  if (auto it = tags_.find(tag); it != tags_.end() && it->second == value) return;
  tags_.insert_or_assign(std::string(tag), std::string(value));
  stamp_.Touch();
}

std::string Material::GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue) const {
  if (auto it = tags_.find(tag); it != tags_.end()) return it->second;
  if (searchFallbacks)
    if (const Shader* s = shader_.Get()) {
      std::string v = s->GetTag(tag);
      // An empty tag from the shader counts as not found and gives way to defaultValue.
      if (!v.empty()) return v;
    }
  return std::string(defaultValue);
}

int Material::GetRenderQueue() const {
  // Zero is an explicit queue; a negative value defers to the shader, or to the geometry queue
  // without one.
  if (renderQueue_ >= 0) return renderQueue_;
  const Shader* s = shader_.Get();
  return s ? s->GetRenderQueue() : kRenderQueueGeometry;
}

// Names that `other` has not set lose their value here too and read as this shader's defaults. The
// stamp moves even if both were alike.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  vectors_ = other.vectors_;
  floats_ = other.floats_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  tags_ = other.tags_;
  renderQueue_ = other.renderQueue_;
  stamp_.Touch();
}

}  // namespace engine
