#pragma once
// QualitySettings: process-wide graphics quality the renderer reads — quality level,
// anti-aliasing samples, shadow distance, shadow kinds and cascades, whether realtime reflection
// probes may render. Reset restores the defaults.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
// The colour space the renderer lights in.
enum class ColorSpace { Gamma = 0, Linear = 1 };

class QualitySettings {
 public:
  // The names of the quality levels, lowest first; levels are their indices.
  static const std::vector<std::string>& GetNames() {
    static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
  }
  static int GetQualityLevel() { return Values().qualityLevel; }
  static void SetQualityLevel(int level) { Values().qualityLevel = level; }
  // Multisample count: 0, 2, 4 or 8.
  static int GetAntiAliasing() { return Values().antiAliasing; }
  static void SetAntiAliasing(int samples) { Values().antiAliasing = samples; }
  static float GetShadowDistance() { return Values().shadowDistance; }
  static void SetShadowDistance(float distance) { Values().shadowDistance = distance; }
  // Gamma (the default): colours, textures and targets are taken as they stand, so lighting adds
  // gamma-encoded values. Linear: the mesh program lights linear values (sRGB textures sampled
  // through sRGB formats, material, light, ambient and fog colours decoded) and writes its result
  // sRGB-encoded, so targets, blending, post-processing and read-back see encoded colours as in
  // gamma. Skies and the UI draw the same in both.
  static ColorSpace GetActiveColorSpace() { return Values().colorSpace; }
  static void SetActiveColorSpace(ColorSpace space) { Values().colorSpace = space; }
  static ShadowQuality GetShadows() { return Values().shadows; }
  static void SetShadows(ShadowQuality shadows) { Values().shadows = shadows; }

  // Cascades of a directional light's shadow map: 1, 2 or 4 (others are taken as the nearest
  // of those below them). The splits are where each cascade ends, as fractions of the shadow
  // distance: the two-cascade split, and the first three ends of four cascades.
  static int GetShadowCascades() { return Values().shadowCascades; }
  static void SetShadowCascades(int cascades) { Values().shadowCascades = cascades; }
  static float GetShadowCascade2Split() { return Values().cascade2Split; }
  static void SetShadowCascade2Split(float split) { Values().cascade2Split = split; }
  static Vector3 GetShadowCascade4Split() { return Values().cascade4Split; }
  static void SetShadowCascade4Split(const Vector3& split) { Values().cascade4Split = split; }
  // The ends of `cascades` cascades (1, 2 or 4 of them, the last 1), increasing.
  static std::vector<float> CascadeSplits(int cascades) {
    if (cascades >= 4) {
      const Vector3 s = Values().cascade4Split;
      const float a = std::clamp(s.x, 0.001f, 1.0f), b = std::clamp(s.y, a, 1.0f), c = std::clamp(s.z, b, 1.0f);
      return {a, b, c, 1.0f};
    }
    if (cascades >= 2) return {std::clamp(Values().cascade2Split, 0.001f, 1.0f), 1.0f};
    return {1.0f};
  }

  // How many automatic lights a draw lights per pixel (0 … 8); the ones beyond it, and lights
  // forced per vertex, are lit at the vertices (diffuse only, no shadow or cookie).
  static int GetPixelLightCount() { return Values().pixelLightCount; }
  static void SetPixelLightCount(int count) { Values().pixelLightCount = std::max(0, count); }

  static bool GetRealtimeReflectionProbes() { return Values().realtimeReflectionProbes; }
  static void SetRealtimeReflectionProbes(bool allowed) { Values().realtimeReflectionProbes = allowed; }

  static void Reset() { Values() = State{}; }

 private:
  struct State {
    int qualityLevel = 3;
    int antiAliasing = 0;
    float shadowDistance = 40.0f;
    ShadowQuality shadows = ShadowQuality::All;
    bool realtimeReflectionProbes = true;
    int shadowCascades = 4;
    int pixelLightCount = 8;
    ColorSpace colorSpace = ColorSpace::Gamma;
    float cascade2Split = 1.0f / 3.0f;
    Vector3 cascade4Split{0.067f, 0.2f, 0.467f};
  };
  static State& Values() {
    static State state;
    return state;
  }
};

}  // namespace engine
