#pragma once
// RenderSettings: scene-wide lighting the renderer reads — ambient mode, colours and intensity,
// the sky box material, fog and the default reflection source. Values are process-wide; Reset
// restores the defaults.

#include "engine/math/Color.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
// Where reflections come from by default: the sky box, or the custom reflection cube map.
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };

class RenderSettings {
 public:
  static AmbientMode GetAmbientMode() { return Values().ambientMode; }
  static void SetAmbientMode(AmbientMode mode) { Values().ambientMode = mode; }
  // The flat ambient colour; the sky colour of the three-colour mode.
  static Color GetAmbientLight() { return Values().ambientSky; }
  static void SetAmbientLight(const Color& c) { Values().ambientSky = c; }
  static Color GetAmbientSkyColor() { return Values().ambientSky; }
  static void SetAmbientSkyColor(const Color& c) { Values().ambientSky = c; }
  static Color GetAmbientEquatorColor() { return Values().ambientEquator; }
  static void SetAmbientEquatorColor(const Color& c) { Values().ambientEquator = c; }
  static Color GetAmbientGroundColor() { return Values().ambientGround; }
  static void SetAmbientGroundColor(const Color& c) { Values().ambientGround = c; }
  static float GetAmbientIntensity() { return Values().ambientIntensity; }
  static void SetAmbientIntensity(float v) { Values().ambientIntensity = v; }

  // Drawn by cameras that clear to the sky box; without one they clear to their background.
  static Material* GetSkybox() { return Values().skybox.Get(); }
  static void SetSkybox(Material* material) { Values().skybox = material; }

  static bool GetFog() { return Values().fog; }
  static void SetFog(bool on) { Values().fog = on; }
  static Color GetFogColor() { return Values().fogColor; }
  static void SetFogColor(const Color& c) { Values().fogColor = c; }
  static float GetFogDensity() { return Values().fogDensity; }
  static void SetFogDensity(float d) { Values().fogDensity = d; }
  static FogMode GetFogMode() { return Values().fogMode; }
  static void SetFogMode(FogMode mode) { Values().fogMode = mode; }
  static float GetFogStartDistance() { return Values().fogStart; }
  static void SetFogStartDistance(float d) { Values().fogStart = d; }
  static float GetFogEndDistance() { return Values().fogEnd; }
  static void SetFogEndDistance(float d) { Values().fogEnd = d; }

  // The reflection source of glossy materials when no probe covers them.
  static DefaultReflectionMode GetDefaultReflectionMode() { return Values().reflectionMode; }
  static void SetDefaultReflectionMode(DefaultReflectionMode mode) { Values().reflectionMode = mode; }
  static Cubemap* GetCustomReflection() { return Values().customReflection.Get(); }
  static void SetCustomReflection(Cubemap* cube) { Values().customReflection = cube; }

  static void Reset() { Values() = State{}; }

 private:
  struct State {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    Handle<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    DefaultReflectionMode reflectionMode = DefaultReflectionMode::Skybox;
    Handle<Cubemap> customReflection;
  };
  static State& Values() {
    static State state;
    return state;
  }
};

}  // namespace engine
