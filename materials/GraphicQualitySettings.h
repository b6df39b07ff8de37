#pragma once
// GraphicQualitySettings: graphics quality, post effects and occlusion switches. Uses the
// MonoSingleton creation step.

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"

namespace DuduverudIzeriv {

class GraphicQualitySettings : public MonoSingleton<GraphicQualitySettings> {
 public:
  // Raised when ambient occlusion is switched.
  engine::Event<bool> onUpdateAmbinetOcclustion;

  // Not built yet: the quality, post-effect and occlusion switches; these five do nothing.
  virtual void EnableAllPostEffects(bool enable) { (void)enable; }
  virtual void SetQualityLevel(int level) { (void)level; }
  virtual void SetEnabledDynamicOcclusion(bool enabled) { (void)enabled; }
  virtual void SetHightQualityForScreenshot() {}
  virtual void ResetQualityAfterScreenshot() {}
  // Meant to have the effect controllers re-apply their stored levels; none are built yet.
  virtual void UpdatePostEffectCurrentLevel() {}
  // Remembers full screen or windowed display; no window is switched here.
  virtual void SwitchFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  bool IsFullscreen() const { return fullscreen_; }

 private:
  bool fullscreen_ = false;
};

}  // namespace DuduverudIzeriv
