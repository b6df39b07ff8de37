/*
 * Chooses between the anti-aliasing of the post-processing layer, a separate full-screen FXAA pass
 * on the main camera, and MSAA. Each level sets the layer's mode and switches the pass to suit,
 * and some levels also turn MSAA off. Layer and pass are taken from the main camera at creation
 * or, if it was not there yet, at start. Both may be missing, so their handles are checked before
 * use.
 */
#include "materials/postprocessing/AntiAliasingController.h"

#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void AntiAliasingController::OnCreate() {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!ppl.Exists() && camera) ppl = camera->GetComponent<engine::PostProcessLayer>();
  Init();
  TakeFxaaPass();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    const engine::Handle<AntiAliasingController> self(this);
    menu->SetAntialiasingSlider(static_cast<float>(CurrentLevel()), [self](float value) {
      if (self.Exists()) self->SetQuality(value);
    });
  }
}

void AntiAliasingController::OnStart() {
  // A main camera made after the controller (later in the start scene) is taken at the first
  // frame, with the current level applied to it.
  if (fXAA.Exists()) return;
  // Reached only when creation found no main camera to take the pass from.
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return;
  if (!ppl.Exists()) ppl = camera->GetComponent<engine::PostProcessLayer>();
  TakeFxaaPass();
  ResetToCurrentQuality();
}

// Can be called repeatedly: a pass already held is kept, and one found on the camera keeps its
// enabled state.
void AntiAliasingController::TakeFxaaPass() {
  engine::Camera* camera = engine::Camera::GetMain();
  if (camera && !fXAA.Exists()) {
    fXAA = camera->GetComponent<engine::FullScreenFxaa>();
    if (!fXAA.Exists()) {
      fXAA = camera->GetSceneObject().AddComponent<engine::FullScreenFxaa>();
      // Off until a level asks for it.
      fXAA->SetEnabled(false);
    }
  }
}

int AntiAliasingController::Mode() const {
  const engine::PostProcessLayer* layer = ppl.Get();
  // Without a layer the mode reads as 0.
  return layer ? static_cast<int>(layer->antialiasingMode) : 0;
}

// MSAA is allowed as long as the layer does no anti-aliasing itself: it is absent, disabled or set
// to None.
bool AntiAliasingController::IsAllowMSAA() const {
  const engine::PostProcessLayer* layer = ppl.Get();
  return !layer || !layer->IsEnabled() || layer->antialiasingMode == engine::AntialiasingMode::None;
}

void AntiAliasingController::SetPassEnabled(bool on) {
  if (engine::FullScreenFxaa* pass = fXAA.Get()) pass->SetEnabled(on);
}

void AntiAliasingController::SetEnable(bool enable) {
  engine::PostProcessLayer* layer = ppl.Get();
  if (layer && !enable) {
    layer->antialiasingMode = engine::AntialiasingMode::None;
    GraphicQualitySettings::DisableMSAA();
  }
  // Set before the level is applied, so that the level can still decide otherwise about the pass.
  SetPassEnabled(enable);
  if (enable) {
    SetQuality(static_cast<float>(_currentLevel));
  } else if (!postProccessName.empty()) {
    // The name serves as the settings key, so nothing is written when it is empty. The -1 replaces
    // the stored level, while _currentLevel stays for the next enabling.
    engine::Settings::SetInt(postProccessName, -1);
  }
  SetEnabled(enable);
}

void AntiAliasingController::SetLowestQuality() {
  if (engine::PostProcessLayer* layer = ppl.Get()) {
    layer->antialiasingMode = engine::AntialiasingMode::None;
    GraphicQualitySettings::DisableMSAA();
  }
  SetPassEnabled(false);
  // The lowest level turns off the drawing but leaves the controller enabled, unlike
  // SetEnable(false).
  SetEnabled(true);
}

void AntiAliasingController::SetFastApproximate(bool disableMsaaFirst) {
  // Judged before the layer changes.
  SetPassEnabled(LayerDrawsNone());
  if (engine::PostProcessLayer* layer = ppl.Get()) {
    if (disableMsaaFirst) GraphicQualitySettings::DisableMSAA();
    layer->antialiasingMode = engine::AntialiasingMode::FastApproximateAntialiasing;
    layer->fastApproximateAntialiasing.fastMode = false;
  }
  SetEnabled(true);
}

// Low and middle use the same FXAA mode; only middle turns MSAA off first.
void AntiAliasingController::SetLowQuality() { SetFastApproximate(false); }
void AntiAliasingController::SetMiddleQuality() { SetFastApproximate(true); }

void AntiAliasingController::SetHightQuality() {
  SetPassEnabled(LayerDrawsNone());
  if (engine::PostProcessLayer* layer = ppl.Get()) {
    GraphicQualitySettings::DisableMSAA();
    layer->antialiasingMode = engine::AntialiasingMode::SubpixelMorphologicalAntialiasing;
    layer->subpixelMorphologicalAntialiasing.quality = engine::SmaaQuality::Medium;
  }
  SetEnabled(true);
}

// Forces the pass on for a while, then restores its earlier state. Calls must alternate: a second
// call with true would remember the forced state instead of the original one.
void AntiAliasingController::SetActiveFXAA(bool active) {
  engine::FullScreenFxaa* pass = fXAA.Get();
  if (!pass) return;
  if (active) {
    fxaaWasEnabled = pass->IsEnabled();
    pass->SetEnabled(true);
  } else {
    pass->SetEnabled(fxaaWasEnabled);
  }
}

// Lets the separate pass stand in when the layer does not draw. It goes on without a layer, or
// when a layer with a mode other than None is disabled or the level is 0. A layer set to None
// keeps it off, since no anti-aliasing is wanted then.
void AntiAliasingController::OnUpdatePostProccess() {
  const engine::PostProcessLayer* layer = ppl.Get();
  const bool layerDraws = layer && layer->IsEnabled() && _currentLevel > 0;
  const bool layerNone = layer && layer->antialiasingMode == engine::AntialiasingMode::None;
  SetPassEnabled(!(layerDraws || layerNone));
}

}  // namespace DuduverudIzeriv
