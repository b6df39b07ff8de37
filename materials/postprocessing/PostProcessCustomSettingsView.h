#pragma once
// PostProcessCustomSettingsView: the post-processing tab of the custom profile: a toggle and
// sliders per effect, the tone-mapping choice and the gamma and lift colours. Each control raises
// its effect's event when the user changes it (connected on the first frame, once); the Init
// operations show values without raising anything, so filling the tab writes nothing back.
// CreatePostProcessCustomSettingsTab builds it (hidden) in the right slot.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ColorPickerPanel;

class PostProcessCustomSettingsView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> panelObjectsGroups;  // the grouped panel holding the tab; may be absent
  engine::Handle<ColorPickerPanel> colorPicker;            // the scene's colour window when not set
  engine::Handle<engine::ui::Toggle> aoEnabled;
  engine::Handle<engine::ui::Slider> aoIntensity, aoRadius, aoQuality;
  engine::Handle<engine::ui::Toggle> coEnabled;
  engine::Handle<engine::ui::Dropdown> coType;
  engine::Handle<engine::ui::Slider> coTemperature, coExposureIntensity, coContrast, coSaturation, coGamma;
  engine::Handle<engine::ui::Image> coColorGamma, coColorLift;
  engine::Handle<engine::ui::Toggle> viEnabled;
  engine::Handle<engine::ui::Slider> viIntensity;
  engine::Handle<engine::ui::Toggle> blEnabled;
  engine::Handle<engine::ui::Slider> blIntensity;
  engine::Handle<engine::ui::Toggle> dpEnabled;
  engine::Handle<engine::ui::Slider> dpFocusDistance, dpAperture, dpFocusLength;
  engine::Handle<engine::ui::Toggle> mbEnabled, caEnabled;
  engine::Handle<engine::ui::Slider> caIntensity;
  engine::Handle<engine::ui::Toggle> rfEnabled;
  engine::Handle<engine::ui::Slider> rfQuality, rfDistance;
  engine::Event<> onUpdateAO, onUpdateColorCorrection, onUpdateVignete, onUpdateBloom, onUpdateDepthOfField,
      onUpdateMotionBlur, onUpdateReflection, onUpdateChromaticAbberation;
  bool callbacksInited = false;

  // Once: every control of an effect raises that effect's event when it changes.
  void InitCallbacks();
  void OnUpdateAO() { onUpdateAO.Invoke(); }
  void OnUpdateColorCorrection() { onUpdateColorCorrection.Invoke(); }
  void OnUpdateBloom() { onUpdateBloom.Invoke(); }
  void OnUpdateReflection() { onUpdateReflection.Invoke(); }
  void OnUpdateChromaticAbberation() { onUpdateChromaticAbberation.Invoke(); }
  void OnUpdateVignette() { onUpdateVignete.Invoke(); }
  void OnUpdateMotionBlur() { onUpdateMotionBlur.Invoke(); }
  void OnUpdateDepthOfField() { onUpdateDepthOfField.Invoke(); }

  void InitAO(bool enabled, float intensity, float raidus, int quality);
  void InitColorCorrection(bool enabled, const std::vector<std::string>& types, int typeIndex, float temperature,
                           float exposureIntensity, float contrast, float saturation, float gamma,
                           const engine::Color& colorGamma, const engine::Color& colorLift);
  void InitBloom(bool enabled, float intensity);
  void InitReflection(bool enabled, int quality, float distance);
  void InitChromaticAbberation(bool enabled, float intensity);
  void InitVignette(bool enabled, float intensity);
  void InitMotionBlur(bool enabled);
  void InitDepthOfField(bool enabled, float distance, float aperture, float focusLength);
  // The colour window for one swatch: its colour, and each picked colour paints the swatch and
  // raises onUpdateColorCorrection.
  void SetGammaColor() { PickColor(coColorGamma.Get()); }
  void SetLiftColor() { PickColor(coColorLift.Get()); }
  // Disables the grouped panel's "Постобработка" group (when the panel is set).
  void DisablePostProccessTab();

 protected:
  void OnStart() override { InitCallbacks(); }

 private:
  void PickColor(engine::ui::Image* swatch);
};

// Builds the tab (hidden) in the right slot under `canvas`, with its controls.
PostProcessCustomSettingsView& CreatePostProcessCustomSettingsTab(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
