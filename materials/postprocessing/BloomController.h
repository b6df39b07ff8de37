#pragma once
// BloomController: bloom by level (0 off, 1 on; 2 and 3 change nothing) or by exact parameters;
// binds the graphics menu's bloom toggle at creation.

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class BloomController : public BasePostProcessController {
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
