/*
 * Keeps the custom effect values in step between the settings tab, the effect controllers and the
 * settings store. At start the stored JSON is read, then Init subscribes to the tab and the
 * profiles component and fills the tab's widgets. A change in the tab runs the OnUpdate method of
 * that effect, which copies the widgets into the shared record, puts the custom profile on the
 * volume, hands the values to the effect's controller and saves the whole record. Selecting the
 * custom profile sends all eight effects to their controllers without saving.
 */
#include "materials/postprocessing/PostProcessV2CustomSettingsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "materials/lighting/LightSettings.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/FieldOfViewController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/MotionBlurController.h"
#include "materials/postprocessing/PostProcessCustomSettingsView.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"
#include "materials/postprocessing/VignetteController.h"

namespace DuduverudIzeriv {

namespace {

// Falls back to the value already held, so a tab without this widget leaves the setting as it was
// instead of resetting it to 0.
float Value(const engine::Handle<engine::ui::Slider>& slider, float otherwise) {
  return slider.Exists() ? slider->GetValue() : otherwise;
}
bool On(const engine::Handle<engine::ui::Toggle>& toggle, bool otherwise) {
  return toggle.Exists() ? toggle->GetIsOn() : otherwise;
}
int Whole(float value) { return std::isfinite(value) ? static_cast<int>(std::trunc(std::clamp(value, -1.0e6f, 1.0e6f))) : 0; }

}  // namespace

// Loading has to come before Init, which copies the values into the tab; values loaded later would
// not show there. Init runs whether or not a stored text was found or could be read.
void PostProcessV2CustomSettingsManager::OnStart() {
  const std::string stored = PostProcessV2CustomSettings::LoadFromPlayerPrefs();
  if (!stored.empty()) {
    // Read into a copy: a text that cannot be read keeps the initial values, logged.
    PostProcessV2CustomSettings read;
    try {
      engine::JsonUtility::FromJsonOverwrite(stored, read);
      postProcessV2CustomSettings = read;
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "PostProcessCustomSettings");
    }
  }
  Init();
}

// Connects the component and shows the current values in the tab. It sends nothing to the
// controllers; they get their values on a tab change or when the custom profile is selected.
void PostProcessV2CustomSettingsManager::Init() {
  const engine::Handle<PostProcessV2CustomSettingsManager> self(this);
  // Wraps a method as a callback that holds a handle instead of a bare pointer, so an event
  // arriving after the component is gone does nothing.
  auto call = [self](void (PostProcessV2CustomSettingsManager::*op)()) {
    return [self, op] {
      if (self.Exists()) (self.Get()->*op)();
    };
  };
  // All earlier subscriptions are dropped first, so running Init again does not leave an old one
  // behind when the view or the profiles component is absent this time.
  for (engine::Subscription& s : subscriptions_) s.Reset();
  std::size_t next = 0;
  // Fills the slots in order without a bounds check. At most nine are used, one for the profiles
  // component and eight for the view, so a further event needs room in subscriptions_.
  auto keep = [&](engine::Subscription subscription) { subscriptions_[next++] = std::move(subscription); };
  // The member handle has the same name as its type and hides it inside this class, which is why
  // the type is written with its namespace.
  if (DuduverudIzeriv::PostProcessProfilesManagerV2* profiles = PostProcessProfilesManagerV2.Get())
    keep(profiles->onSelectCustomProfile.Subscribe(call(&PostProcessV2CustomSettingsManager::UpdateCustomProfile)));
  PostProcessCustomSettingsView* view = postProcessCustomSettingsView.Get();
  // Without a tab the subscription to the profiles component remains, so selecting the custom
  // profile still applies the loaded values.
  if (!view) return;
  keep(view->onUpdateAO.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateAmbientOcclusion)));
  keep(view->onUpdateColorCorrection.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateColorCorrection)));
  keep(view->onUpdateBloom.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateBloom)));
  keep(view->onUpdateReflection.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateReflection)));
  keep(
      view->onUpdateChromaticAbberation.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateChromaticAbberation)));
  keep(view->onUpdateVignete.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateVignette)));
  keep(view->onUpdateMotionBlur.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateMotionBlur)));
  keep(view->onUpdateDepthOfField.Subscribe(call(&PostProcessV2CustomSettingsManager::OnUpdateDepthOfField)));
  const PostProcessV2CustomSettings& s = postProcessV2CustomSettings;
  const auto& ao = s.ambientOcclusionCustomSettings;
  // The tab gets the raw quality, not aoQuality, because the slider has to return to the position
  // the user left it in.
  view->InitAO(ao.enabled, ao.intensity, ao.radius, ao.quality);
  const auto& co = s.colorGradingCustomSettings;
  // The order of these names has to match tonemapperMode(): the position in the list is stored as
  // tonemappingModeIndex, where 1 is neutral and 2 is cinematic.
  view->InitColorCorrection(co.enabled, {"По умолчанию", "Нейтральный", "Кинематографичный"}, co.tonemappingModeIndex,
                            co.temperature, co.exposureIntensity, co.contrast, co.saturation, co.gamma, co.colorGamma,
                            co.colorLift);
  view->InitBloom(s.bloomCustomSettings.enabled, s.bloomCustomSettings.intensity);
  // Again the raw slider value: a stored quality of 6 goes back to the slider as 6, although the
  // controller works with preset 5.
  view->InitReflection(s.reflectionCustomSettings.enabled, s.reflectionCustomSettings.quality,
                       s.reflectionCustomSettings.distance);
  view->InitChromaticAbberation(s.chromaticAbberationCustomSettings.enabled, s.chromaticAbberationCustomSettings.intensity);
  view->InitVignette(s.vignetteCustomSettings.enabled, s.vignetteCustomSettings.intensity);
  view->InitMotionBlur(s.motionBlurCustomSettings.enabled);
  const auto& dp = s.depthOfFieldCustomSettings;
  view->InitDepthOfField(dp.enabled, dp.focusDistance, dp.aperture, dp.focusLength);
}

