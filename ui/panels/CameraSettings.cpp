/*
 * Keeps the camera's tuning values as one stored JSON record, shows them on sliders and a toggle,
 * and pushes them to the room camera. At start the controller loads the record, fills the controls
 * without firing their callbacks, then applies the values. From then on a moved control calls its
 * Update method, which writes one field of cameraSettings and goes through OnSettingsUpdated to
 * apply and store the whole record. Reset takes the same road by letting the controls report their
 * changes. cameraDefaultSettings is the fixed reference from which speeds are scaled.
 */
#include "ui/panels/CameraSettings.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kKey = "CameraSettings";

// Treats two ranges as equal when they lie less than 0.00001 apart (the square is compared with
// 1e-10), so tiny rounding on the trip through JSON text does not look like a changed range.
bool SamePair(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

// The strings are the keys of the stored record, so renaming one cuts off values already saved
// under the old name.
void CameraSettings::Fields(engine::JsonFields& f) {
  f("moveStep", moveStep);
  f("moveStepMinMax", moveStepMinMax);
  f("moveSpeed", moveSpeed);
  f("rotateStep", rotateStep);
  f("rotateStepMinMax", rotateStepMinMax);
  f("rotateSpeed", rotateSpeed);
  f("zoomStep", zoomStep);
  f("zoomStepMinMax", zoomStepMinMax);
  f("zoomSpeed", zoomSpeed);
  f("move2dStep", move2dStep);
  f("move2dStepMinMax", move2dStepMinMax);
  f("move2dSpeed", move2dSpeed);
  f("zoom2dStep", zoom2dStep);
  f("zoom2dStepMinMax", zoom2dStepMinMax);
  f("zoom2dSpeed", zoom2dSpeed);
  f("distanceFromFloor", distanceFromFloor);
  f("distanceFromFloorMinMax", distanceFromFloorMinMax);
  f("dumpingValue", dumpingValue);
  f("dumpingValueMinMax", dumpingValueMinMax);
  f("enableDumping", enableDumping);
  f("moveSpeedByButtons", moveSpeedByButtons);
  f("minMaxmoveSpeedByButtons", minMaxmoveSpeedByButtons);
}

/* VIEW */

void CameraSettingsView::InitSlider(engine::ui::Slider* slider, float value, float min, float max, Callback callback) {
  if (!slider) return;
  // Old listeners go before the range and value change, so a second initialisation neither stacks
  // callbacks nor lets an old one hear of it. Listeners added elsewhere to this slider are dropped
  // too.
  slider->onValueChanged.RemoveAllListeners();
  slider->SetRange(min, max);
  slider->SetValueWithoutNotify(value);
  if (callback) slider->onValueChanged.AddListener(std::move(callback));
}

void CameraSettingsView::InitDumpingToggle(bool value, std::function<void(bool)> callback) {
  if (!enableDumpingToggle.Exists()) return;
  enableDumpingToggle->onValueChanged.RemoveAllListeners();
  enableDumpingToggle->SetIsOnWithoutNotify(value);
  if (callback) enableDumpingToggle->onValueChanged.AddListener(std::move(callback));
}

void CameraSettingsView::SetResetButtonCallback(std::function<void()> onReset) {
  if (!resetButton.Exists()) return;
  resetButton->onClick.RemoveAllListeners();
  if (onReset) resetButton->onClick.AddListener(std::move(onReset));
}

void CameraSettingsView::SetAcitve(bool active) { GetSceneObject().SetActive(active); }

/* CONTROLLER */

void CameraSettingsController::LoadCameraSettings() {
  const std::string text = engine::Settings::GetString(kKey, "");
  CameraSettings loaded;
  if (!text.empty()) {
    try {
      loaded = engine::JsonUtility::FromJson<CameraSettings>(text);
    } catch (const std::exception& e) {
      // An unreadable record leaves the defaults in force.
      engine::Log::Warning(std::string("The stored camera settings are not readable: ") + e.what());
      loaded = CameraSettings{};
    }
  }
  // A record saved with a different move range is brought to the current one, and its step is
  // reset because it was chosen on the old scale. A stored range of 1 to 50 with step 40 becomes 1
  // to 20 with step 15.
  const CameraSettings d;
  if (!SamePair(loaded.moveStepMinMax, d.moveStepMinMax)) {
    loaded.moveStepMinMax = d.moveStepMinMax;
    // Repeats the member default of moveStep, as 0.25 below repeats that of move2dStep; a changed
    // default has to be changed here as well.
    loaded.moveStep = 15;
  }
  if (!SamePair(loaded.move2dStepMinMax, d.move2dStepMinMax)) {
    loaded.move2dStepMinMax = d.move2dStepMinMax;
    loaded.move2dStep = 0.25f;
  }
  cameraSettings = loaded;
}

// The defaults must be in place before ApplyToCamera, which divides by their steps. That method is
// called directly instead of through OnSettingsUpdated, so starting up does not write the record.
void CameraSettingsController::OnStart() {
  if (!roomCamera.Exists()) roomCamera = RoomCamera::inst();
  cameraDefaultSettings = CameraSettings{};
  LoadCameraSettings();
  InitView();
  ApplyToCamera();
}

void CameraSettingsController::InitView() {
  CameraSettingsView* view = cameraSettingsView.Get();
  if (!view) return;
  // The callbacks hold a handle instead of a bare this and test it when they run, because a
  // control may outlive the controller.
  const engine::Handle<CameraSettingsController> self(this);
  // Turns an Update method into a slider callback; the inner lambda copies the handle and the
  // method pointer, since it lives on in the slider after this function returns.
  auto call = [self](void (CameraSettingsController::*f)(float)) {
    return [self, f](float v) {
      if (self.Exists()) (self.Get()->*f)(v);
    };
  };
  const CameraSettings& s = cameraSettings;
  using V = CameraSettingsView;
  V::InitSlider(view->moveStepSlider.Get(), s.moveStep, s.moveStepMinMax.x, s.moveStepMinMax.y,
                call(&CameraSettingsController::UpdateMoveStep));
  V::InitSlider(view->rotateStepSlider.Get(), s.rotateStep, s.rotateStepMinMax.x, s.rotateStepMinMax.y,
                call(&CameraSettingsController::UpdateRotateStep));
  V::InitSlider(view->zoomStepSlider.Get(), s.zoomStep, s.zoomStepMinMax.x, s.zoomStepMinMax.y,
                call(&CameraSettingsController::UpdateZoomStep));
  V::InitSlider(view->move2dStepSlider.Get(), s.move2dStep, s.move2dStepMinMax.x, s.move2dStepMinMax.y,
                call(&CameraSettingsController::UpdateMove2dStep));
  V::InitSlider(view->zoom2dStepSlider.Get(), s.zoom2dStep, s.zoom2dStepMinMax.x, s.zoom2dStepMinMax.y,
                call(&CameraSettingsController::UpdateZoom2dStep));
  view->SetResetButtonCallback([self] {
    if (self.Exists()) self->ResetCameraSettings();
  });
  V::InitSlider(view->dumpingFactorSlider.Get(), s.dumpingValue, s.dumpingValueMinMax.x, s.dumpingValueMinMax.y,
                call(&CameraSettingsController::UpdateDumping));
  V::InitSlider(view->distanceFromFloorSlider.Get(), s.distanceFromFloor, s.distanceFromFloorMinMax.x,
                s.distanceFromFloorMinMax.y, call(&CameraSettingsController::UpdateDistanceFromFloor));
  view->InitDumpingToggle(s.enableDumping, [self](bool on) {
    if (self.Exists()) self->EnableDumping(on);
  });
  V::InitSlider(view->moveStepUIButtonsSlider.Get(), s.moveSpeedByButtons, s.minMaxmoveSpeedByButtons.x,
                s.minMaxmoveSpeedByButtons.y, call(&CameraSettingsController::UpdateMoveSpeedByButtons));
}

// defaultStep must not be zero; ApplyToCamera tests that first. With the rotate defaults of step 5
// and speed 10, a new step of 10 gives 10 / 5 × 10 × 0.9 = 18.
engine::Vector2 CameraSettingsController::SetValue(float newStep, float defaultStep, float defaultSpeed) {
  return {newStep, newStep / defaultStep * defaultSpeed * 0.9f};
}

void CameraSettingsController::ApplyToCamera() {
  RoomCamera* camera = roomCamera.Get();
  if (!camera) return;
  const CameraSettings& d = cameraDefaultSettings;
  const CameraSettings& s = cameraSettings;
  // Each step as set; each speed the default speed scaled by the step's share of its default.
  auto apply = [](float step, float defaultStep, float defaultSpeed, float& cameraStep, float& cameraSpeed) {
    // A zero default step gives no ratio to scale by, so the speed stays at 0.9 of its default
    // whatever the step.
    const engine::Vector2 v = defaultStep != 0 ? SetValue(step, defaultStep, defaultSpeed)
                                               : engine::Vector2(step, defaultSpeed * 0.9f);
    cameraStep = v.x;
    cameraSpeed = v.y;
  };
  // The reference step and speed come from the defaults, not from the camera's current values, so
  // repeated calls do not compound the 0.9.
  apply(s.moveStep, d.moveStep, d.moveSpeed, camera->moveStep, camera->moveSpeed);
  apply(s.rotateStep, d.rotateStep, d.rotateSpeed, camera->rotateStep, camera->rotateSpeed);
  apply(s.zoomStep, d.zoomStep, d.zoomSpeed, camera->zoomStep, camera->zoomSpeed);
  apply(s.move2dStep, d.move2dStep, d.move2dSpeed, camera->move2dStep, camera->move2dSpeed);
  apply(s.zoom2dStep, d.zoom2dStep, d.zoom2dSpeed, camera->zoom2dStep, camera->zoom2dSpeed);
  camera->SetDumpingFactor(s.dumpingValue);
  // Through the camera's setter, which moves the target to the new height; a height already in
  // force leaves the view where it is (the start view stays as framed).
  if (camera->heightFromFloor != s.distanceFromFloor) camera->SetDistanceFromFloor(s.distanceFromFloor);
  camera->SetEnableDumping(s.enableDumping);
  camera->moveStepSizeByUIButtons = s.moveSpeedByButtons;
}

// Both calls work on the whole record, so a slider that reports many values during a drag rewrites
// the record for each of them.
void CameraSettingsController::OnSettingsUpdated() {
  ApplyToCamera();
  SaveCameraSettings();
}

void CameraSettingsController::UpdateMoveStep(float value) {
  cameraSettings.moveStep = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateRotateStep(float value) {
  cameraSettings.rotateStep = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateZoomStep(float value) {
  cameraSettings.zoomStep = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateMove2dStep(float value) {
  cameraSettings.move2dStep = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateZoom2dStep(float value) {
  cameraSettings.zoom2dStep = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateDumping(float value) {
  cameraSettings.dumpingValue = value;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateDistanceFromFloor(float value) {
  cameraSettings.distanceFromFloor = value;
  OnSettingsUpdated();
}
void CameraSettingsController::EnableDumping(bool on) {
  cameraSettings.enableDumping = on;
  OnSettingsUpdated();
}
void CameraSettingsController::UpdateMoveSpeedByButtons(float value) {
  cameraSettings.moveSpeedByButtons = value;
  OnSettingsUpdated();
}

// Replaces the whole record before a control moves, so the first control that reports a change
// already applies and saves all defaults together.
void CameraSettingsController::ResetCameraSettings() {
  cameraSettings = CameraSettings{};
  UpdateView();
}

void CameraSettingsController::UpdateView() {
  CameraSettingsView* view = cameraSettingsView.Get();
  if (!view) return;
  // A copy, because the callbacks fired below write into cameraSettings while the remaining
  // controls are still being set.
  const CameraSettings s = cameraSettings;
  // Each control whose value changes reports it through its callback, which stores and applies it.
  auto set = [](const engine::Handle<engine::ui::Slider>& slider, float value) {
    if (slider.Exists() && slider->GetValue() != value) slider->SetValue(value);
  };
  set(view->moveStepSlider, s.moveStep);
  set(view->rotateStepSlider, s.rotateStep);
  set(view->zoomStepSlider, s.zoomStep);
  set(view->move2dStepSlider, s.move2dStep);
  set(view->zoom2dStepSlider, s.zoom2dStep);
  set(view->dumpingFactorSlider, s.dumpingValue);
  set(view->distanceFromFloorSlider, s.distanceFromFloor);
  set(view->moveStepUIButtonsSlider, s.moveSpeedByButtons);
  if (view->enableDumpingToggle.Exists() && view->enableDumpingToggle->GetIsOn() != s.enableDumping)
    view->enableDumpingToggle->SetIsOn(s.enableDumping);
}

void CameraSettingsController::SaveCameraSettings() const {
  engine::Settings::SetString(kKey, engine::JsonUtility::ToJson(cameraSettings));
}

// Removes the stored record alone; cameraSettings keeps its values in memory, and the next change
// writes the key again.
void CameraSettingsController::DeleteCameraSettings() { engine::Settings::DeleteKey(kKey); }

}  // namespace DuduverudIzeriv
