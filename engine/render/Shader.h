#pragma once
// Shader: a named set of material properties with a render queue and tags. Shaders are found by
// name; the engine knows "Standard", "Standard (Specular setup)", "Diffuse", "Transparent",
// "Unlit/Color", "Unlit/Texture" and "Hidden/Internal-Colored", and others can be registered.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Asset.h"

namespace engine {

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4 };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  // Colour and vector default; a float's default is x.
  Vector4 defaultValue;
};

struct ShaderDefinition {
  std::string name;
  std::vector<ShaderProperty> properties;
  int renderQueue = 2000;
  std::vector<std::pair<std::string, std::string>> tags;
};

inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueTransparent = 3000;

class Shader final : public Asset {
 public:
  explicit Shader(ShaderDefinition definition);

  // The shader of this exact name in the current world, or null when no such shader is known.
  static Shader* Find(std::string_view name);
  // Makes a shader known to Find from now on, in every world; a known name is replaced.
  static void Register(ShaderDefinition definition);

  const std::vector<ShaderProperty>& GetProperties() const { return definition_.properties; }
  const ShaderProperty* FindProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
  int GetRenderQueue() const { return definition_.renderQueue; }
  // The value of a subshader tag ("RenderType", "Queue"), or "" when not set.
  std::string GetTag(std::string_view tag) const;
  bool IsSupported() const { return true; }

 private:
  ShaderDefinition definition_;
};

}  // namespace engine
