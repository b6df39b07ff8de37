/*
 * Writes, wires and copies the alarm models. Init turns the parameters' events into events of the
 * model, and the Deserialize overrides build a fresh, unwired object of their own class, so Init
 * has to run on the result before its changes reach anyone.
 */
#include "smarthome/model/sensors/AlertSensor.h"

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::SensorModel {

namespace {

template <class T>
std::unique_ptr<BaseSensor> Read(const std::string& json) {
  auto model = std::make_unique<T>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

}  // namespace

void AlertSensor::Fields(engine::JsonFields& f) {
  BaseSensor::Fields(f);
  f("state", state);
  f("values", values);
}

void AlertSensor::Init() {
  if (inited) return;
  inited = true;
  state.onValueChanged += [this](const SensorValue& value) {
    // The held type is tested, not assumed: a value that is not a bool raises nothing.
    if (const bool* on = std::get_if<bool>(&value)) onStateChange(*on);
  };
  WireParamChange(state);
}

std::unique_ptr<BaseSensor> AlertSensor::Deserialize(const std::string& json) const { return Read<AlertSensor>(json); }

bool AlertSensor::SetState(bool value) {
  state.SetValue(value);
  return state.boolValue;
}

void MotionSensor::Fields(engine::JsonFields& f) {
  AlertSensor::Fields(f);
  f("noMotion", noMotion);
  f("lux", lux);
  f("notActive", notActive);
  f("useNoMotion", useNoMotion);
  f("angle", angle);
  f("radius", radius);
  f("timeout", timeout);
  f("period", period);
}

std::unique_ptr<BaseSensor> MotionSensor::Deserialize(const std::string& json) const { return Read<MotionSensor>(json); }

void OpenCloseSensor::Fields(engine::JsonFields& f) {
  AlertSensor::Fields(f);
  f("opened", opened);
  f("closed", closed);
}

void OpenCloseSensor::Init() {
  // Tested before the base call, which sets inited itself; a test after it would always return and
  // leave opened and closed unwired.
  if (inited) return;
  AlertSensor::Init();
  WireParamChange(opened);
  WireParamChange(closed);
}

std::unique_ptr<BaseSensor> OpenCloseSensor::Deserialize(const std::string& json) const {
  return Read<OpenCloseSensor>(json);
}

}  // namespace DuduverudIzeriv::SensorModel
