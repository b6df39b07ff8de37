/*
 * Chooses which post-processing profile the volume shows and prepares cameras for screenshots.
 * PostProcessProfilesManagerV2 does the work; PostProcessProfilesManager is the singleton that
 * other code reaches through Provider, and it forwards to the V2 component found among its
 * children. A regular profile is first poured into the working profile and then put on the volume,
 * while the custom one goes onto the volume directly. Two indices record this:
 * `_currentSelectedProfile` keeps the regular choice, and `_currentCustomProfile` is -1 unless the
 * custom profile is in use.
 */
#include "materials/postprocessing/PostProcessProfilesManager.h"

#include <exception>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualitySettings.h"

namespace DuduverudIzeriv {

namespace {

// Asks the quality settings to refresh their level after a profile change, since the volume then
// shows other effect settings than before; without an instance it does nothing.
void UpdatePostEffectCurrentLevel() {
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->UpdatePostEffectCurrentLevel();
}

}  // namespace

/* PostProcessProfilesManagerV2 */

void PostProcessProfilesManagerV2::OnCreate() {
  // A volume assigned beforehand is kept; the world is searched just when there is none.
  if (!postProcessVolume.Exists())
    if (engine::World* world = engine::World::CurrentOrNull())
      postProcessVolume = world->FindObjectOfType<engine::PostProcessVolume>();
  SetWorkingPostProfile();
}

void PostProcessProfilesManagerV2::SetWorkingPostProfile() {
  // An empty list has no first profile: nothing is chosen and the volume keeps what it has.
  if (profiles.empty()) return;
  _currentSelectedProfile = 0;
  // The order matters: the working profile is filled, then put on the volume, and the level is
  // refreshed last so that it meets the new effects.
  ApplyCurrentProfile();
  ApplyCurrentProfileToCamera();
  UpdatePostEffectCurrentLevel();
}

void PostProcessProfilesManagerV2::SelectProfile(int index) {
  // With three profiles 0 to 2 are accepted; -1 or 3 is ignored without a log entry, unlike an
  // unknown name.
  if (index < 0 || index >= static_cast<int>(profiles.size())) return;
  SelectFrom(index);
}

// The first match wins when two profiles share a name.
void PostProcessProfilesManagerV2::SelectProfile(const std::string& name) {
  for (std::size_t i = 0; i < profiles.size(); ++i)
    if (profiles[i].name == name) {
      SelectFrom(static_cast<int>(i));
      return;
    }
  engine::Log::Error("[PostProcessProfilesManagerV2]No profile " + name);
}

void PostProcessProfilesManagerV2::SelectFrom(int index) {
  // The custom profile leaves `_currentSelectedProfile` alone, so the last regular choice is
  // remembered. This branch also returns before the level refresh; listeners of
  // onSelectCustomProfile are told instead.
  if (profiles[static_cast<std::size_t>(index)].id == CustomPostProcessingProfile::kCustomId) {
    ApplyCustomProfile();
    return;
  }
  _currentSelectedProfile = index;
  ApplyCurrentProfile();
  ApplyCurrentProfileToCamera();
  UpdatePostEffectCurrentLevel();
}

// The names keep the order of `profiles`, so a position in this list is a valid index for
// SelectProfile.
std::vector<std::string> PostProcessProfilesManagerV2::GetAvailablePrifilesNames() const {
  std::vector<std::string> names;
  for (const CustomPostProcessingProfile& p : profiles) names.push_back(p.name);
  return names;
}

// Searches by id, so the first entry with the custom id is used, and without one nothing changes.
// With regular profile 1 selected and the custom one at position 3, `_currentCustomProfile`
// becomes 3 while `_currentSelectedProfile` stays 1.
void PostProcessProfilesManagerV2::ApplyCustomProfile() {
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    if (profiles[i].id != CustomPostProcessingProfile::kCustomId) continue;
    _currentCustomProfile = static_cast<int>(i);
    if (engine::PostProcessVolume* volume = postProcessVolume.Get()) volume->SetProfile(profiles[i].profileV2.Get());
    OnSelectCustomProfile();
    return;
  }
}

void PostProcessProfilesManagerV2::OnSelectCustomProfile() {
  // The event is held back until a regular profile has been selected.
  if (_currentSelectedProfile >= 0) onSelectCustomProfile.Invoke();
}

