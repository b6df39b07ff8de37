#pragma once
// The kinds of placed devices: what the badge's clicks, drags and arrows do and how the badge
// follows the device. ControlSensorController (switches, relays, dimmers), RGBSensorController
// (colour lamps), DataSensorController (measuring sensors), AlertSensorController (alarms) and
// OpenCloseSensorController (door and window contacts). Each holds its model and badge typed as
// its kind's, subscribes in SetModel and SetView and lets go of its subscriptions when destroyed.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/DataSensor.h"

namespace DuduverudIzeriv {

class AlertSensorView;
class ControlSensorView;
class DataSensorView;
class RGBSensorView;

// Subscriptions a kind holds; a copy of a template starts with none.
struct KindSubscriptions {
  std::vector<engine::Subscription> list;
  KindSubscriptions() = default;
  KindSubscriptions(const KindSubscriptions&) {}
  KindSubscriptions& operator=(const KindSubscriptions&) { return *this; }
};

class ControlSensorController : public SensorController {
 public:
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  void SetView(SensorView* view) override;
  bool IsControlSensor() override { return true; }

  void SetValue(float value);
  void SetOn(bool on);
  void TurnOn() { SetOn(true); }
  void TurnOff() { SetOn(false); }
  virtual void Switch();
  void ChangeValue(float x, float y);
  void TurnUp();
  void TurnDown();

 protected:
  void UpdateBadge(SensorModel::SensorParam& param) override;
  void OnDestroy() override;
  std::string CurrentViewParam() const;

  SensorModel::ControlSensor* _model = nullptr;
  engine::Handle<ControlSensorView> _view;
  KindSubscriptions subscriptions_;
};

class RGBSensorController : public ControlSensorController {
 public:
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  void SetView(SensorView* view) override;
  bool IsControlSensor() override { return false; }
  // The menu's on/off toggle switches the parameter itself.
  void ChangeState(SensorModel::SensorParam* param, bool state) override;
  void ChangeColor(const engine::Color& color) override;
  void OnColorChanged(const engine::Color& color) override;
  void Switch() override;

 protected:
  void UpdateBadge(SensorModel::SensorParam& param) override;
  SensorModel::ControlSensorRGB* _rgb = nullptr;
};

class DataSensorController : public SensorController {
 public:
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  void SetView(SensorView* view) override;
  void SetValue(const std::string& key, const SensorModel::SensorValue& value);

 protected:
  void UpdateBadge(SensorModel::SensorParam& param) override;
  void OnDestroy() override;
  SensorModel::DataSensor* _model = nullptr;
  engine::Handle<DataSensorView> _view;
  KindSubscriptions subscriptions_;
};

class AlertSensorController : public SensorController {
 public:
  void SetModel(std::unique_ptr<SensorModel::BaseSensor> model) override;
  void SetView(SensorView* view) override;
  // Watches the object's animation (its opening and closing) through its animation activator.
  void AttachToRoomObject(engine::SceneObject* object) override;
  void OnStateChanaged(bool state) override;
  void Switch();
  void AlertOn();
  void AlertOff();

 protected:
  void UpdateBadge(SensorModel::SensorParam& param) override;
  void OnDestroy() override;
  virtual void OnObjectOpened();
  virtual void OnObjectClosed();
  SensorModel::AlertSensor* _model = nullptr;
  engine::Handle<AlertSensorView> _view;
  KindSubscriptions subscriptions_;
  KindSubscriptions watch_;
};

// Follows the watched object: opened sets `state` and `opened`; closed clears `state` and then
// `opened` (the `closed` parameter is not driven by the object).
class OpenCloseSensorController : public AlertSensorController {
 protected:
  void OnObjectOpened() override;
  void OnObjectClosed() override;
  SensorModel::OpenCloseSensor* Contact() const { return dynamic_cast<SensorModel::OpenCloseSensor*>(_model); }
};

}  // namespace DuduverudIzeriv
