#pragma once
// The alarm devices: AlertSensor (an on/off alarm state), MotionSensor (with its detection
// zone), OpenCloseSensor (door and window) and CameraSensor (a motion sensor that films).
// onStateChange carries the alarm state's new value once the model is wired.

#include <memory>
#include <string>
#include <vector>

#include "smarthome/model/sensors/BaseSensor.h"

namespace DuduverudIzeriv::SensorModel {

class AlertSensor : public BaseSensor {
 public:
  SensorBoolParam state;
  std::vector<SensorFloatParam> values;  // carried: neither listed nor wired
  engine::Event<bool> onStateChange;

  void Fields(engine::JsonFields& f) override;
  // Wires `state` once: its value to onStateChange, its change to the model.
  void Init() override;
  std::vector<SensorParam*> GetSensorParams() override { return {&state}; }
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::AlertSensor); }

  // Sets the state and answers it afterwards.
  bool SetState(bool value);
  void Switch() { state.SetValue(!state.boolValue); }
  bool InsideRadius() const { return false; }
};

class MotionSensor : public AlertSensor {
 public:
  SensorBoolParam noMotion;
  SensorFloatParam lux;
  SensorBoolParam notActive;
  SensorBoolParam useNoMotion;
  SensorFloatParam angle;   // the detection zone's opening
  SensorFloatParam radius;  // and reach
  SensorFloatParam timeout;
  SensorFloatParam period;

  void Fields(engine::JsonFields& f) override;
  std::vector<SensorParam*> GetSensorParams() override { return {&state, &angle, &radius, &timeout, &lux}; }
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::Motion); }
};

class OpenCloseSensor : public AlertSensor {
 public:
  SensorBoolParam opened;
  SensorBoolParam closed;

  void Fields(engine::JsonFields& f) override;
  // The alarm wiring, then `opened` and `closed` to the model; once.
  void Init() override;
  std::vector<SensorParam*> GetSensorParams() override { return {&state, &opened, &closed}; }
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::OpenClose); }
};

// Read back as a MotionSensor: a copy reports Camera only when its stored type already says so.
class CameraSensor : public MotionSensor {
 public:
  SensorType GetSensorType() override { return StoredOr(SensorType::Camera); }
};

}  // namespace DuduverudIzeriv::SensorModel