void PostProcessProfilesManagerV2::ApplyCurrentProfile() {
  engine::PostProcessProfile* working = _workingProfile.Get();
  if (!working) return;
  // Clearing comes first, or effects of the previous profile that the new one lacks would stay. It
  // also means that an index out of range, or an entry without a profile, leaves the working
  // profile empty.
  working->settings.clear();
  if (_currentSelectedProfile < 0 || _currentSelectedProfile >= static_cast<int>(profiles.size())) return;
  if (const engine::PostProcessProfile* chosen = profiles[static_cast<std::size_t>(_currentSelectedProfile)].profileV2.Get())
    for (const auto& effect : chosen->settings) working->AddSettings(effect);
}

// Puts the working profile on the volume as it stands, so ApplyCurrentProfile must have filled it.
// The -1 marks the custom profile as no longer in use, and GetCurrentPostProcessingProfile falls
// back to the regular index.
void PostProcessProfilesManagerV2::ApplyCurrentProfileToCamera() {
  if (engine::PostProcessVolume* volume = postProcessVolume.Get()) volume->SetProfile(_workingProfile.Get());
  _currentCustomProfile = -1;
}

// The custom profile takes precedence while it is in use: with indices 3 and 1 the result is entry
// 3, and after the custom index returns to -1 it is entry 1. The pointer leads into `profiles`, so
// don't keep it across a change of that list.
const CustomPostProcessingProfile* PostProcessProfilesManagerV2::GetCurrentPostProcessingProfile() const {
  const int index = _currentCustomProfile >= 0 ? _currentCustomProfile : _currentSelectedProfile;
  if (index < 0 || index >= static_cast<int>(profiles.size())) return nullptr;
  return &profiles[static_cast<std::size_t>(index)];
}

void PostProcessProfilesManagerV2::ApplyHightQualityProfileToCamera(engine::Camera*) {
  if (engine::PostProcessProfile* high = _hightQualityProfile.Get())
    if (engine::AmbientOcclusion* ao = high->Get<engine::AmbientOcclusion>()) {
      ao->mode.value = engine::AmbientOcclusionMode::ScalableAmbientObscurance;
      ao->quality.value = engine::AmbientOcclusionQuality::Ultra;
    }
  if (engine::PostProcessVolume* volume = postProcessVolume.Get()) volume->SetProfile(_mobileHightQualityprofile.Get());
  CopyColorSetting(_workingProfile.Get(), _hightQualityProfile.Get());
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->SetHightQualityForScreenshot();
}

// Copies an effect's look only where both profiles have that effect; none is added to the target.
// Whole parameters are assigned, so the override state travels with the value.
void PostProcessProfilesManagerV2::CopyColorSetting(const engine::PostProcessProfile* from, engine::PostProcessProfile* to) {
  if (!from || !to) return;
  if (const auto* a = from->Get<engine::Bloom>())
    if (auto* b = to->Get<engine::Bloom>()) {
      b->enabled = a->enabled;
      b->color = a->color;
      b->intensity = a->intensity;
    }
  if (const auto* a = from->Get<engine::ColorGrading>())
    if (auto* b = to->Get<engine::ColorGrading>()) {
      b->enabled = a->enabled;
      b->gradingMode = a->gradingMode;
      b->tonemapper = a->tonemapper;
      b->temperature = a->temperature;
      b->tint = a->tint;
      b->colorFilter = a->colorFilter;
      b->hueShift = a->hueShift;
      b->saturation = a->saturation;
      b->brightness = a->brightness;
      b->postExposure = a->postExposure;
      b->contrast = a->contrast;
      b->lift = a->lift;
      b->gamma = a->gamma;
      b->gain = a->gain;
    }
  if (const auto* a = from->Get<engine::Vignette>())
    if (auto* b = to->Get<engine::Vignette>()) {
      // The enabled flag is not among the copied fields, so the target's vignette stays on or off
      // as it was; the same goes for chromatic aberration below.
      b->center = a->center;
      b->color = a->color;
      b->intensity = a->intensity;
      b->mode = a->mode;
      b->opacity = a->opacity;
      b->rounded = a->rounded;
      b->roundness = a->roundness;
      b->smoothness = a->smoothness;
    }
  if (const auto* a = from->Get<engine::ChromaticAberration>())
    if (auto* b = to->Get<engine::ChromaticAberration>()) b->intensity = a->intensity;
}

