/*
 * Collapses the volumes that apply to a camera layer into one plain set of values. Resolve gathers
 * usable volumes from the current world, sorts them and copies overridden parameters through Take,
 * so a later volume overwrites an earlier one. Exposure, saturation and contrast are gathered in
 * locals and converted once after the loop, where effects left at zero strength are switched off
 * too. Resolve only reads the profiles; AddSettings is what edits them.
 */
#include "engine/render/PostProcessing.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

PostProcessProfile* PostProcessProfile::Create() { return Assets::Create<PostProcessProfile>(); }

// Matches on the exact dynamic type and replaces in place, so the entry keeps its position. The
// return after the move matters: falling through would append an empty pointer that the next
// typeid would dereference.
void PostProcessProfile::AddSettings(std::shared_ptr<PostProcessEffectSettings> effect) {
  if (!effect) return;
  const auto& kind = typeid(*effect);
  for (auto& s : settings)
    if (typeid(*s) == kind) {
      s = std::move(effect);
      return;
    }
  settings.push_back(std::move(effect));
}

Shader* PostProcessResources::ScreenSpaceReflections() {
  Shader* shader = Shader::Find(kScreenSpaceReflectionsShader);
  return shader && shader->IsSupported() ? shader : nullptr;
}

namespace {

// Leaves the target alone when the flag is unset, so a value from a lower priority, or the
// default, survives.
template <typename T>
void Take(T& to, const ParameterOverride<T>& from) {
  if (from.overrideState) to = from.value;
}

// Sample counts of the ambient-occlusion quality levels.
int AoSamples(AmbientOcclusionQuality q) {
  switch (q) {
    case AmbientOcclusionQuality::Lowest: return 4;
    case AmbientOcclusionQuality::Low: return 6;
    case AmbientOcclusionQuality::Medium: return 10;
    case AmbientOcclusionQuality::High: return 14;
    case AmbientOcclusionQuality::Ultra: return 20;
  }
  // Reached only by a value outside the enumerators, which gets the Medium count.
  return 10;
}

}  // namespace

ResolvedPostProcessing PostProcessing::Resolve(const PostProcessLayer& layer) {
  ResolvedPostProcessing r;
  World* world = World::CurrentOrNull();
  if (!world) return r;
  std::vector<PostProcessVolume*> volumes;
  for (PostProcessVolume* v : world->FindObjectsOfType<PostProcessVolume>()) {
    if (!v->IsEnabled() || !v->isGlobal || v->weight <= 0 || !v->GetProfile()) continue;
    // Layer 3 tests the bit of value 8; the default mask of -1 has every bit set.
    if (!(layer.volumeLayer & (1 << v->GetSceneObject().GetLayer()))) continue;
    volumes.push_back(v);
  }
  // Ascending order lets the highest priority write last; equal priorities keep the order in which
  // the world returned them.
  std::stable_sort(volumes.begin(), volumes.end(),
                   [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
  float exposureEv = 0, saturation = 0, contrast = 0;
  GradingMode grading = GradingMode::HighDefinitionRange;
  Handle<Texture> ldrLut, externalLut;
  float ldrContribution = 1;
  for (const PostProcessVolume* v : volumes) {
    const PostProcessProfile& p = *v->GetProfile();
    // A disabled entry is skipped whole, so it does not switch off an effect that a lower priority
    // turned on.
    if (const auto* ao = p.Get<AmbientOcclusion>(); ao && ao->enabled.value) {
      r.ambientOcclusion = true;
      Take(r.aoIntensity, ao->intensity);
      Take(r.aoRadius, ao->radius);
      Take(r.aoColor, ao->color);
      if (ao->quality.overrideState) r.aoSamples = AoSamples(ao->quality.value);
    }
    if (const auto* b = p.Get<Bloom>(); b && b->enabled.value) {
      r.bloom = true;
      Take(r.bloomIntensity, b->intensity);
      Take(r.bloomThreshold, b->threshold);
      Take(r.bloomKnee, b->softKnee);
      Take(r.bloomColor, b->color);
    }
    if (const auto* g = p.Get<ColorGrading>(); g && g->enabled.value) {
      Take(r.tonemapper, g->tonemapper);
      Take(exposureEv, g->postExposure);
      Take(saturation, g->saturation);
      Take(contrast, g->contrast);
      Take(r.colorFilter, g->colorFilter);
      Take(grading, g->gradingMode);
      Take(ldrLut, g->ldrLut);
      Take(ldrContribution, g->ldrLutContribution);
      Take(externalLut, g->externalLut);
    }
    if (const auto* d = p.Get<DepthOfField>(); d && d->enabled.value) {
      r.depthOfField = true;
      Take(r.focusDistance, d->focusDistance);
      Take(r.aperture, d->aperture);
      Take(r.focalLength, d->focalLength);
      Take(r.kernelSize, d->kernelSize);
    }
    if (const auto* ca = p.Get<ChromaticAberration>(); ca && ca->enabled.value)
      Take(r.chromaticAberration, ca->intensity);
    if (const auto* vg = p.Get<Vignette>(); vg && vg->enabled.value) {
      r.vignette = true;
      Take(r.vignetteColor, vg->color);
      Take(r.vignetteCenter, vg->center);
      Take(r.vignetteIntensity, vg->intensity);
      Take(r.vignetteSmoothness, vg->smoothness);
      Take(r.vignetteRounded, vg->rounded);
    }
  }
  r.ambientOcclusion = r.ambientOcclusion && r.aoIntensity > 0;
  r.bloom = r.bloom && r.bloomIntensity > 0;
  r.vignette = r.vignette && r.vignetteIntensity > 0;
  r.chromaticAberration = std::clamp(r.chromaticAberration, 0.0f, 1.0f);
  // A table mode without its texture leaves the table null and the ordinary grading in force.
  if (grading == GradingMode::LowDefinitionRange && ldrLut.Get()) {
    r.lut = ldrLut.Get();
    r.lutContribution = std::clamp(ldrContribution, 0.0f, 1.0f);
  } else if (grading == GradingMode::External && externalLut.Get()) {
    r.lut = externalLut.Get();
    r.lutContribution = 1;
    r.lutReplacesGrading = true;
  }
  if (r.lutContribution <= 0) r.lut = nullptr;
  r.depthOfField = r.depthOfField && r.aperture > 0 && r.focalLength > 0;
  // Each EV doubles the light: 0 gives 1, 2 gives 4, -1 gives 0.5.
  r.exposure = std::exp2(exposureEv);
  // Maps -100..100 to a factor of 0..2, so 50 becomes 1.5 and 0 changes nothing.
  r.saturation = 1 + std::clamp(saturation, -100.0f, 100.0f) / 100.0f;
  r.contrast = 1 + std::clamp(contrast, -100.0f, 100.0f) / 100.0f;
  return r;
}

}  // namespace engine
