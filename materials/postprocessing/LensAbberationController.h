#pragma once
// LensAbberationController: chromatic aberration by level (0 off, 1 on; 2 and 3 change nothing)
// or by exact parameters; binds the graphics menu's lens-aberration toggle at creation.

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class LensAbberationController : public BasePostProcessController {
 public:
  void SetEnable(bool value) override;
  void SetLowestQuality() override { SetEnable(false); }
  void SetLowQuality() override { SetEnable(true); }
  // The enabled flag with override; when enabled, the intensity with override.
  void SetParams(bool enabled, float intensity);

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