// Switches reflections, ambient occlusion and also colour grading off together, and later gives
// each its former state. A repeated call with the same value must return early: a second "off"
// would save the flags already set to false, and the next "on" would then restore nothing.
void PostProcessProfilesManagerV2::SetEnableOcclusionAndSSR(bool enable) {
  if (enable == _saoAndAoEnabled) return;
  _saoAndAoEnabled = enable;
  engine::PostProcessProfile* working = _workingProfile.Get();
  auto* ssr = working ? working->Get<engine::ScreenSpaceReflections>() : nullptr;
  auto* ao = working ? working->Get<engine::AmbientOcclusion>() : nullptr;
  auto* grading = working ? working->Get<engine::ColorGrading>() : nullptr;
  if (!enable) {
    // `_saoWasEnabled` holds the flag of the screen-space reflections. The states are saved before
    // any of them is cleared; an effect that is absent leaves its saved flag alone.
    if (ssr) _saoWasEnabled = ssr->enabled.value;
    if (ao) _aoWasEnabled = ao->enabled.value;
    if (grading) _colorGradingWasEnabled = grading->enabled.value;
    if (ssr) ssr->enabled.value = false;
    if (ao) ao->enabled.value = false;
    if (grading) grading->enabled.value = false;
    engine::QualitySettings::SetAntiAliasing(0);
    return;
  }
  // The saved state is written back rather than true, so an effect that was off before stays off.
  if (ssr) ssr->enabled.value = _saoWasEnabled;
  if (ao) ao->enabled.value = _aoWasEnabled;
  if (grading) grading->enabled.value = _colorGradingWasEnabled;
}

void PostProcessProfilesManagerV2::ApplyProfileForScreenShot(bool useHightQualityProfile) {
  if (useHightQualityProfile) {
    ApplyHightQualityProfileToCamera(engine::Camera::GetMain());
    return;
  }
  engine::Camera* main = engine::Camera::GetMain();
  if (!main) return;
  // The layer is optional: without it the camera still gets multisampling allowed below.
  if (auto* layer = main->GetSceneObject().GetComponent<engine::PostProcessLayer>()) {
    layer->antialiasingMode = engine::AntialiasingMode::FastApproximateAntialiasing;
    layer->fastApproximateAntialiasing.fastMode = false;
  }
  main->SetAllowMSAA(true);
}

// Carries the look of one camera over to another, such as a screenshot camera. It needs an enabled
// layer on the source; otherwise the target stays untouched and gets no layer.
void PostProcessProfilesManagerV2::CopySettingsFromCameraToCamera(engine::Camera* fromCamera, engine::Camera* toCamera,
                                                                  bool useHightQualityProfile) {
  if (!fromCamera || !toCamera) return;
  const auto* source = fromCamera->GetSceneObject().GetComponent<engine::PostProcessLayer>();
  if (!source || !source->IsEnabled()) return;
  auto* layer = toCamera->GetSceneObject().GetComponent<engine::PostProcessLayer>();
  if (!layer) layer = toCamera->GetSceneObject().AddComponent<engine::PostProcessLayer>();
  layer->fog.enabled = false;
  if (useHightQualityProfile) {
    // A failure in the high-quality profile is logged and goes no further, so the target layer
    // still receives its anti-aliasing mode and volume mask.
    try {
      ApplyHightQualityProfileToCamera(toCamera);
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "high-quality screenshot profile");
    }
    layer->antialiasingMode = engine::AntialiasingMode::TemporalAntialiasing;
    toCamera->SetAllowMSAA(false);
  } else {
    // The settings of both layer techniques are copied along with the mode, so whichever the mode
    // selects works as on the source.
    toCamera->SetAllowMSAA(fromCamera->GetAllowMSAA());
    layer->antialiasingMode = source->antialiasingMode;
    layer->fastApproximateAntialiasing = source->fastApproximateAntialiasing;
    layer->subpixelMorphologicalAntialiasing = source->subpixelMorphologicalAntialiasing;
  }
  // This mask decides which volumes act on the camera, so after the copy both cameras follow the
  // same ones.
  layer->volumeLayer = source->volumeLayer;
}

// Turns motion blur off for the shot and remembers its state for OnAfterScreenshot. The two calls
// must alternate: a second call here would save false, and the blur would stay off afterwards.
void PostProcessProfilesManagerV2::OnBeforeScreenshot() {
  const engine::PostProcessVolume* volume = postProcessVolume.Get();
  engine::PostProcessProfile* profile = volume ? volume->GetProfile() : nullptr;
  if (auto* blur = profile ? profile->Get<engine::MotionBlur>() : nullptr) {
    _blurWasEnabled = blur->enabled.value;
    blur->enabled.value = false;
  }
}

void PostProcessProfilesManagerV2::OnAfterScreenshot() {
  const engine::PostProcessVolume* volume = postProcessVolume.Get();
  engine::PostProcessProfile* profile = volume ? volume->GetProfile() : nullptr;
  // The state goes to the profile on the volume at this moment, so the volume should keep the same
  // profile between the two calls.
  if (auto* blur = profile ? profile->Get<engine::MotionBlur>() : nullptr) blur->enabled.value = _blurWasEnabled;
}

