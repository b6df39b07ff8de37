#pragma once
// SensorData: the scene's lists of device models by kind and the set of all of them; it starts
// empty and the planner does not fill it yet.
// Lifecycle: OnCreate registers the one instance (MonoSingleton). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/DataSensor.h"

namespace DuduverudIzeriv {

class SensorData : public MonoSingleton<SensorData> {
 public:
  std::vector<std::shared_ptr<SensorModel::ControlSensor>> controlSensors;
  std::vector<std::shared_ptr<SensorModel::DataSensor>> dataSensors;
  std::vector<std::shared_ptr<SensorModel::AlertSensor>> alertSensors;
  std::vector<std::shared_ptr<SensorModel::ControlSensorRGB>> controlSensorRGBs;
  std::vector<std::shared_ptr<SensorModel::BaseSensor>> allSensors;  // each model once

  // The first member of allSensors with that name, or null.
  SensorModel::BaseSensor* FindSensorByName(const std::string& name) const {
    for (const auto& sensor : allSensors)
      if (sensor && sensor->name == name) return sensor.get();
    return nullptr;
  }
};

}  // namespace DuduverudIzeriv
