/*
 * Connects the panel's controls with the sun controller in both directions. Enabling or resetting
 * reads the controller's values into the controls through Init, while a swatch button goes through
 * OpenPicker, which sends picked colours to the controller and back to the swatch. The controller
 * and the picker are looked up on first use and again once the one held is gone.
 */
#include "materials/lighting/SkyBoxSettings.h"

#include "materials/editor/ColorPickerPanel.h"
#include "materials/lighting/AutoIntensity.h"

namespace DuduverudIzeriv {

AutoIntensity* SkyBoxSettings::Sun() {
  if (!autoIntensity.Exists()) autoIntensity = AutoIntensity::inst();
  return autoIntensity.Get();
}

ColorPickerPanel* SkyBoxSettings::Picker() {
  if (!colorPicker.Exists()) colorPicker = ColorPickerPanel::inst();
  return colorPicker.Get();
}

void SkyBoxSettings::OnEnable() {
  if (AutoIntensity* sun = Sun()) Init(sun->MainLightColor(), sun->SkyBoxColor(), sun->AmbientColor(), sun->MainLightIntensitty());
}

void SkyBoxSettings::Init(const engine::Color& mainLightColor, const engine::Color& ground, const engine::Color& ambient,
                          float mainLightIntensity) {
  if (engine::ui::Image* swatch = lightColor.Get()) swatch->SetColor(mainLightColor);
  if (engine::ui::Image* swatch = groundColor.Get()) swatch->SetColor(ground);
  if (engine::ui::Image* swatch = ambientColor.Get()) swatch->SetColor(ambient);
  // Showing a value must not raise the slider's change event, as it is no change by the user.
  if (engine::ui::Slider* slider = lightIntensity.Get()) slider->SetValueWithoutNotify(mainLightIntensity);
}

// `apply` is the controller's setter for the colour being edited, which lets the three buttons
// share this path.
void SkyBoxSettings::OpenPicker(engine::ui::Image* swatch, void (AutoIntensity::*apply)(const engine::Color&)) {
  ColorPickerPanel* picker = Picker();
  if (!picker || !swatch) return;
  picker->Hide();  // drops the listeners of whoever opened it before
  picker->SetColor(swatch->GetColor());
  const engine::Handle<SkyBoxSettings> self(this);
  const engine::Handle<engine::ui::Image> shown(swatch);
  // Set after Hide, which would otherwise drop it with the old listeners. It runs after this call
  // has returned, so it holds handles: with the panel gone it does nothing, with only the swatch
  // gone the sun still gets the colour.
  picker->SetColorPickerRouter([self, shown, apply](const engine::Color& c) {
    if (!self.Exists()) return;
    if (AutoIntensity* sun = self->Sun()) (sun->*apply)(c);
    if (engine::ui::Image* s = shown.Get()) s->SetColor(c);
  });
  picker->Show();
}

void SkyBoxSettings::SetGroundColor() { OpenPicker(groundColor.Get(), &AutoIntensity::SetGroundColor); }

void SkyBoxSettings::SetMainLightColor() { OpenPicker(lightColor.Get(), &AutoIntensity::SetMainLightColor); }

void SkyBoxSettings::SetAmbientLightColor() { OpenPicker(ambientColor.Get(), &AutoIntensity::SetAmbientColor); }

void SkyBoxSettings::SetMainLightIntensity(float value) {
  if (AutoIntensity* sun = Sun()) sun->SetMainLightIntensity(value);
}

void SkyBoxSettings::ResetColor() {
  if (AutoIntensity* sun = Sun()) {
    sun->ResetLightSettings();
    // Read back after the reset, so the controls show what the controller now holds.
    Init(sun->MainLightColor(), sun->SkyBoxColor(), sun->AmbientColor(), sun->MainLightIntensitty());
  }
}

}  // namespace DuduverudIzeriv
