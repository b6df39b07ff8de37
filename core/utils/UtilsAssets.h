#pragma once
// UtilsAssets: the few operations on texture and material assets that data models need (asset
// names, image bytes, material values), so that model code reaches assets through pointers and
// includes no render header. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class Texture;
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsAssets {
 public:
  UtilsAssets() = delete;

  // A handle of the asset (none for null); a handle is made where the asset's type is known.
  static engine::Handle<engine::Texture> HandleOf(engine::Texture* texture);
  static engine::Handle<engine::Texture2D> HandleOf(engine::Texture2D* texture);
  // The asset's name; empty for none.
  static std::string TextureName(const engine::Texture* texture);
  static std::string TextureName(const engine::Texture2D* texture);
  static void SetTextureName(engine::Texture& texture, std::string name);

  static std::vector<std::uint8_t> EncodeToPNG(const engine::Texture2D& texture);
  static std::vector<std::uint8_t> EncodeToJPG(const engine::Texture2D& texture);

  // Sets the value only where the material's shader has the property.
  static void SetFloatIfPresent(engine::Material& material, std::string_view property, float value);
  static void SetFloat(engine::Material& material, std::string_view property, float value);
  // The normal map in "_BumpMap" with the "_NORMALMAP" keyword on; the bump map and the main
  // texture both take the scale and offset.
  static void SetNormalMap(engine::Material& material, engine::Texture* normalMap, const engine::Vector2& scale,
                           const engine::Vector2& offset);
};

}  // namespace DuduverudIzeriv
