#pragma once
// ScreenshotPostEffects: the screenshots' post-processing (IScreenshotPostEffects) through the
// post-processing profiles: the camera copy, motion blur off around a shot, and the high-quality
// profile for a user's screenshot. Lifecycle: OnCreate hands itself to the Provider, OnDestroy
// takes it back.

#include "engine/scene/Component.h"
#include "views/Screenshot.h"

namespace DuduverudIzeriv {

class ScreenshotPostEffects : public engine::Component, public IScreenshotPostEffects {
 public:
  void CopyPostEffects(engine::Camera& to, const engine::Camera& from, bool highQuality) override;
  void OnScreenshotBegin() override;
  void OnScreenshotEnd() override;
  void ApplyHighQualityProfile(engine::Camera& cam) override;
  void ApplyWorkingProfile(engine::Camera& cam) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
