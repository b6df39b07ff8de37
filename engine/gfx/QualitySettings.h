#pragma once
// QualitySettings: process-wide graphics quality the renderer reads — quality level,
// anti-aliasing samples, shadow distance and shadow kinds, whether realtime reflection probes
// may render. Reset restores the defaults.

namespace engine {

// Numbering kept as saved by the callers.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

class QualitySettings {
 public:
  static int GetQualityLevel() { return Values().qualityLevel; }
  static void SetQualityLevel(int level) { Values().qualityLevel = level; }
  // Multisample count: 0, 2, 4 or 8.
  static int GetAntiAliasing() { return Values().antiAliasing; }
  static void SetAntiAliasing(int samples) { Values().antiAliasing = samples; }
  static float GetShadowDistance() { return Values().shadowDistance; }
  static void SetShadowDistance(float distance) { Values().shadowDistance = distance; }
  static ShadowQuality GetShadows() { return Values().shadows; }
  static void SetShadows(ShadowQuality shadows) { Values().shadows = shadows; }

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
  };
  static State& Values() {
    static State state;
    return state;
  }
};

}  // namespace engine
