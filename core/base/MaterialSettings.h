#pragma once
// MaterialSettings: the scene-wide material values that the materials manager copies from its
// scene settings when it starts, read by material containers and texture presets.

#include <functional>

#include "engine/math/Color.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace DuduverudIzeriv {

struct MaterialSettings {
  static inline bool ApplyColorCorrection = false;
  static inline float ColorCorrectionSmoothness = 0.25f;
  static inline float ColorCorrectionMetallic = 0.05f;
  // The mobile group's transparent and standard shaders; null leaves the shader as it is.
  static inline std::function<engine::Shader*()> GetMobileTransparentShader;
  static inline std::function<engine::Shader*()> GetMobileStandardShader;
  // Sets a material's colour the way the materials manager's switches ask (corrected, or replaced
  // by a colour texture); unset, the colour is set as given.
  static inline std::function<void(engine::Material*, const engine::Color&)> SetColorWithCorrection;
  // Whether the light graphics version is in force (models then load no metallic-gloss maps);
  // the materials manager sets it, unset it is not.
  static inline std::function<bool()> IsLiteVersion;
  // Whether the phone shader set is in force (the graphics quality's diffuse shaders); models then
  // load no metallic-gloss maps either. Unset, it is not.
  static inline std::function<bool()> UseDiffuseShaders;
  // Sets the colour through SetColorWithCorrection when it is set, else as given.
  static void SetColor(engine::Material* material, const engine::Color& color);
};

}  // namespace DuduverudIzeriv
