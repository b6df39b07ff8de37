#pragma once
// Material: a shader with property values (colours, floats, vectors, textures with scale and
// offset), keywords, override tags and a render queue. Owned by the asset store and shared by
// renderers; a renderer's own copy is named "<name> (Instance)" (see Renderer).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Handle.h"

namespace engine {

inline constexpr const char* kInstanceSuffix = " (Instance)";

class Material final : public Asset {
 public:
  explicit Material(Shader* shader);
  Material(const Material& other);

  static Material* Create(Shader* shader);
  // A copy of every value, name included.
  static Material* Create(const Material& source);
  // The shared "Default-Material" (shader "Standard") of the current world.
  static Material* GetDefault();

  Shader* GetShader() const { return shader_.Get(); }
  // Values are kept; the render queue follows the new shader unless set explicitly.
  void SetShader(Shader* shader) {
    if (shader_.Get() == shader) return;
    shader_ = shader;
    stamp_.Touch();
  }
  // Whether the shader declares the property.
  bool HasProperty(std::string_view name) const;

  /* VALUES (a value not set reads as the shader's default, or zero) */
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);

  /* TEXTURES */
  Texture* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* texture);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Texture* GetMainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
  Vector2 GetMainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
  Vector2 GetMainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  // Names of the texture slots that hold a texture.
  std::vector<std::string> GetTexturePropertyNames() const;

  /* KEYWORDS, TAGS, QUEUE */
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::vector<std::string> GetShaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }
  // An empty value removes the override.
  void SetOverrideTag(std::string_view tag, std::string_view value);
  // The override, else (with searchFallbacks) the shader's tag, else defaultValue.
  std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = "") const;
  // The explicit queue, or the shader's when set to -1.
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) {
    if (renderQueue_ == queue) return;
    renderQueue_ = queue;
    stamp_.Touch();
  }

  // Takes every value, keyword, tag and queue of `other` (the shader stays).
  void CopyPropertiesFromMaterial(const Material& other);

  // Changes with every value, texture, keyword, tag, queue or shader set to something new (a value
  // set again as it was leaves it), so that whoever keeps what the material drew can tell by one
  // comparison that it draws alike; unique across materials (see ChangeStamp).
  std::uint64_t GetChangeStamp() const { return stamp_.Value(); }

 private:
  struct TextureSlot {
    Handle<Texture> texture;
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset;
  };
  const ShaderProperty* Declared(std::string_view name) const;

  Handle<Shader> shader_;
  std::map<std::string, Vector4, std::less<>> vectors_;  // colours and vectors
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::vector<std::string> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
  int renderQueue_ = -1;
  ChangeStamp stamp_;
};

}  // namespace engine