/* PostProcessProfilesManager */

void PostProcessProfilesManager::OnCreate() {
  // The base step runs first, because the provider below hands out whatever Instance() returns.
  Singleton<PostProcessProfilesManager>::OnCreate();
  // `manager_` must be set before SetWorkingPostProfile, which is forwarded through it; the
  // argument true lets an inactive child be found as well.
  manager_ = GetSceneObject().GetComponentInChildren<PostProcessProfilesManagerV2>(true);
  // The lambda asks for the instance at each request instead of storing a pointer to this object.
  Provider<IPostProcessProfiles>::Set([]() -> IPostProcessProfiles* { return PostProcessProfilesManager::Instance(); });
  SetWorkingPostProfile();
}

void PostProcessProfilesManager::OnDestroy() {
  // The check keeps a second copy of the component from removing the provider of the live instance
  // when it is destroyed.
  if (Instance() == this) Provider<IPostProcessProfiles>::Set(nullptr);
}

IPostProcessProfilesManager* PostProcessProfilesManager::ProfileManager() const {
  // A dynamic_cast of null gives null, so one test in each forwarding method covers a missing
  // manager.
  return dynamic_cast<IPostProcessProfilesManager*>(manager_.Get());
}

void PostProcessProfilesManager::SelectProfile(int index) {
  IPostProcessProfilesManager* m = ProfileManager();
  if (!m) return;
  // The range is tested here too, because the index is recorded before V2 sees it: with three
  // names, 3 leaves `CurrentPostProcessProfileIndex` unchanged.
  const int count = static_cast<int>(m->GetAvailablePrifilesNames().size());
  if (index < 0 || index >= count) return;
  CurrentPostProcessProfileIndex = index;
  m->SelectProfile(index);
}

void PostProcessProfilesManager::SelectProfile(const std::string& name) {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->SelectProfile(name);
}
std::vector<std::string> PostProcessProfilesManager::GetAvailablePrifilesNames() const {
  IPostProcessProfilesManager* m = ProfileManager();
  return m ? m->GetAvailablePrifilesNames() : std::vector<std::string>{};
}
// Refills the working profile without handing it to the volume; ApplyCurrentProfileToCamera does
// that.
void PostProcessProfilesManager::ApplyCurrentProfile() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyCurrentProfile();
}
void PostProcessProfilesManager::ApplyWorkingProfile() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyWorkingProfile();
}
void PostProcessProfilesManager::ApplyHightQualityProfileToCamera(engine::Camera* camera) {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyHightQualityProfileToCamera(camera);
}
void PostProcessProfilesManager::SetEnableOcclusionAndSSR(bool enable) {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->SetEnableOcclusionAndSSR(enable);
}
void PostProcessProfilesManager::SetWorkingPostProfile() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->SetWorkingPostProfile();
}
// Also ends the use of the custom profile, since V2 resets its custom index in this call.
void PostProcessProfilesManager::ApplyCurrentProfileToCamera() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyCurrentProfileToCamera();
}
void PostProcessProfilesManager::ApplyProfileForScreenShot(bool useHightQualityProfile) {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyProfileForScreenShot(useHightQualityProfile);
}
void PostProcessProfilesManager::CopySettingsFromCameraToCamera(engine::Camera* fromCamera, engine::Camera* toCamera,
                                                                bool useHightQualityProfile) {
  if (IPostProcessProfilesManager* m = ProfileManager())
    m->CopySettingsFromCameraToCamera(fromCamera, toCamera, useHightQualityProfile);
}
// Null has two causes: there is no manager, or no valid profile is selected.
const CustomPostProcessingProfile* PostProcessProfilesManager::GetCurrentPostProcessingProfile() const {
  IPostProcessProfilesManager* m = ProfileManager();
  return m ? m->GetCurrentPostProcessingProfile() : nullptr;
}
void PostProcessProfilesManager::ApplyCustomProfile() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->ApplyCustomProfile();
}
void PostProcessProfilesManager::OnBeforeScreenshot() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->OnBeforeScreenshot();
}
void PostProcessProfilesManager::OnAfterScreenshot() {
  if (IPostProcessProfilesManager* m = ProfileManager()) m->OnAfterScreenshot();
}

std::string PostProcessProfilesManager::GetCurrentSelectedPostProcessProfileName() const {
  const CustomPostProcessingProfile* p = GetCurrentPostProcessingProfile();
  // Returns a copy of the name, so it stays valid after the profile list changes; an empty string
  // stands for no current profile.
  return p ? p->name : std::string();
}

}  // namespace DuduverudIzeriv
