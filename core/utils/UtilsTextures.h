#pragma once
// UtilsTextures: texture sizes, files and copies, normal maps, shaders and materials.
// Main thread only.

#include <string>

#include "engine/math/Color.h"

namespace engine {
class Material;
class SceneObject;
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsTextures {
 public:
  UtilsTextures() = delete;

  /* TEXTURES, SHADERS AND MATERIALS */
  // 32 up to 32, 64 up to 64, ... 1024 up to 1024, else 2048.
  static int GetPowerOfTwoSize(int size);
  // Makes the texture square (larger or smaller side, optionally rounded to a power of two, then
  // limited to maxSize unless -1); true when it was resized.
  static bool EqualizeTextureSizes(engine::Texture2D* texture, bool toHigher, bool powerOfTwo, int maxSize = -1);
  // Bilinear resize in place; false (nothing changed) for no texture, the same size or a side below 2.
  static bool ResizeTextureBilinear(engine::Texture2D* texture, int width, int height);
  // PNG or JPEG file; null when the file does not exist. Undecodable bytes log the path as an
  // error and still return the (empty) texture.
  static engine::Texture2D* LoadTexture(const std::string& path);
  // ".jpg", ".png" or ".tga" (any case); other extensions log "Unsupported format " + extension.
  static void SaveTexture(const engine::Texture2D* texture, const std::string& path, const std::string& extension,
                          bool forcePng = false);
  // With forcePng the file name's extension becomes ".png".
  static void SaveTextureToPath(const engine::Texture2D* texture, const std::string& fullPath,
                                const std::string& extension, bool forcePng = false);
  // A new readable RGBA copy with mipmaps.
  static engine::Texture2D* DuplicateTexture(const engine::Texture2D* source);
  // The icon blended over the background (or a plain colour) by the icon's alpha; null without a
  // readable icon.
  static engine::Texture2D* CombineIconAndBackgroud(const engine::Texture2D* icon, const engine::Texture2D* background,
                                                    const engine::Color& color);
  // Slopes of the grey values in red and green, blue 1, alpha = green; strength limited to 0..1.
  static engine::Texture2D* NormalMap(const engine::Texture2D* source, float strength);
  // Writes the normal map as JPEG to "Assets/<texture name>.jpg" under the working folder.
  static void GenerateNormalMapAndSave(const engine::Texture2D* source, float strength);
  static engine::Material* CreateDefaultMaterialInstance();
  // Same name after removing every " (Instance)" and lower-casing.
  static bool CompareMaterialsName(const std::string& a, const std::string& b);
  // Every shared material under the object (inactive included) gets "Standard"; a colour alpha
  // below 1 switches it to transparent rendering; "_Glossiness" = smoothness.
  static void SwitchToStandardShader(engine::SceneObject* object, float smoothness = 0.0f);
  // The "Standard" transparent mode: premultiplied blending, no depth writes, queue 3000.
  static void SetTransparentRenderMode(engine::Material* material);
  static void SwitchToDiffuseShader(engine::SceneObject* object);
  static void SetDiffuceShader(engine::SceneObject* object);
};

}  // namespace DuduverudIzeriv
