#pragma once
// GraphicMenu: the graphics settings controls. It only shows values and forwards changes: the
// graphics quality settings and the post-effect controllers add their handlers to its controls,
// and every change made through those handlers then raises `onUpdateGraphic`. Every control is
// optional and tested before use.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

// The shown name of an engine quality level.
struct KeyValueQualityName {
  std::string key;
  std::string name;
};

class GraphicMenu : public engine::Component {
 public:
  engine::Handle<engine::ui::Dropdown> qualitiesDropdown, resolutionsDropdown;
  engine::Handle<engine::SceneObject> resolutionLine, fullscreenLine, vSyncLine, dpiAccelerationLine, materialsQualityLine;
  engine::Handle<engine::ui::Toggle> toggleShadows, toneMapping, bloom, lensAberration, switchFullscreen,
      toggleDefaultSkybox, toggleVSync, toggleDpiAcceleration;
  engine::Handle<engine::ui::Slider> antialisingSlider, probesSlider, ambientOcclusionSlider, screenSpaceRefalection;
  engine::Handle<engine::ui::Text> buildVersion;
  std::vector<KeyValueQualityName> rusQualityName;
  engine::Event<> onUpdateGraphic;

  // The quality list filled with the shown names, `value` selected.
  void SetQualities(const std::vector<std::string>& qualities, int value);
  // The name of the first entry with that key; the key itself without one.
  std::string GetQualityName(const std::string& key) const;
  // An empty list hides the resolution row and leaves the list as it is.
  void SetResolutions(const std::vector<std::string>& resolutions, int value);

  // The slider takes `value` (unless -1) and gets a listener: `onChange`, then onUpdateGraphic.
  // Listeners are added, never replaced.
  void SetAntialiasingSlider(float value, std::function<void(float)> onChange);
  void SetAmbienOcclusionSlider(float value, std::function<void(float)> onChange);
  void SetScreenSpaceReflectionSlider(float value, std::function<void(float)> onChange);
  // The toggle takes `isOn` and gets a listener: `onChange`, then onUpdateGraphic.
  void SetTonemappingToggle(bool isOn, std::function<void(bool)> onChange);
  void SetBloomToggle(bool isOn, std::function<void(bool)> onChange);
  void SetLensAberrationToggle(bool isOn, std::function<void(bool)> onChange);
  void SetTonemappingToggle(bool isOn) { SetToggle(toneMapping.Get(), isOn); }
  void SetBloomToggle(bool isOn) { SetToggle(bloom.Get(), isOn); }
  void SetLensAberrationToggle(bool isOn) { SetToggle(lensAberration.Get(), isOn); }

  void SetQuality(int level);
  void ToggleFullscreen(bool on) { SetToggle(switchFullscreen.Get(), on); }
  void SetShadowsToggle(bool on) { SetToggle(toggleShadows.Get(), on); }
  void SetVSyncToggle(bool on) { SetToggle(toggleVSync.Get(), on); }
  void SetDpiAcceleration(bool on) { SetToggle(toggleDpiAcceleration.Get(), on); }
  // Without raising the toggle's event.
  void UpdateDpiAccelerationState(bool value);
  void SetDefaultSkybox(bool isOn) { SetToggle(toggleDefaultSkybox.Get(), isOn); }
  void SetActiveVSync(bool active) { SetActive(vSyncLine.Get(), active); }
  void SetActiveToggleDpiAcceleration(bool active) { SetActive(dpiAccelerationLine.Get(), active); }
  void SetActiveToggleMaterialsQuality(bool active) { SetActive(materialsQualityLine.Get(), active); }
  void OnUodateGraphicSettings() { onUpdateGraphic.Invoke(); }
  // "v " and the program's build version.
  void UpdateVersion();

 protected:
  void OnEnable() override { UpdateVersion(); }


 private:
  static void SetToggle(engine::ui::Toggle* toggle, bool on);
  static void SetActive(engine::SceneObject* row, bool active);
  void BindSlider(engine::ui::Slider* slider, float value, std::function<void(float)> onChange);
  void BindToggle(engine::ui::Toggle* toggle, bool isOn, std::function<void(bool)> onChange);
};

}  // namespace DuduverudIzeriv
