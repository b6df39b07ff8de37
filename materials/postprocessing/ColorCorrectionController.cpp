/*
 * Drives the colour grading effect in the volume's profile along two routes. SetEnable, which the
 * menu toggle calls, records the on/off state and its level through the base and then flips the
 * effect's flag. SetParams writes the profile alone and leaves the stored level and `Enabled` as
 * they were.
 */
#include "materials/postprocessing/ColorCorrectionController.h"

#include "materials/settings/GraphicMenu.h"

namespace DuduverudIzeriv {

void ColorCorrectionController::OnCreate() {
  Init();
  if (GraphicMenu* menu = graphicMenu.Get()) {
    const engine::Handle<ColorCorrectionController> self(this);
    menu->SetTonemappingToggle(CurrentLevel() > 0, [self](bool on) {
      if (self.Exists()) self->SetEnable(on);
    });
  }
}

void ColorCorrectionController::SetEnable(bool value) {
  BasePostProcessController::SetEnable(value);
  EnableColorCorrection(value);
}

void ColorCorrectionController::EnableColorCorrection(bool value) {
  // Writes the flag's value and leaves its override state alone, whereas SetParams sets both.
  if (engine::ColorGrading* grading = Effect<engine::ColorGrading>()) grading->enabled.value = value;
}

void ColorCorrectionController::SetParams(bool enabled, int tonemapperMode, const engine::Color& colorLift,
                                          const engine::Color& colorGamma, float gamma, float saturation,
                                          float contrast, float exposureIntensity, float temperaure) {
  engine::ColorGrading* grading = Effect<engine::ColorGrading>();
  if (!grading) return;
  grading->enabled.Override(enabled);
  // Switching off stops here, so the grading values stay in the profile unchanged.
  if (!enabled) return;
  // The stack numbers tonemappers 0..2; another number keeps the present one.
  if (tonemapperMode >= 0 && tonemapperMode <= 2) grading->tonemapper.Override(static_cast<engine::Tonemapper>(tonemapperMode));
  grading->gradingMode.value = engine::GradingMode::HighDefinitionRange;
  grading->lift.Override(engine::Vector4(colorLift.r, colorLift.g, colorLift.b, 0));
  grading->gamma.Override(engine::Vector4(colorGamma.r, colorGamma.g, colorGamma.b, gamma));
  // The gain's x, y and z are read back and kept while the fourth component becomes 0: (1.2, 1, 1,
  // 0.3) turns into (1.2, 1, 1, 0).
  const engine::Vector4 gain = grading->gain.value;
  grading->gain.Override(engine::Vector4(gain.x, gain.y, gain.z, 0));
  grading->saturation.Override(saturation);
  grading->postExposure.Override(exposureIntensity);
  grading->contrast.Override(contrast);
  grading->temperature.Override(temperaure);
  grading->enabled.value = true;
}

}  // namespace DuduverudIzeriv
