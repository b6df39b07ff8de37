#pragma once
// ColorCorrectionController: colour grading and tone mapping switched on and off (no quality
// levels of its own) or set by exact parameters; binds the graphics menu's tone-mapping toggle.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class ColorCorrectionController : public BasePostProcessController {
 public:
  engine::Handle<engine::Component> dropdown;  // set up with the scene; not used by the operations

  void SetEnable(bool value) override;
  void EnableColorCorrection(bool value);
  // Disabled: only the grading's enabled flag (with override) goes off. Enabled: tonemapper,
  // high-definition grading, lift, gamma (its offset `gamma`), gain's offset 0, saturation,
  // post-exposure, contrast and temperature, all with override, then the grading on.
  void SetParams(bool enabled, int tonemapperMode, const engine::Color& colorLift, const engine::Color& colorGamma,
                 float gamma, float saturation, float contrast, float exposureIntensity, float temperaure);

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
