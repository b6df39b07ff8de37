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

  virtual void EnableAllPostEffects(bool enable) { (void)enable; }
  virtual void SetQualityLevel(int level) { (void)level; }
  virtual void SetEnabledDynamicOcclusion(bool enabled) { (void)enabled; }
  virtual void SetHightQualityForScreenshot() {}
  virtual void ResetQualityAfterScreenshot() {}
  // Full screen or windowed display; the phone build's window follows it.
  virtual void SwitchFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  bool IsFullscreen() const { return fullscreen_; }

 private:
  bool fullscreen_ = false;
};

}  // namespace DuduverudIzeriv
