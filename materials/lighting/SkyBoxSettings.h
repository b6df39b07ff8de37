#pragma once
// SkyBoxSettings: the sun and sky colours of the light settings window: three swatches (the sun,
// the sky's ground and the ambient light) that open the colour picker on their own colour, and the
// sun's intensity slider; each change goes to the sun controller. Shown values are read again
// whenever the panel is enabled. Every control is optional.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace DuduverudIzeriv {

class AutoIntensity;
class ColorPickerPanel;

class SkyBoxSettings : public engine::Component {
 public:
  engine::Handle<AutoIntensity> autoIntensity;  // the scene's when not set
  engine::Handle<ColorPickerPanel> colorPicker;  // the scene's when not set
  engine::Handle<engine::ui::Image> lightColor, groundColor, ambientColor;
  engine::Handle<engine::ui::Slider> lightIntensity;

  // The three swatches' buttons: the picker opens on that swatch's colour and its changes go to
  // the sun controller and repaint only that swatch.
  void SetGroundColor();
  void SetMainLightColor();
  void SetAmbientLightColor();
  void SetMainLightIntensity(float value);
  // The light's settings reset, the panel shown again.
  void ResetColor();
  void Init(const engine::Color& mainLightColor, const engine::Color& ground, const engine::Color& ambient,
            float mainLightIntensity);

 protected:
  void OnEnable() override;

 private:
  AutoIntensity* Sun();
  ColorPickerPanel* Picker();
  void OpenPicker(engine::ui::Image* swatch, void (AutoIntensity::*apply)(const engine::Color&));
};

}  // namespace DuduverudIzeriv
