/*
 * Holds the custom values of eight effects as plain records that list their own fields for JSON,
 * so one nested text carries them all. Raw slider values and the values derived from them are
 * stored side by side; the two OnUpdateQuality methods refresh the derived ones and have to run
 * after quality changes. The outer record gathers the effect records and adds saving, loading of
 * the raw text and a recalculation of both derived qualities.
 */
#pragma once
// The user's custom post-processing values, one record per effect, stored together as JSON in the
// settings store under kSettingsKey. Each record starts with `enabled` and `quality` (the raw value
// of its quality slider); fields no operation reads are read and written back unchanged.

#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/render/PostProcessing.h"

namespace DuduverudIzeriv {

// The part shared by the effect records. A derived record that adds fields overrides Fields and
// has to call this one as well, or enabled and quality drop out of the stored text.
struct PostProcessCustomSettings : engine::JsonRecord {
  bool enabled = false;
  std::int32_t quality = 0;
  void Fields(engine::JsonFields& f) override {
    f("enabled", enabled);
    f("quality", quality);
  }
};

// Here quality is the slider's number, while aoQuality and mode are what the controller receives.
// Quality 4 gives aoQuality 3, and the multi-scale mode where the device supports it.
struct AmbientOcclusionCustomSettings : PostProcessCustomSettings {
  static constexpr const char* kMultiScaleShader = "Hidden/PostProcessing/MultiScaleVO";
  float intensity = 0.4f;
  float radius = 1;
  // The initial quality of 0 lies outside 1..5, so Medium stays in force until a quality in that
  // range is chosen.
  engine::AmbientOcclusionQuality aoQuality = engine::AmbientOcclusionQuality::Medium;
  engine::AmbientOcclusionMode mode = engine::AmbientOcclusionMode::ScalableAmbientObscurance;
  bool ambientOnly = false;
  engine::Color color{0, 0, 0, 0};
  // Mode 1 above quality 3 (0 without the device's multi-scale shader); qualities 1..5 give
  // aoQuality quality - 1, others keep it.
  void OnUpdateQuality();
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("intensity", intensity);
    f("radius", radius);
    f("aoQuality", aoQuality);
    f("mode", mode);
    f("ambientOnly", ambientOnly);
    f("color", color);
  }
};

// The index chosen in the tab is stored as it is and turned into a tonemapper only by
// tonemapperMode(), so an unknown index such as 7 acts as none but is still saved as 7. The
// separate mode field plays no part in that choice.
struct ColorGradingCustomSettings : PostProcessCustomSettings {
  std::int32_t mode = 0;
  std::int32_t tonemappingModeIndex = 0;
  float temperature = 0, exposureIntensity = 0, contrast = 0, saturation = 0, gamma = 0;
  engine::Color colorGamma = engine::Color::White();
  engine::Color colorLift = engine::Color::White();
  bool tint = false;
  float eyeAutoExposure = 0;
  // 2 cinematic, 1 neutral, anything else none.
  int tonemapperMode() const { return tonemappingModeIndex == 2 ? 2 : tonemappingModeIndex == 1 ? 1 : 0; }
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("mode", mode);
    f("tonemappingModeIndex", tonemappingModeIndex);
    f("temperature", temperature);
    f("exposureIntensity", exposureIntensity);
    f("contrast", contrast);
    f("saturation", saturation);
    f("gamma", gamma);
    f("colorGamma", colorGamma);
    f("colorLift", colorLift);
    f("tint", tint);
    f("eyeAutoExposure", eyeAutoExposure);
  }
};

struct VignetteCustomSettings : PostProcessCustomSettings {
  float intensity = 0;
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("intensity", intensity);
  }
};

// A reference to a texture as the engine's JSON utility writes it.
struct TextureReference : engine::JsonRecord {
  // Written as a nested object with this one number, so dirtTexture in the bloom record becomes an
  // object and not a plain value.
  std::int32_t instanceID = 0;
  void Fields(engine::JsonFields& f) override { f("instanceID", instanceID); }
};

