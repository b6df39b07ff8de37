#pragma once
// ScreenSpaceReflectionController: screen-space reflections by quality level (0 off; 1, 2, 3 the
// presets lower, medium and higher, only on a device whose stack has the reflection shader) or by
// exact parameters; binds the graphics menu's reflection slider at creation.

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class ScreenSpaceReflectionController : public BasePostProcessController {
 public:
  void SetEnable(bool value) override;
  void SetLowestQuality() override { SetEnable(false); }
  void SetLowQuality() override { SetPreset(0, false); }
  void SetMiddleQuality() override { SetPreset(2, true); }
  void SetHightQuality() override { SetPreset(4, false); }
  // With override: the enabled flag, the maximum march distance and the preset (0..6).
  void SetParams(bool enabled, float distance, int screenSpaceReflectionPreset);

 protected:
  void OnCreate() override;

 private:
  void SetPreset(int preset, bool needsEffect);
};

}  // namespace DuduverudIzeriv
