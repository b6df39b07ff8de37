/*
 * Derives the values the effects take from the raw quality numbers of ambient occlusion and
 * reflection, and moves the whole settings record to and from the settings store as one JSON text.
 * Loading returns only the text, so the caller parses it and handles an empty or unreadable one.
 */
#include "materials/postprocessing/PostProcessV2CustomSettings.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"

#include "engine/render/Shader.h"

namespace DuduverudIzeriv {

namespace {

// The stack draws both occlusion modes with one pass; the multi-scale mode is chosen only on a
// device that has a shader registered for it.
bool HasMultiScaleOcclusion() {
  const engine::Shader* shader = engine::Shader::Find(AmbientOcclusionCustomSettings::kMultiScaleShader);
  return shader && shader->IsSupported();
}

}  // namespace

void AmbientOcclusionCustomSettings::OnUpdateQuality() {
  mode = quality > 3 ? engine::AmbientOcclusionMode::MultiScaleVolumetricObscurance
                     : engine::AmbientOcclusionMode::ScalableAmbientObscurance;
  // This test comes after the choice by quality so that it overrides it: quality 5 without the
  // shader gives the scalable mode, yet aoQuality still becomes 4.
  if (!HasMultiScaleOcclusion()) mode = engine::AmbientOcclusionMode::ScalableAmbientObscurance;
  if (quality >= 1 && quality <= 5) aoQuality = static_cast<engine::AmbientOcclusionQuality>(quality - 1);
}

void ReflectionCustomSettings::OnUpdateQuality() {
  // Indexed by quality. The -1 marks quality 4, which has no preset and leaves ssrQuality alone;
  // the range test has to come before the lookup.
  static constexpr int kPreset[] = {0, 1, 2, 3, -1, 4, 5, 6};
  if (quality < 0 || quality > 7 || kPreset[quality] < 0) return;
  ssrQuality = kPreset[quality];
}

std::string PostProcessV2CustomSettings::SaveToJson() const { return engine::JsonUtility::ToJson(*this); }

void PostProcessV2CustomSettings::SaveToPlayerPrefs() const { engine::Settings::SetString(kSettingsKey, SaveToJson()); }

std::string PostProcessV2CustomSettings::LoadFromPlayerPrefs() { return engine::Settings::GetString(kSettingsKey, ""); }

void PostProcessV2CustomSettings::Init() {
  reflectionCustomSettings.OnUpdateQuality();
  ambientOcclusionCustomSettings.OnUpdateQuality();
}

}  // namespace DuduverudIzeriv
