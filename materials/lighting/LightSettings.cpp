/*
 * Connects the controls of a scene lighting window to the managers that own the post-processing
 * profile, ambient light, sky, sun and room lights. The view only touches controls, the controller
 * holds the callbacks and reads the current state back, and the panel deals with the right slot.
 * The controller's first-frame step fills the lists and adds the listeners once; after that each
 * showing of the view calls SetCurrentValues. List positions carry meaning between filling and
 * selecting, so both sides must change together. CreateLightSettingsWindow builds it all and
 * returns the controller, which lives on an object of its own.
 */
#include "materials/lighting/LightSettings.h"

#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/PanelRows.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/lighting/SkyBoxSettings.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightsManager.h"
#include "materials/lighting/SkyBoxManager.h"
#include "materials/postprocessing/PostProcessCustomSettingsView.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "materials/textures/TexturesPanelController.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/CircleSliderView.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// The ambient light's sources and the sky that comes with the program, as the panel names them.
constexpr const char* kColor = "Цвет";
// The text is also the key by which SelectText finds the entry, so the list and the current value
// must use the same constant.
constexpr const char* kSkybox = "Небо";
constexpr const char* kDefaultSky = "Стандартное";

// Looks on inactive objects too. Null without a world or a plan, which the caller has to test.
PlanManager* Plan() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<PlanManager>(true) : nullptr;
}

}  // namespace

/* LightSettingsView */

void LightSettingsView::SetSlider(engine::ui::Slider* slider, float value, float min, float max) {
  if (!slider) return;
  slider->SetValue(value);
  // Moves the lower limit first and lifts an old upper limit that would fall below it, so the
  // range is not inverted in between. From 0..1 to 2..5 it passes through 2..2.
  slider->SetRange(min, slider->GetMaxValue() < min ? min : slider->GetMaxValue());
  slider->SetRange(min, max);
}

void LightSettingsView::FillDropdown(engine::ui::Dropdown* dropdown, const std::vector<std::string>& options,
                                     std::function<void(int)> onSelect) {
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(options);
  // The listener is added to those already there, not put in their place: filling the same list
  // twice with a callback would run both on one choice. The controller fills each list once.
  if (onSelect) dropdown->onValueChanged.AddListener(std::move(onSelect));
}

void LightSettingsView::SetPostprocessProfiles(const std::vector<std::string>* options, std::function<void(int)> onSelect) {
  // Null means there are no profiles to offer: the list keeps its options and gets no listener.
  if (!options) return;
  FillDropdown(postprocessProfiles.Get(), *options, std::move(onSelect));
}
void LightSettingsView::SetAmbinetLightMode(const std::vector<std::string>& options, std::function<void(int)> onSelect) {
  FillDropdown(ambientLightMode.Get(), options, std::move(onSelect));
}
void LightSettingsView::SetAvailableSkyboxes(const std::vector<std::string>& options, std::function<void(int)> onSelect) {
  FillDropdown(skyboxes.Get(), options, std::move(onSelect));
}
void LightSettingsView::SetGIPresets(const std::vector<std::string>& options, std::function<void(int)> onSelect) {
  FillDropdown(GIpresets.Get(), options, std::move(onSelect));
}

// Selects the first option with exactly this text, without notifying, so showing the current state
// does not apply it again. A text that is not in the list leaves the selection as it was.
void LightSettingsView::SelectText(engine::ui::Dropdown* dropdown, const std::string& text) {
  if (!dropdown) return;
  for (std::size_t i = 0; i < dropdown->options.size(); ++i)
    if (dropdown->options[i].text == text) {
      dropdown->SetValueWithoutNotify(static_cast<int>(i));
      return;
    }
}

void LightSettingsView::SetHRotationValue(float value) {
  // SetValue notifies the slider's listeners, so a value it already has is not set again. A view
  // without this slider is allowed.
  if (engine::ui::Slider* s = hSunRotation.Get(); s && s->GetValue() != value) s->SetValue(value);
}
void LightSettingsView::SetPhaseSlider(float value) {
  if (engine::ui::Slider* s = phaseSlider.Get(); s && s->GetValue() != value) s->SetValue(value);
}
void LightSettingsView::SetVRotationValue(float value) {
  if (UICircleSlider* s = vSunRotation.Get()) s->SetValue(value);
}

