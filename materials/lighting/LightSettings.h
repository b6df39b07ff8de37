#pragma once
// The light settings window: the post-processing profile, the ambient light mode ("Color" or
// "Skybox"), the sky box ("Default" and the sky box manager's names), ceiling shadows, the sun
// and its shadows, and the room point lights. LightSettingsView holds the controls,
// LightSettingsController (a Singleton) fills them on its first frame and re-reads the current
// values each time the view is shown, and LightSettingsPanel shows and hides it in the right
// slot. CreateLightSettingsWindow builds all three with the top-panel button that opens it.
// Every control is optional: each is tested before use.

#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/toolkit/UICircleSlider.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class AutoIntensity;
class LightsManager;
class PostProcessProfilesManager;
class SkyBoxManager;

class LightSettingsView : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> dayLight, nightLight, phaseSlider, hSunRotation;
  engine::Handle<UICircleSlider> vSunRotation;  // the sun's turn about the vertical
  engine::Handle<engine::ui::Dropdown> postprocessProfiles, ambientLightMode, skyboxes, GIpresets;
  engine::Handle<engine::ui::Toggle> ceilShadows, mainLight, mainLightShadows, autoPointsLights;
  engine::Handle<engine::SceneObject> GIpresetsGo;
  engine::Event<> onShow;  // raised each time the view's object becomes active

  // Value, minimum and maximum, in this order (a value outside the old range is clamped by it).
  static void SetSlider(engine::ui::Slider* slider, float value, float min, float max);
  void SetDayLight(float value, float min, float max) { SetSlider(dayLight.Get(), value, min, max); }
  void SetNightLight(float value, float min, float max) { SetSlider(nightLight.Get(), value, min, max); }
  // Empties the dropdown, adds the texts in order and adds `onSelect` (listeners accumulate).
  static void FillDropdown(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options,
                           std::function<void(int)> onSelect);
  void SetPostprocessProfiles(const std::vector<std::string>* options, std::function<void(int)> onSelect);
  void SetAmbinetLightMode(const std::vector<std::string>& options, std::function<void(int)> onSelect);
  void SetAvailableSkyboxes(const std::vector<std::string>& options, std::function<void(int)> onSelect);
  void SetGIPresets(const std::vector<std::string>& options, std::function<void(int)> onSelect);
  // Shows the first item with exactly this text, without raising the selection; nothing when
  // none has it.
  static void SelectText(engine::ui::Dropdown* dropdown, const std::string& text);
  void SetCurrentPostProccessOption(const std::string& text) { SelectText(postprocessProfiles.Get(), text); }
  void SetCurrentAmbientLightMode(const std::string& text) { SelectText(ambientLightMode.Get(), text); }
  void SetCurrentSkybox(const std::string& text) { SelectText(skyboxes.Get(), text); }
  void SetHRotationValue(float value);
  void SetPhaseSlider(float value);
  void SetVRotationValue(float value);
  void SetCeilShadowsToggle(bool isOn, std::function<void(bool)> callback);
  void SetMainLightToggle(std::function<void(bool)> callback);
  void SetMainLightShadowsToggle(std::function<void(bool)> callback);
  void SetAutoPointsLightsToggle(std::function<void(bool)> callback);
  bool IsPostProcessProfilesDropdownActive() const;
  void HideGIpresets();
  void ShowHide();

 protected:
  void OnEnable() override { onShow.Invoke(); }
};

class LightSettingsController : public Singleton<LightSettingsController> {
 public:
  engine::Handle<AutoIntensity> autoIntensicty;
  engine::Handle<LightSettingsView> view;
  engine::Handle<PostProcessProfilesManager> profilesManager;
  engine::Handle<LightsManager> lightsManager;

  void SetCurrentValues();
  void SetCurrentAmbientMode();
  void SetCurrentPostProfile();
  // Only while the profile dropdown's object is active.
  void UpdateCurrentPostprocessProfile();
  void SetCurrentSkybox();
  // 0 flat colour, any other index the sky box.
  void SetAmbientModeIndex(int index);
  // 0 the default sky box, any other index the manager's sky box index - 1; then the ambient
  // light comes from the sky box ("Skybox" chosen as by the user).
  void SelectSkybox(int index);
  void SetActiveShadowsFromCeil(bool active);
  void OnSetActiveMainLight(bool active);
  void OnSetActiveMainLightShadows(bool active);

 protected:
  void OnStart() override;

 private:
  void InitPostProfiles();
  void InitLightSettings();
  void InitSkyboxes();
};

// The window's slot in the right panel.
class LightSettingsPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> _toggleButton;  // the top-panel button, when it is a toggle

  void SwitchPanel(bool show);
  // Makes the window the right slot's current panel.
  void ShowPanel();
  void Show();
  void Hide();
  void ShowHide();
  bool IsShown() const;
  std::string GetPanelName() const;

 protected:
  void OnDisable() override;
};

// Builds the window (hidden) in the right slot under `canvas`, its controller and the top-panel
// button "Освещение" that opens and closes it.
LightSettingsController& CreateLightSettingsWindow(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
