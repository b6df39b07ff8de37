#pragma once
// SensorsModelManager: the registry of the company's device models, one list per kind, filled by
// merging the sensors catalog files as they arrive and searched by model name. The lists only
// grow; a model stays where it is for the life of the registry, so the pointers it answers stay
// valid. The models are templates: a placed device works on its own copy.
// Lifecycle: OnCreate registers the one instance (MonoSingleton). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "smarthome/model/sensors/SensorModelData.h"

namespace DuduverudIzeriv {

class SensorsModelManager : public MonoSingleton<SensorsModelManager> {
 public:
  SensorsModelManager() = default;
  // The registry owns its models; a copy of its scene object starts without one.
  SensorsModelManager(const SensorsModelManager&) = delete;
  SensorsModelManager& operator=(const SensorsModelManager&) = delete;

  std::vector<std::unique_ptr<SensorModel::AlertSensor>> alertSensors;
  std::vector<std::unique_ptr<SensorModel::ControlSensor>> controlSensors;
  std::vector<std::unique_ptr<SensorModel::DataSensor>> dataSensors;
  std::vector<std::unique_ptr<SensorModel::ControlSensorRGB>> rgbSensors;
  std::vector<std::unique_ptr<SensorModel::SensorHub>> hubSensors;
  std::vector<std::unique_ptr<SensorModel::OpenCloseSensor>> openCloseSensors;
  std::vector<std::unique_ptr<SensorModel::MotionSensor>> motionSensors;
  std::vector<std::unique_ptr<SensorModel::CameraSensor>> cameraSensors;

  // Appends the models of one catalog file after those present (alert, camera, control, data,
  // hub, motion, RGB, open/close); nothing is replaced. Text that is not a catalog is logged and
  // changes nothing: false. Empty text adds nothing.
  bool MergeSensors(const std::string& json);

  // The first model of the name (exact, letter case counts) in the order alert, control, data,
  // RGB, hub, open/close, motion, camera; a miss logs "No sensor model <name>" and is null.
  SensorModel::BaseSensor* GetBaseSensor(const std::string& name) const;
  // The models of the names in their order, misses left out.
  std::vector<SensorModel::BaseSensor*> GetSensors(const std::vector<std::string>& names) const;
  SensorModel::AlertSensor* GetAlertSensor(const std::string& name) const;
  SensorModel::ControlSensor* GetControlSensor(const std::string& name) const;
  SensorModel::ControlSensorRGB* GetRGBSensor(const std::string& name) const;
  // The data sensor named as the registry's scene object.
  SensorModel::DataSensor* GetDataSensor() const;
  // Models of every kind.
  std::size_t Count() const;
};

}  // namespace DuduverudIzeriv