void LightSettingsView::SetCeilShadowsToggle(bool isOn, std::function<void(bool)> callback) {
  engine::ui::Toggle* toggle = ceilShadows.Get();
  if (!toggle) return;
  // Set before the listener is added, so the starting state does not run this callback.
  toggle->SetIsOn(isOn);
  if (callback) toggle->onValueChanged.AddListener(std::move(callback));
}
void LightSettingsView::SetMainLightToggle(std::function<void(bool)> callback) {
  // Only later switches are reported; the toggle keeps the state it was built with.
  if (engine::ui::Toggle* t = mainLight.Get()) t->onValueChanged.AddListener(std::move(callback));
}
void LightSettingsView::SetMainLightShadowsToggle(std::function<void(bool)> callback) {
  if (engine::ui::Toggle* t = mainLightShadows.Get()) t->onValueChanged.AddListener(std::move(callback));
}
void LightSettingsView::SetAutoPointsLightsToggle(std::function<void(bool)> callback) {
  if (engine::ui::Toggle* t = autoPointsLights.Get()) t->onValueChanged.AddListener(std::move(callback));
}

bool LightSettingsView::IsPostProcessProfilesDropdownActive() const {
  const engine::ui::Dropdown* d = postprocessProfiles.Get();
  // Active in the hierarchy, so a dropdown in a closed window counts as inactive even if its own
  // flag is on.
  return d && d->GetSceneObject().ActiveInHierarchy();
}

void LightSettingsView::HideGIpresets() {
  if (engine::SceneObject* row = GIpresetsGo.Get()) row->SetActive(false);
}

// Flips the object's own flag directly and leaves the right slot out of it, unlike
// LightSettingsPanel::ShowHide.
void LightSettingsView::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }

/* LightSettingsController */

void LightSettingsController::OnStart() {
  // References already set are kept and only the empty ones are looked up. Each may still be null
  // afterwards, so later uses test them.
  if (!lightsManager.Exists()) lightsManager = LightsManager::inst();
  if (!autoIntensicty.Exists()) autoIntensicty = AutoIntensity::inst();
  if (!profilesManager.Exists()) profilesManager = PostProcessProfilesManager::inst();
  LightSettingsView* v = view.Get();
  // Without a view nothing is connected. The three Init methods below use the view untested and
  // rely on this check.
  if (!v) return;
  if (const AutoIntensity* sun = autoIntensicty.Get()) {
    v->SetDayLight(sun->maxIntensity, sun->maxLightIntesityRestriction.x, sun->maxLightIntesityRestriction.y);
    v->SetNightLight(sun->minIntensity, sun->minLightIntesityRestriction.x, sun->minLightIntesityRestriction.y);
  }
  // The lists are filled before SetCurrentValues can run, because the current entries are found by
  // text among the options.
  InitPostProfiles();
  InitLightSettings();
  InitSkyboxes();
  v->HideGIpresets();
  const engine::Handle<LightSettingsController> self(this);
  // The state can change while the window is closed, so it is read again at each showing. The
  // handle guards against a view that outlives the controller.
  v->onShow.Add([self] {
    if (self.Exists()) self->SetCurrentValues();
  });
  v->SetCeilShadowsToggle(PlanManager::CeilShadowsActive, [self](bool on) {
    if (self.Exists()) self->SetActiveShadowsFromCeil(on);
  });
  v->SetMainLightToggle([self](bool on) {
    if (self.Exists()) self->OnSetActiveMainLight(on);
  });
  v->SetMainLightShadowsToggle([self](bool on) {
    if (self.Exists()) self->OnSetActiveMainLightShadows(on);
  });
  if (lightsManager.Exists()) {
    // The lambda holds the manager itself, so a switch goes straight to it and does not depend on
    // this controller still existing.
    const engine::Handle<LightsManager> lights = lightsManager;
    v->SetAutoPointsLightsToggle([lights](bool on) {
      if (lights.Exists()) lights->SetEnableDefaultPointsLights(on);
    });
  }
  // The window may already be shown before its first frame.
  if (v->GetSceneObject().ActiveInHierarchy()) SetCurrentValues();
}

void LightSettingsController::InitPostProfiles() {
  PostProcessProfilesManager* profiles = profilesManager.Get();
  if (!profiles) return;
  // The vector lives only for this call and is passed by address. Its order matters: the
  // dropdown's index is handed to SelectProfile unchanged.
  const std::vector<std::string> names = profiles->GetAvailablePrifilesNames();
  const engine::Handle<PostProcessProfilesManager> target(profiles);
  view->SetPostprocessProfiles(&names, [target](int index) {
    if (target.Exists()) target->SelectProfile(index);
  });
}

