/*
 * Applies ambient-occlusion levels and parameters to the post-processing effect and reports on/off
 * changes through an event. The level methods change the effect's flag together with the
 * controller's own enabled state and compare that state before and after, so listeners hear only
 * real changes. SetParams works on the effect alone and compares the effect's flag instead.
 */
#include "materials/postprocessing/AmbientOcclusionController.h"

#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void AmbientOcclusionController::OnCreate() {
  Init();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    // The menu keeps the callback, so it holds a handle and does nothing once the controller is
    // gone.
    const engine::Handle<AmbientOcclusionController> self(this);
    menu->SetAmbienOcclusionSlider(static_cast<float>(CurrentLevel()), [self](float value) {
      if (self.Exists()) self->SetQuality(value);
    });
  }
}

void AmbientOcclusionController::SetEnable(bool value) {
  // Read before the base call, which may already change the state; read later, the change would go
  // unnoticed.
  const bool was = Enabled();
  BasePostProcessController::SetEnable(value);
  if (engine::AmbientOcclusion* ao = Effect<engine::AmbientOcclusion>()) ao->enabled.value = value;
  if (Enabled() != was) OnUpdateAOEnabled();
}

void AmbientOcclusionController::SetLowestQuality() {
  engine::AmbientOcclusion* ao = Effect<engine::AmbientOcclusion>();
  // Without the effect the controller's state stays untouched and no event is raised.
  if (!ao) return;
  const bool was = Enabled();
  ao->enabled.value = false;
  SetEnabled(false);
  if (Enabled() != was) OnUpdateAOEnabled();
}

void AmbientOcclusionController::SetOn(engine::AmbientOcclusionQuality quality) {
  engine::AmbientOcclusion* ao = Effect<engine::AmbientOcclusion>();
  if (!ao) return;
  const bool was = Enabled();
  ao->enabled.value = true;
  ao->quality.value = quality;
  ao->mode.value = engine::AmbientOcclusionMode::ScalableAmbientObscurance;
  SetEnabled(true);
  if (Enabled() != was) OnUpdateAOEnabled();
}

void AmbientOcclusionController::SetLowQuality() { SetOn(engine::AmbientOcclusionQuality::Medium); }
// Same effect quality as the highest level; the two differ only in the level number.
void AmbientOcclusionController::SetMiddleQuality() { SetOn(engine::AmbientOcclusionQuality::High); }
void AmbientOcclusionController::SetHightQuality() { SetOn(engine::AmbientOcclusionQuality::High); }

void AmbientOcclusionController::SetParams(bool enabled, float intensity, float radius, int quality,
                                           int ambientOcclusionMode) {
  engine::AmbientOcclusion* ao = Effect<engine::AmbientOcclusion>();
  if (!ao) return;
  // The effect's flag is compared here, yet the event still carries Enabled(), which this method
  // does not change.
  const bool was = ao->enabled.value;
  ao->enabled.Override(enabled);
  // With mode 1 and quality 3, radius and intensity are set but the quality is not; with mode 0
  // all three are.
  if (enabled && (ambientOcclusionMode == 0 || ambientOcclusionMode == 1)) {
    ao->enabled.Override(true);
    ao->mode.Override(static_cast<engine::AmbientOcclusionMode>(ambientOcclusionMode));
    ao->radius.Override(radius);
    ao->intensity.Override(intensity);
    // The stack knows qualities 0..4; another number keeps the present one.
    if (ambientOcclusionMode == 0 && quality >= 0 && quality <= 4)
      ao->quality.Override(static_cast<engine::AmbientOcclusionQuality>(quality));
  }
  if (ao->enabled.value != was) OnUpdateAOEnabled();
}

}  // namespace DuduverudIzeriv
