#pragma once
// GraphicQualitySettings: graphics quality, post effects and occlusion switches. Uses the
// MonoSingleton creation step. The post-effect controllers it drives are set on it by the scene's
// set-up; each is optional.

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class AmbientOcclusionController;
class AntiAliasingController;
class BloomController;
class ColorCorrectionController;
class LensAbberationController;
class ScreenSpaceReflectionController;

class GraphicQualitySettings : public MonoSingleton<GraphicQualitySettings> {
 public:
  engine::Handle<AntiAliasingController> antialising;
  engine::Handle<AmbientOcclusionController> ambientOcclusion;
  engine::Handle<ColorCorrectionController> toneMapping;
  engine::Handle<ScreenSpaceReflectionController> ssr;
  engine::Handle<BloomController> bloom;
  engine::Handle<LensAbberationController> lensAbbetration;
  engine::Handle<engine::Camera> camera;  // the main camera when not set

  // Raised when ambient occlusion is switched.
  engine::Event<bool> onUpdateAmbinetOcclustion;

  // At engine quality level 2 or more: the settings' camera may not multisample and the engine's
  // sample count becomes 0; below level 2 nothing.
  static void DisableMSAA();

  // Not built yet: the quality, post-effect and occlusion switches; these five do nothing.
  virtual void EnableAllPostEffects(bool enable) { (void)enable; }
  virtual void SetQualityLevel(int level) { (void)level; }
  virtual void SetEnabledDynamicOcclusion(bool enabled) { (void)enabled; }
  virtual void SetHightQualityForScreenshot() {}
  virtual void ResetQualityAfterScreenshot() {}
  // Ambient occlusion, bloom, tone mapping, reflections and lens aberration each apply their
  // stored level again (after a profile was chosen).
  virtual void UpdatePostEffectCurrentLevel();
  // Remembers full screen or windowed display; no window is switched here.
  virtual void SwitchFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  bool IsFullscreen() const { return fullscreen_; }

 private:
  bool fullscreen_ = false;
};

}  // namespace DuduverudIzeriv
