#pragma once
// Camera settings: how the room camera reacts to input (move, rotate and zoom steps in 3D, move and
// zoom steps in the 2D plan, distance from the floor, smoothing and the speed of the on-screen move
// buttons). CameraSettingsController keeps the record under "CameraSettings", applies it to the
// room camera at start and after every change and fills the sliders of CameraSettingsView. Each
// step goes to the camera as set; each speed is the default speed scaled by the step's share of its
// default, times 0.9 (so the defaults give a move speed of 13.5, a rotate speed of 9 and 4.5 for
// the others).

#include <functional>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Button;
class Slider;
class Toggle;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class RoomCamera;

struct CameraSettings : engine::JsonRecord {
  float moveStep = 15;
  engine::Vector2 moveStepMinMax{1, 20};
  float moveSpeed = 15;
  float rotateStep = 5;
  engine::Vector2 rotateStepMinMax{1, 15};
  float rotateSpeed = 10;
  float zoomStep = 0.5f;
  engine::Vector2 zoomStepMinMax{0.1f, 5};
  float zoomSpeed = 5;
  float move2dStep = 0.25f;
  engine::Vector2 move2dStepMinMax{0.05f, 1.1f};
  float move2dSpeed = 5;
  float zoom2dStep = 0.5f;
  engine::Vector2 zoom2dStepMinMax{0.1f, 2};
  float zoom2dSpeed = 5;
  float distanceFromFloor = 0.5f;
  engine::Vector2 distanceFromFloorMinMax{0.1f, 1};
  float dumpingValue = 4;
  engine::Vector2 dumpingValueMinMax{2, 6};
  bool enableDumping = true;
  float moveSpeedByButtons = 10;
  engine::Vector2 minMaxmoveSpeedByButtons{1, 20};

  void Fields(engine::JsonFields& f) override;
};

class CameraSettingsView : public engine::Component {
 public:
  using Callback = std::function<void(float)>;
  // Each may be absent.
  engine::Handle<engine::ui::Slider> moveStepSlider, rotateStepSlider, zoomStepSlider, move2dStepSlider,
      zoom2dStepSlider, dumpingFactorSlider, distanceFromFloorSlider, moveStepUIButtonsSlider;
  engine::Handle<engine::ui::Button> resetButton;
  engine::Handle<engine::ui::Toggle> enableDumpingToggle;

  // Range and value first, then the callback: the initial value is not reported.
  static void InitSlider(engine::ui::Slider* slider, float value, float min, float max, Callback callback);
  void InitDumpingToggle(bool value, std::function<void(bool)> callback);
  void SetResetButtonCallback(std::function<void()> onReset);
  void SetAcitve(bool active);
};

class CameraSettingsController : public engine::Component {
 public:
  engine::Handle<CameraSettingsView> cameraSettingsView;
  engine::Handle<RoomCamera> roomCamera;  // found at start when not set
  CameraSettings cameraSettings;
  CameraSettings cameraDefaultSettings;

  void LoadCameraSettings();
  void UpdateMoveStep(float value);
  void UpdateRotateStep(float value);
  void UpdateZoomStep(float value);
  void UpdateMove2dStep(float value);
  void UpdateZoom2dStep(float value);
  void UpdateDumping(float value);
  void UpdateDistanceFromFloor(float value);
  void EnableDumping(bool on);
  void UpdateMoveSpeedByButtons(float value);
  void OnSettingsUpdated();
  void ResetCameraSettings();
  void UpdateView();
  void SaveCameraSettings() const;
  static void DeleteCameraSettings();
  void ApplyToCamera();
  // (step, speed) for a new step: speed = newStep / defaultStep × defaultSpeed × 0.9.
  static engine::Vector2 SetValue(float newStep, float defaultStep, float defaultSpeed);

 protected:
  void OnStart() override;

 private:
  void InitView();
};

}  // namespace DuduverudIzeriv