void LightSettingsController::InitLightSettings() {
  const engine::Handle<LightSettingsController> self(this);
  // Colour is 0 and sky is 1. SetAmbientModeIndex and SelectSkybox rely on this order.
  view->SetAmbinetLightMode({kColor, kSkybox}, [self](int index) {
    if (self.Exists()) self->SetAmbientModeIndex(index);
  });
}

void LightSettingsController::InitSkyboxes() {
  // The program's own sky takes index 0 and the manager's follow, so dropdown index i stands for
  // sky i - 1. Without a manager the list has that one entry.
  std::vector<std::string> names{kDefaultSky};
  if (const SkyBoxManager* sky = SkyBoxManager::Instance()) names.insert(names.end(), sky->skyboxes.begin(), sky->skyboxes.end());
  const engine::Handle<LightSettingsController> self(this);
  view->SetAvailableSkyboxes(names, [self](int index) {
    if (self.Exists()) self->SelectSkybox(index);
  });
}

void LightSettingsController::SetCurrentValues() {
  LightSettingsView* v = view.Get();
  if (!v) return;
  SetCurrentAmbientMode();
  SetCurrentPostProfile();
  SetCurrentSkybox();
  if (const AutoIntensity* sun = autoIntensicty.Get()) {
    // The sun's angles and phase come from AutoIntensity, the object the controls act on, so the
    // window shows where the sun stands now and not where a slider was left.
    v->SetHRotationValue(sun->_hRotation);
    v->SetVRotationValue(sun->_vRotation);
    v->SetPhaseSlider(sun->phase);
  }
  // Set without notifying, so reading the plan's state does not call SetActiveShadowsFromCeil.
  if (engine::ui::Toggle* ceil = v->ceilShadows.Get()) ceil->SetIsOnWithoutNotify(PlanManager::CeilShadowsActive);
}

// Flat is shown as the colour entry and each other ambient mode as the sky, since the list has
// just these two.
void LightSettingsController::SetCurrentAmbientMode() {
  if (LightSettingsView* v = view.Get())
    v->SetCurrentAmbientLightMode(engine::RenderSettings::GetAmbientMode() == engine::AmbientMode::Flat ? kColor : kSkybox);
}

void LightSettingsController::SetCurrentPostProfile() {
  LightSettingsView* v = view.Get();
  const PostProcessProfilesManager* profiles = profilesManager.Get();
  if (v && profiles) v->SetCurrentPostProccessOption(profiles->GetCurrentSelectedPostProcessProfileName());
}

void LightSettingsController::UpdateCurrentPostprocessProfile() {
  // A hidden dropdown is skipped; SetCurrentValues brings it up to date at the next showing.
  if (const LightSettingsView* v = view.Get(); v && v->IsPostProcessProfilesDropdownActive()) SetCurrentPostProfile();
}

void LightSettingsController::SetCurrentSkybox() {
  LightSettingsView* v = view.Get();
  const SkyBoxManager* sky = SkyBoxManager::Instance();
  if (!v || !sky) return;
  // The sky that comes with the program goes by its own name in the panel.
  std::string lower = sky->CurrentSkybox;
  // The cast matters: tolower is undefined for negative values, which plain char can give for the
  // bytes of non-Latin names.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The lower-case copy serves the test only. An empty name, "Default" or "defaultSky" shows the
  // program's own entry; other names go to the list as spelled, since the match there is exact.
  v->SetCurrentSkybox(lower.empty() || lower.find("default") != std::string::npos ? kDefaultSky : sky->CurrentSkybox);
}

void LightSettingsController::SetAmbientModeIndex(int index) {
  // Index 0 is the flat colour; any other index selects the sky.
  engine::RenderSettings::SetAmbientMode(index == 0 ? engine::AmbientMode::Flat : engine::AmbientMode::Skybox);
}

void LightSettingsController::SelectSkybox(int index) {
  // A sky that fails to load is logged and the method ends, so the ambient mode and its dropdown
  // stay as they were.
  try {
    if (SkyBoxManager* sky = SkyBoxManager::Instance()) {
      if (index == 0)
        sky->SetDefaultSkybox();
      else
        sky->LoadSkyBox(index - 1);
    }
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "sky box choice");
    return;
  }
  if (LightSettingsView* v = view.Get())
    if (engine::ui::Dropdown* mode = v->ambientLightMode.Get()) {
      // Choosing a sky also makes it the ambient source. Going through the dropdown keeps the
      // control in step, and its listener from InitLightSettings sets the mode.
      mode->SetValue(1);
      return;
    }
  // Without that dropdown there is no listener to set the mode, so it is set directly.
  SetAmbientModeIndex(1);
}

