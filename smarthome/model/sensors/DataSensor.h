#pragma once
// DataSensor: a measuring device (temperature, humidity and the like): a list of float readings.

#include <memory>
#include <string>
#include <vector>

#include "smarthome/model/sensors/BaseSensor.h"

namespace DuduverudIzeriv::SensorModel {

class DataSensor : public BaseSensor {
 public:
  std::vector<SensorFloatParam> sensorParams;

  void Fields(engine::JsonFields& f) override;
  // Every reading's change goes to the model; once.
  void Init() override;
  // The readings whose editable is set.
  std::vector<SensorParam*> GetSensorParams() override;
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::DataSensor); }

  // Sets the first reading of that name; another name is logged as "No param <name>".
  void SetParam(const std::string& paramName, const SensorValue& value);
  // Each reading's text form followed by "\n", editable or not.
  std::string ToString() const;
};

}  // namespace DuduverudIzeriv::SensorModel