void PostProcessV2CustomSettingsManager::OnDestroy() {
  for (engine::Subscription& s : subscriptions_) s.Reset();
}

// Puts the custom profile on the volume; without a profiles component the OnUpdate methods still
// go on to write and save their values.
void PostProcessV2CustomSettingsManager::ApplyCustomProfile() {
  if (DuduverudIzeriv::PostProcessProfilesManagerV2* profiles = PostProcessProfilesManagerV2.Get()) profiles->ApplyCustomProfile();
}

/* WRITING ONE EFFECT */

void PostProcessV2CustomSettingsManager::ApplyAO() {
  // Passes the derived aoQuality and mode as numbers, so OnUpdateQuality has to run before this
  // whenever quality has changed.
  const auto& ao = postProcessV2CustomSettings.ambientOcclusionCustomSettings;
  if (AmbientOcclusionController* c = aoCon.Get())
    c->SetParams(ao.enabled, ao.intensity, ao.radius, static_cast<int>(ao.aoQuality), static_cast<int>(ao.mode));
}
void PostProcessV2CustomSettingsManager::ApplyColorCorrection() {
  // The tonemapper is worked out here on each call, so there is no derived field to refresh after
  // the index changes.
  const auto& co = postProcessV2CustomSettings.colorGradingCustomSettings;
  if (ColorCorrectionController* c = colorCorCon.Get())
    c->SetParams(co.enabled, co.tonemapperMode(), co.colorLift, co.colorGamma, co.gamma, co.saturation, co.contrast,
                 co.exposureIntensity, co.temperature);
}
void PostProcessV2CustomSettingsManager::ApplyBloom() {
  const auto& bl = postProcessV2CustomSettings.bloomCustomSettings;
  if (BloomController* c = bloomController.Get()) c->SetParams(bl.enabled, bl.intensity);
}
void PostProcessV2CustomSettingsManager::ApplyReflection() {
  // Sends the preset and not the slider value: for quality 7 the controller gets 6.
  const auto& rf = postProcessV2CustomSettings.reflectionCustomSettings;
  if (ScreenSpaceReflectionController* c = screenSpaceReflectionController.Get())
    c->SetParams(rf.enabled, rf.distance, rf.ssrQuality);
}
void PostProcessV2CustomSettingsManager::ApplyChromaticAbberation() {
  const auto& ca = postProcessV2CustomSettings.chromaticAbberationCustomSettings;
  if (LensAbberationController* c = lensAbberationController.Get()) c->SetParams(ca.enabled, ca.intensity);
}
void PostProcessV2CustomSettingsManager::ApplyVignette() {
  const auto& vi = postProcessV2CustomSettings.vignetteCustomSettings;
  if (VignetteController* c = vignetteController.Get()) c->SetParams(vi.enabled, vi.intensity);
}
void PostProcessV2CustomSettingsManager::ApplyMotionBlur() {
  if (MotionBlurController* c = motionBlurController.Get()) c->SetParams(postProcessV2CustomSettings.motionBlurCustomSettings.enabled);
}
void PostProcessV2CustomSettingsManager::ApplyDepthOfField() {
  const auto& dp = postProcessV2CustomSettings.depthOfFieldCustomSettings;
  if (FieldOfViewController* c = fieldOfViewController.Get())
    c->SetParams(dp.enabled, dp.focusDistance, dp.aperture, dp.focusLength);
}

/* THE TAB'S CHANGES */