void LightSettingsController::SetActiveShadowsFromCeil(bool active) {
  // A scene without a plan ignores the switch.
  if (PlanManager* plan = Plan()) plan->SetActiveCeilShadow(active);
}

void LightSettingsController::OnSetActiveMainLight(bool active) {
  if (AutoIntensity* sun = autoIntensicty.Get()) sun->SetActiveMainLight(active);
}

void LightSettingsController::OnSetActiveMainLightShadows(bool active) {
  if (AutoIntensity* sun = autoIntensicty.Get()) sun->SetActiveMainLightShadows(active);
}

/* LightSettingsPanel */

void LightSettingsPanel::SwitchPanel(bool show) {
  if (show)
    ShowPanel();
  else
    Hide();
}

// Goes through the right slot, which manages its panels, whereas Show only switches this object
// on.
void LightSettingsPanel::ShowPanel() { TexturesRightSlot::ShowCurrentPanel(GetSceneObject()); }

void LightSettingsPanel::Show() { GetSceneObject().SetActive(true); }

void LightSettingsPanel::Hide() {
  if (GetSceneObject().ActiveSelf()) TexturesRightSlot::HidePanel(GetSceneObject());
}

void LightSettingsPanel::ShowHide() {
  // Decided by real visibility: a panel whose own flag is on under an inactive parent is shown,
  // not hidden.
  if (IsShown())
    Hide();
  else
    ShowPanel();
}

bool LightSettingsPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

std::string LightSettingsPanel::GetPanelName() const { return GetSceneObject().GetName(); }

void LightSettingsPanel::OnDisable() {
  // Runs however the panel was closed, so the button does not stay pressed. Quiet, because a
  // notification could run the button's own listeners while the panel is closing.
  if (engine::ui::Toggle* button = _toggleButton.Get()) button->SetIsOnWithoutNotify(false);
}

/* THE WINDOW */

namespace {

using namespace PanelRows;

}  // namespace

