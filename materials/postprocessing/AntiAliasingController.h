#pragma once
// AntiAliasingController: the anti-aliasing of the main camera by quality level: 0 none, 1 and 2
// fast approximate (FXAA) on its post-processing layer, 3 subpixel morphological (SMAA, medium).
// Where the layer draws none, the separate full-screen FXAA pass on the main camera (`fXAA`, added
// at creation when missing) takes over. Binds the graphics menu's anti-aliasing slider.

#include "engine/render/PostProcessing.h"
#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class AntiAliasingController : public BasePostProcessController {
 public:
  engine::Handle<engine::PostProcessLayer> ppl;  // the main camera's layer; may be absent
  bool fxaaWasEnabled = false;
  engine::Handle<engine::FullScreenFxaa> fXAA;

  // The layer's mode; 0 without a layer.
  int Mode() const;
  // Off: layer mode 0, no multisampling, the pass off and -1 stored. On: the pass on and the
  // current level applied again.
  void SetEnable(bool enable) override;
  void SetLowestQuality() override;
  void SetLowQuality() override;
  void SetMiddleQuality() override;
  void SetHightQuality() override;
  // On: remember the pass's state and switch it on; off: give it back that state.
  void SetActiveFXAA(bool active);
  void SetActiveFXAAMode(bool active) { SetActiveFXAA(active); }
  // The pass runs unless the layer draws anti-aliasing itself at a level above 0.
  void OnUpdatePostProccess();
  // No layer, a disabled one, or one without anti-aliasing.
  bool IsAllowMSAA() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void TakeFxaaPass();
  bool LayerDrawsNone() const { return IsAllowMSAA(); }
  void SetPassEnabled(bool on);
  void SetFastApproximate(bool disableMsaaFirst);
};

}  // namespace DuduverudIzeriv