void PostProcessV2CustomSettingsManager::OnUpdateAmbientOcclusion() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& ao = postProcessV2CustomSettings.ambientOcclusionCustomSettings;
  ao.enabled = On(v->aoEnabled, ao.enabled);
  ao.intensity = Value(v->aoIntensity, ao.intensity);
  ao.radius = Value(v->aoRadius, ao.radius);
  // The slider gives a float and quality is a whole number, so 4.0 is stored as 4 and then yields
  // aoQuality 3.
  ao.quality = v->aoQuality.Exists() ? Whole(v->aoQuality->GetValue()) : ao.quality;
  ao.OnUpdateQuality();
  // The custom profile goes on the volume before the controller is called, so a change made while
  // another profile is in use also switches the volume to the custom one.
  ApplyCustomProfile();
  ApplyAO();
  // Writes the record of all effects, not just this one, since they share a single stored text.
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateColorCorrection() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& co = postProcessV2CustomSettings.colorGradingCustomSettings;
  co.enabled = On(v->coEnabled, co.enabled);
  // Colours have no helper like Value, so each picker is checked here; without one the stored
  // colour stays.
  if (v->coColorLift.Exists()) co.colorLift = v->coColorLift->GetColor();
  if (v->coColorGamma.Exists()) co.colorGamma = v->coColorGamma->GetColor();
  co.gamma = Value(v->coGamma, co.gamma);
  co.saturation = Value(v->coSaturation, co.saturation);
  co.contrast = Value(v->coContrast, co.contrast);
  co.exposureIntensity = Value(v->coExposureIntensity, co.exposureIntensity);
  co.temperature = Value(v->coTemperature, co.temperature);
  // Stores the position in the list unchanged; the mapping to a tonemapper waits until
  // ApplyColorCorrection.
  if (v->coType.Exists()) co.tonemappingModeIndex = v->coType->GetValue();
  ApplyCustomProfile();
  ApplyColorCorrection();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateBloom() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  // Only these two bloom values come from the tab. The threshold, colour, dirt and rotation fields
  // keep what was loaded and are saved again with the record.
  auto& bl = postProcessV2CustomSettings.bloomCustomSettings;
  bl.enabled = On(v->blEnabled, bl.enabled);
  bl.intensity = Value(v->blIntensity, bl.intensity);
  ApplyCustomProfile();
  ApplyBloom();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateReflection() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& rf = postProcessV2CustomSettings.reflectionCustomSettings;
  rf.enabled = On(v->rfEnabled, rf.enabled);
  rf.distance = Value(v->rfDistance, rf.distance);
  rf.quality = v->rfQuality.Exists() ? Whole(v->rfQuality->GetValue()) : rf.quality;
  // Has to follow the new quality and precede ApplyReflection, which sends ssrQuality. Moving the
  // slider from 3 to 4 leaves the preset at 3, and moving on to 5 makes it 4.
  rf.OnUpdateQuality();
  ApplyCustomProfile();
  ApplyReflection();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateChromaticAbberation() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& ca = postProcessV2CustomSettings.chromaticAbberationCustomSettings;
  ca.enabled = On(v->caEnabled, ca.enabled);
  ca.intensity = Value(v->caIntensity, ca.intensity);
  ApplyCustomProfile();
  ApplyChromaticAbberation();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateVignette() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& vi = postProcessV2CustomSettings.vignetteCustomSettings;
  vi.enabled = On(v->viEnabled, vi.enabled);
  vi.intensity = Value(v->viIntensity, vi.intensity);
  ApplyCustomProfile();
  ApplyVignette();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateMotionBlur() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& mb = postProcessV2CustomSettings.motionBlurCustomSettings;
  // The switch is the only motion blur value taken from the tab; the record's quality is left as
  // it is.
  mb.enabled = On(v->mbEnabled, mb.enabled);
  ApplyCustomProfile();
  ApplyMotionBlur();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

void PostProcessV2CustomSettingsManager::OnUpdateDepthOfField() {
  const PostProcessCustomSettingsView* v = postProcessCustomSettingsView.Get();
  if (!v) return;
  auto& dp = postProcessV2CustomSettings.depthOfFieldCustomSettings;
  dp.enabled = On(v->dpEnabled, dp.enabled);
  // The three lens values are taken as the sliders give them, with no limits applied here, so the
  // sliders' own ranges decide what is stored.
  dp.focusDistance = Value(v->dpFocusDistance, dp.focusDistance);
  dp.aperture = Value(v->dpAperture, dp.aperture);
  dp.focusLength = Value(v->dpFocusLength, dp.focusLength);
  ApplyCustomProfile();
  ApplyDepthOfField();
  postProcessV2CustomSettings.SaveToPlayerPrefs();
}

// Runs when the profiles component reports that the custom profile was selected. It sends the
// record as it stands without reading the tab, and saves nothing because no value has changed.
void PostProcessV2CustomSettingsManager::UpdateCustomProfile() {
  ApplyColorCorrection();
  ApplyAO();
  ApplyBloom();
  ApplyReflection();
  ApplyChromaticAbberation();
  ApplyVignette();
  ApplyMotionBlur();
  ApplyDepthOfField();
  // Comes last so that the light settings window, if there is one, updates after all eight effects
  // have been sent to their controllers.
  if (LightSettingsController* window = LightSettingsController::Instance()) window->UpdateCurrentPostprocessProfile();
}

}  // namespace DuduverudIzeriv
