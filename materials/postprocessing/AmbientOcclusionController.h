#pragma once
// AmbientOcclusionController: ambient occlusion by quality level (0 off, 1 medium, 2 and 3 high,
// all scalable ambient obscurance) or by exact parameters; binds the graphics menu's
// ambient-occlusion slider at creation.

#include "engine/core/Event.h"
#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class AmbientOcclusionController : public BasePostProcessController {
 public:
  // Raised with `Enabled` when it changed.
  engine::Event<bool> onEnableAmbientOcclusion;

  void SetEnable(bool value) override;
  void SetLowestQuality() override;
  void SetLowQuality() override;
  void SetMiddleQuality() override;
  void SetHightQuality() override;
  // Mode 1 (multi-scale) or 0 (scalable, with the quality); another mode sets only the enabled
  // flag. `Enabled` is left as it is; the event is raised when the effect's flag changed.
  void SetParams(bool enabled, float intensity, float radius, int quality, int ambientOcclusionMode);
  void OnUpdateAOEnabled() { onEnableAmbientOcclusion.Invoke(Enabled()); }

 protected:
  void OnCreate() override;

 private:
  void SetOn(engine::AmbientOcclusionQuality quality);
};

}  // namespace DuduverudIzeriv
