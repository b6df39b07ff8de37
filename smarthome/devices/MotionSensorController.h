#pragma once
// MotionSensorController: a placed motion sensor. Its zone (FrustumTool on the carrier) follows
// the `radius` and `angle` parameters and is drawn while the carrier is selected; every frame the
// walking characters are tested against it (after a detection not again before `period` seconds),
// a detection raises the alarm `state` and restarts the switch-off timer (`timeout` seconds of game
// time; 0 keeps the alarm on). A character entering the carrier's trigger volume tells the
// listeners "on" once until it leaves. CameraSensorController behaves the same.
// Main thread only.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/TaskScheduler.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorKindControllers.h"
#include "smarthome/model/sensors/AlertSensor.h"

namespace DuduverudIzeriv {

class AlertSensorView;
class FrustumTool;
class FurnitureController;

class MotionSensorController : public SensorController {
 public:
  void SetView(SensorView* view) override;
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  // The carrier set at creation stays the attached object.
  void AttachToRoomObject(engine::SceneObject* object) override { (void)object; }
  void OnStateChanaged(bool state) override;

  void Switch();
  void AlertOn();
  void AlertOff();
  void EnableFrustum();
  void DisableFrustum();
  void SetFrustrumRadius(float value);
  void SetFrustrumRadius(const SensorModel::SensorValue& value);
  void SetFrustrumAngle(float value);
  void SetFrustrumAngle(const SensorModel::SensorValue& value);
  void SetFrustrumAspect(float value);

  // A collider entering or leaving the trigger volume (the overlap pass calls these).
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

  FrustumTool* Frustum() const;
  SensorModel::MotionSensor* Model() const { return _model; }
  bool MotionDetected() const { return _motionDeteceted; }
  float LastUpdateTime() const { return _lastUpdateTime; }

 protected:
  void OnUpdate() override;
  // A parameter change passes on as every device's does (listeners, links, then object
  // listeners); between the two the badge shows it.
  void UpdateBadge(SensorModel::SensorParam& param) override;
  void OnDestroy() override;
  void CreateFrustum();
  // The characters' colliders tagged "Character" that overlap the carrier's trigger colliders now.
  void UpdateTriggerVolume();

  SensorModel::MotionSensor* _model = nullptr;
  engine::Handle<AlertSensorView> _view;
  engine::Handle<FrustumTool> _frustrumTool;
  std::vector<engine::Handle<engine::Collider>> _enteredColliders;
  float _lastUpdateTime = 0;
  float _frustrumRadius = 0;
  float _frustrumFov = 0;
  float _frustrumValue = 0;
  bool _motionDeteceted = false;
  engine::TaskHandle _timeOutCoroutine;
  engine::Handle<FurnitureController> _fc;

 private:
  void AlertEvent();
  void LaunchTimerOff();
  KindSubscriptions subscriptions_;
  KindSubscriptions selection_;
};

class CameraSensorController : public MotionSensorController {
 public:
  void SetView(SensorView* view) override;
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;

 private:
  void CreateCamera() {}
};

}  // namespace DuduverudIzeriv
