#pragma once
// SensorModelData: one sensors catalog file, the device models of each kind in lists of their
// own. SensorsModelConfig: the authoring aid that holds one and writes or reads its text.

#include <string>
#include <vector>

#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/DataSensor.h"
#include "smarthome/model/sensors/SensorHub.h"

namespace DuduverudIzeriv::SensorModel {

struct SensorModelData : engine::JsonRecord {
  std::string name;  // the catalog's name
  std::vector<AlertSensor> alertSensors;
  std::vector<ControlSensor> controlSensors;
  std::vector<DataSensor> dataSensors;
  std::vector<ControlSensorRGB> rgbSensors;
  std::vector<SensorHub> hubSensors;
  std::vector<OpenCloseSensor> openCloseSensors;
  std::vector<MotionSensor> motionSensors;
  std::vector<CameraSensor> cameraSensors;

  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv::SensorModel

namespace DuduverudIzeriv {

struct SensorsModelConfig {
  SensorModel::SensorModelData sensorModelData;

  std::string ParseToJson() const;
  // Replaces sensorModelData by the record read from `json`; text that is not a JSON object throws
  // engine::JsonError and leaves it as it was.
  void ParseFromJson(const std::string& json);
};

}  // namespace DuduverudIzeriv