// Builds from the top down: y starts at the upper padding and falls with each row, so a new row
// has to lower it for those after it. The listeners of most controls come later, in the
// controller's OnStart.
LightSettingsController& CreateLightSettingsWindow(engine::SceneObject& canvas) {
  engine::SceneObject& panelObject = CreateRightSlotPanel(canvas, "LightSettingsPanel", kWidth);
  auto* panel = panelObject.AddComponent<LightSettingsPanel>();
  auto* view = panelObject.AddComponent<LightSettingsView>();
  float y = -kPad;
  AddLabel(panelObject, "Title", "Освещение", y);
  y -= 30;
  AddLabel(panelObject, "ProfilesTitle", "Постобработка", y);
  view->postprocessProfiles = &AddDropdown(panelObject, "Profiles", y - 26);
  // 26 for the caption above the list, then one row for the list itself.
  y -= 26 + kRow;
  // The custom profile's values, in their own tab of the right slot.
  engine::SceneObject& custom = CreateLabelledButton(panelObject, "Настроить", {}, {0, 1});
  Place(custom, y, 32);
  custom.AddComponent<engine::ui::Button>()->onClick.AddListener([] {
    // The tab is looked up at the click, inactive ones included, so it may be created after this
    // window. If there is none, the click does nothing.
    if (engine::World* world = engine::World::CurrentOrNull())
      if (auto* tab = world->FindObjectOfType<PostProcessCustomSettingsView>(true))
        TexturesRightSlot::ShowCurrentPanel(tab->GetSceneObject());
  });
  y -= kRow;
  AddLabel(panelObject, "AmbientTitle", "Окружающий свет", y);
  view->ambientLightMode = &AddDropdown(panelObject, "AmbientMode", y - 26);
  y -= 26 + kRow;
  AddLabel(panelObject, "SkyboxTitle", "Небо", y);
  view->skyboxes = &AddDropdown(panelObject, "Skyboxes", y - 26);
  y -= 26 + kRow;
  engine::SceneObject& giRow = engine::ui::CreateUIObject("GIPresets", &panelObject.GetTransform());
  Place(giRow, y, 32);
  // This row and the toggle after it share the same y on purpose of layout only: y is not lowered
  // between them, and OnStart hides the row through HideGIpresets.
  view->GIpresetsGo = &giRow;
  view->ceilShadows = &AddToggle(panelObject, "Тени от потолка", y, PlanManager::CeilShadowsActive);
  y -= kRow;
  view->mainLight = &AddToggle(panelObject, "Солнце", y, true);
  y -= kRow;
  view->mainLightShadows = &AddToggle(panelObject, "Тени от солнца", y, false);
  y -= kRow;
  view->autoPointsLights = &AddToggle(panelObject, "Свет в комнатах", y, false);
  y -= kRow;
  // The sun and sky colours and the sun's intensity.
  auto* sky = panelObject.AddComponent<SkyBoxSettings>();
  const engine::Handle<SkyBoxSettings> skyHandle(sky);
  // Makes a click action from a SkyBoxSettings method. The handle and the method pointer are
  // copied into it, so it can outlast this function.
  auto swatchAction = [skyHandle](void (SkyBoxSettings::*open)()) {
    return [skyHandle, open] {
      if (skyHandle.Exists()) (skyHandle.Get()->*open)();
    };
  };
  // The sun's turn about the vertical: a ring beside the three colour rows, the handle where the
  // pointer presses or drags on it.
  constexpr float kRing = 56;
  engine::SceneObject& ring = CreateCircleSlider(panelObject, "SunDirection", kRing).GetSceneObject();
  Place(ring, y - 15, kRing, kWidth - kPad - kRing, kRing);
  // Turned about its centre: the ring's local origin is where the angles are measured from.
  auto* ringRect = engine::ui::RectTransform::Of(ring);
  ringRect->SetPivot({0.5f, 0.5f});
  // Place positioned the top left corner. With the pivot now in the centre the same position would
  // shift the ring by half its size, so it is moved 56 / 2 = 28 right and 28 down to stay where it
  // was.
  ringRect->SetAnchoredPosition(ringRect->GetAnchoredPosition() + engine::Vector2(kRing / 2, -kRing / 2));
  view->vSunRotation = ring.GetComponent<UICircleSlider>();
  view->vSunRotation->onRotationUpdate.AddListener([](float degrees) {
    // Looked up at each turn, because the controller is created further down and gets its
    // AutoIntensity only in OnStart. Until then the shared instance is used, and without one the
    // turn is ignored.
    LightSettingsController* controller = LightSettingsController::inst();
    AutoIntensity* sun = controller ? controller->autoIntensicty.Get() : nullptr;
    if (!sun) sun = AutoIntensity::inst();
    if (sun) sun->SetVerticalRotation(degrees);
  });
  sky->lightColor = &AddSwatch(panelObject, "Цвет солнца", y, swatchAction(&SkyBoxSettings::SetMainLightColor));
  sky->groundColor = &AddSwatch(panelObject, "Цвет земли", y, swatchAction(&SkyBoxSettings::SetGroundColor));
  sky->ambientColor = &AddSwatch(panelObject, "Цвет окружения", y, swatchAction(&SkyBoxSettings::SetAmbientLightColor));
  engine::ui::Slider& intensity = AddSlider(panelObject, "SunIntensity", "Яркость солнца", y, 0, 3, false);
  intensity.onValueChanged.AddListener([skyHandle](float v) {
    if (skyHandle.Exists()) skyHandle->SetMainLightIntensity(v);
  });
  sky->lightIntensity = &intensity;
  y -= 28 + kRow + 14;
  const engine::Handle<LightSettingsPanel> self(panel);
  engine::SceneObject& close = CreateLabelledButton(panelObject, "Закрыть", {}, {0, 1});
  Place(close, y, 36);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->SwitchPanel(false);
  });
  // Hidden once its parts are in place; the top button or another caller shows it.
  panelObject.SetActive(false);

  // On a separate object, because a component on the hidden panel would not get its first-frame
  // step, and the lists and listeners would be missing until the panel was first shown.
  auto* controller = engine::SceneObject::Create("LightSettingsController")->AddComponent<LightSettingsController>();
  // Has to be set before the controller's OnStart, which connects nothing without a view.
  controller->view = view;

  // The top-panel button, beside the textures button.
  engine::SceneObject& button = CreateLabelledButton(canvas, "Освещение", {}, {0, 1});
  auto* buttonRect = engine::ui::RectTransform::Of(button);
  // Measured from the button's top left corner: 10 from the canvas's left edge and 54 below its
  // top.
  buttonRect->SetPivot({0, 1});
  buttonRect->SetAnchoredPosition({10, -54});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->ShowHide();
  });
  return *controller;
}

}  // namespace DuduverudIzeriv