struct BloomCustomSettings : PostProcessCustomSettings {
  float intensity = 0;
  float threshould = 0.5f;
  engine::Color color = engine::Color::White();
  TextureReference dirtTexture;
  float dirtIntensity = 0;
  bool mobileOptimizedBloom = false;
  float rotation = 0;
  // The strings are the keys in the users' stored text. Keep their spelling, even where a field is
  // renamed, or values saved earlier are no longer matched.
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("intensity", intensity);
    f("threshould", threshould);
    f("color", color);
    f("dirtTexture", dirtTexture);
    f("dirtIntensity", dirtIntensity);
    f("mobileOptimizedBloom", mobileOptimizedBloom);
    f("rotation", rotation);
  }
};

struct DepthOfFieldCustomSettings : PostProcessCustomSettings {
  float focusDistance = 0, aperture = 0, focusLength = 0;
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("focusDistance", focusDistance);
    f("aperture", aperture);
    f("focusLength", focusLength);
  }
};

// Has no values of its own; the inherited Fields still stores enabled and quality.
struct MotionBlurCustomSettings : PostProcessCustomSettings {};

struct ReflectionCustomSettings : PostProcessCustomSettings {
  float distance = 0;
  // Stored as well as quality because it can't always be worked out again: with quality 4 it still
  // holds the preset chosen before.
  std::int32_t ssrQuality = 0;  // the stack's reflection preset 0..6
  float attention = 0, fadeDistance = 0;
  // 0..3 as they are, 5 → 4, 6 → 5, 7 → 6; 4 and values outside 0..7 keep ssrQuality.
  void OnUpdateQuality();
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("distance", distance);
    f("ssrQuality", ssrQuality);
    f("attention", attention);
    f("fadeDistance", fadeDistance);
  }
};

struct ChromaticAbberationCustomSettings : PostProcessCustomSettings {
  float intensity = 0;
  void Fields(engine::JsonFields& f) override {
    PostProcessCustomSettings::Fields(f);
    f("intensity", intensity);
  }
};

// The component loads into a temporary of this type and then assigns it, so the record has to stay
// copyable as a plain value. A fresh record has every effect disabled.
struct PostProcessV2CustomSettings : engine::JsonRecord {
  static constexpr const char* kSettingsKey = "PostProcessCustomSettings";

  AmbientOcclusionCustomSettings ambientOcclusionCustomSettings;
  ColorGradingCustomSettings colorGradingCustomSettings;
  VignetteCustomSettings vignetteCustomSettings;
  BloomCustomSettings bloomCustomSettings;
  DepthOfFieldCustomSettings depthOfFieldCustomSettings;
  MotionBlurCustomSettings motionBlurCustomSettings;
  ReflectionCustomSettings reflectionCustomSettings;
  ChromaticAbberationCustomSettings chromaticAbberationCustomSettings;

  std::string SaveToJson() const;
  void SaveToPlayerPrefs() const;
  // The stored text; empty when none.
  static std::string LoadFromPlayerPrefs();
  // The derived qualities of the reflection and ambient-occlusion parts.
  void Init();

  void Fields(engine::JsonFields& f) override {
    f("ambientOcclusionCustomSettings", ambientOcclusionCustomSettings);
    f("colorGradingCustomSettings", colorGradingCustomSettings);
    f("vignetteCustomSettings", vignetteCustomSettings);
    f("bloomCustomSettings", bloomCustomSettings);
    f("depthOfFieldCustomSettings", depthOfFieldCustomSettings);
    f("motionBlurCustomSettings", motionBlurCustomSettings);
    f("reflectionCustomSettings", reflectionCustomSettings);
    f("chromaticAbberationCustomSettings", chromaticAbberationCustomSettings);
  }
};

}  // namespace DuduverudIzeriv
