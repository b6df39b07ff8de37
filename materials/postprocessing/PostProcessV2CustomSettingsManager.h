#pragma once
// PostProcessV2CustomSettingsManager: the custom profile's values. On its first frame it reads the
// stored record (an empty or unreadable text keeps the initial values), fills the tab and follows
// it: each change puts the custom profile on the volume, writes that effect into it through its
// controller and saves the whole record. When the custom profile is chosen elsewhere, all effects
// are written into it again.

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "materials/postprocessing/PostProcessV2CustomSettings.h"

namespace DuduverudIzeriv {

class AmbientOcclusionController;
class BloomController;
class ColorCorrectionController;
class FieldOfViewController;
class LensAbberationController;
class MotionBlurController;
class PostProcessCustomSettingsView;
class PostProcessProfilesManagerV2;
class ScreenSpaceReflectionController;
class VignetteController;

class PostProcessV2CustomSettingsManager : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::PostProcessProfilesManagerV2> PostProcessProfilesManagerV2;
  engine::Handle<PostProcessCustomSettingsView> postProcessCustomSettingsView;
  engine::Handle<AmbientOcclusionController> aoCon;
  engine::Handle<ColorCorrectionController> colorCorCon;
  engine::Handle<LensAbberationController> lensAbberationController;
  engine::Handle<BloomController> bloomController;
  engine::Handle<ScreenSpaceReflectionController> screenSpaceReflectionController;
  engine::Handle<VignetteController> vignetteController;
  engine::Handle<MotionBlurController> motionBlurController;
  engine::Handle<FieldOfViewController> fieldOfViewController;
  PostProcessV2CustomSettings postProcessV2CustomSettings;

  // Subscribes to the profile manager and the tab, and fills the tab.
  void Init();
  void OnUpdateAmbientOcclusion();
  void OnUpdateColorCorrection();
  void OnUpdateBloom();
  void OnUpdateReflection();
  void OnUpdateChromaticAbberation();
  void OnUpdateVignette();
  void OnUpdateMotionBlur();
  void OnUpdateDepthOfField();
  void ApplyCustomProfile();
  // Every effect written into the custom profile again (nothing saved); the light settings window
  // shows the profile.
  void UpdateCustomProfile();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ApplyAO();
  void ApplyColorCorrection();
  void ApplyBloom();
  void ApplyReflection();
  void ApplyChromaticAbberation();
  void ApplyVignette();
  void ApplyMotionBlur();
  void ApplyDepthOfField();

  // The profile manager's and the tab's eight events.
  std::array<engine::Subscription, 9> subscriptions_;
};

}  // namespace DuduverudIzeriv
