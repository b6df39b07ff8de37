#pragma once
// VignetteController: the vignette set by exact parameters (no levels of its own).

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class VignetteController : public BasePostProcessController {
 public:
  // The enabled flag with override; the intensity with its override flag equal to `enabled`.
  void SetParams(bool enabled, float intensity) {
    engine::Vignette* vignette = Effect<engine::Vignette>();
    if (!vignette) return;
    vignette->enabled.Override(enabled);
    vignette->intensity.overrideState = enabled;
    vignette->intensity.value = intensity;
  }
};

}  // namespace DuduverudIzeriv
