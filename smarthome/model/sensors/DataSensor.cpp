/*
 * Keeps a list of float readings that are wired once, listed for editing and set by name. A value
 * given to SetParam goes through the reading's own SetValue, which limits it and raises the
 * reading's events.
 */
#include "smarthome/model/sensors/DataSensor.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv::SensorModel {

void DataSensor::Fields(engine::JsonFields& f) {
  BaseSensor::Fields(f);
  f("sensorParams", sensorParams);
}

void DataSensor::Init() {
  if (inited) return;
  // Without this guard a second call would wire every reading again.
  inited = true;
  for (SensorFloatParam& p : sensorParams) WireParamChange(p);
}

// The pointers lead into sensorParams itself, so adding or removing a reading can leave them
// dangling.
std::vector<SensorParam*> DataSensor::GetSensorParams() {
  std::vector<SensorParam*> params;
  for (SensorFloatParam& p : sensorParams)
    if (p.editable) params.push_back(&p);
  return params;
}

std::unique_ptr<BaseSensor> DataSensor::Deserialize(const std::string& json) const {
  auto model = std::make_unique<DataSensor>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

void DataSensor::SetParam(const std::string& paramName, const SensorValue& value) {
  for (SensorFloatParam& p : sensorParams)
    if (p.name == paramName) {
      p.SetValue(value);
      return;
    }
  engine::Log::Error("No param " + paramName);
}

std::string DataSensor::ToString() const {
  std::string text;
  for (const SensorFloatParam& p : sensorParams) text += p.ToString() + "\n";
  return text;
}

}  // namespace DuduverudIzeriv::SensorModel
