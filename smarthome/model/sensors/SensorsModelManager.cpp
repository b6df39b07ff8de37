/*
 * Catalog files are parsed into temporary per-kind lists, and each model is then moved to the
 * heap, so pointers handed out earlier survive the growth of the lists. Lookups scan those lists
 * by name and return plain pointers that the registry still owns. The typed getters search one
 * kind, while GetBaseSensor tries the kinds in turn, so a name used by two kinds resolves to the
 * earlier one. A miss is logged and gives null, which GetSensors filters out and other callers
 * must check.
 */
#include "smarthome/model/sensors/SensorsModelManager.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

// Leaves the elements of `from` moved-from, so the source list must not be read afterwards.
template <class T>
void Append(std::vector<T>& from, std::vector<std::unique_ptr<T>>& to) {
  to.reserve(to.size() + from.size());
  for (T& model : from) to.push_back(std::make_unique<T>(std::move(model)));
}

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& list, const std::string& name) {
  for (const auto& model : list)
    if (model->name == name) return model.get();
  return nullptr;
}

template <class T>
T* FindOrLog(const std::vector<std::unique_ptr<T>>& list, const std::string& name) {
  T* found = FindNamed(list, name);
  if (!found) engine::Log::Error("No sensor model " + name);
  return found;
}

}  // namespace

bool SensorsModelManager::MergeSensors(const std::string& json) {
  SensorModel::SensorModelData data;
  try {
    // Parsing goes into the local `data`; an exception halfway leaves only that half filled, and
    // the registry's lists are untouched.
    engine::JsonUtility::FromJsonOverwrite(json, data);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SensorsModelManager] the sensors catalog could not be read: ") + e.what());
    return false;
  }
  // The whole file is read before any list grows.
  Append(data.alertSensors, alertSensors);
  Append(data.cameraSensors, cameraSensors);
  Append(data.controlSensors, controlSensors);
  Append(data.dataSensors, dataSensors);
  Append(data.hubSensors, hubSensors);
  Append(data.motionSensors, motionSensors);
  Append(data.rgbSensors, rgbSensors);
  Append(data.openCloseSensors, openCloseSensors);
  return true;
}

SensorModel::BaseSensor* SensorsModelManager::GetBaseSensor(const std::string& name) const {
  SensorModel::BaseSensor* found = nullptr;
  if (!found) found = FindNamed(alertSensors, name);
  if (!found) found = FindNamed(controlSensors, name);
  if (!found) found = FindNamed(dataSensors, name);
  if (!found) found = FindNamed(rgbSensors, name);
  if (!found) found = FindNamed(hubSensors, name);
  if (!found) found = FindNamed(openCloseSensors, name);
  if (!found) found = FindNamed(motionSensors, name);
  if (!found) found = FindNamed(cameraSensors, name);
  // Logged once, after all eight lists have missed; FindOrLog in the steps above would report an
  // error for each list that lacks the name.
  if (!found) engine::Log::Error("No sensor model " + name);
  return found;
}

std::vector<SensorModel::BaseSensor*> SensorsModelManager::GetSensors(const std::vector<std::string>& names) const {
  std::vector<SensorModel::BaseSensor*> found;
  found.reserve(names.size());
  // The result can be shorter than `names`, so indexes need not match. A repeated name repeats its
  // pointer: {"a", "x", "a"} with "x" unknown gives the same model twice.
  for (const std::string& name : names)
    if (SensorModel::BaseSensor* model = GetBaseSensor(name)) found.push_back(model);
  return found;
}

SensorModel::AlertSensor* SensorsModelManager::GetAlertSensor(const std::string& name) const {
  return FindOrLog(alertSensors, name);
}

SensorModel::ControlSensor* SensorsModelManager::GetControlSensor(const std::string& name) const {
  return FindOrLog(controlSensors, name);
}

SensorModel::ControlSensorRGB* SensorsModelManager::GetRGBSensor(const std::string& name) const {
  return FindOrLog(rgbSensors, name);
}

SensorModel::DataSensor* SensorsModelManager::GetDataSensor() const {
  // The object's name is read on each call, so renaming the scene object changes which model is
  // found.
  return FindOrLog(dataSensors, GetSceneObject().GetName());
}

std::size_t SensorsModelManager::Count() const {
  return alertSensors.size() + controlSensors.size() + dataSensors.size() + rgbSensors.size() + hubSensors.size() +
         openCloseSensors.size() + motionSensors.size() + cameraSensors.size();
}

}  // namespace DuduverudIzeriv
