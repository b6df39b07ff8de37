/*
 * Models a device as a list of float channels plus a list of data parameters, with a variant that
 * adds one colour. Commands go to the channels picked by a parameter name, and the channels'
 * changes come back through the handlers Init attaches, which raise the model's own events.
 * Pointers given out by the lookups point into these lists and last only while the lists are
 * unchanged.
 */
#include "smarthome/model/sensors/ControlSensor.h"

#include <algorithm>

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::SensorModel {

void ControlSensor::Fields(engine::JsonFields& f) {
  BaseSensor::Fields(f);
  f("values", values);
  f("data", data);
}

void ControlSensor::Init() {
  // Attention: without this guard a second call would wire every channel twice.
  if (inited) return;
  inited = true;
  // Only the channels present now are wired; one added to values later stays silent, as inited
  // blocks a second pass. The data parameters get no handlers here.
  for (SensorFloatParam& channel : values) {
    channel.onValueChanged += [this](const SensorValue& value) {
      if (const float* f = std::get_if<float>(&value)) onValueChange(*f);
    };
    WireParamChange(channel);
    // Subscribers get the state of the whole device, not the channel's flag: with two lit
    // channels, turning one off still sends true.
    channel.onStateCnanged += [this](bool) { onStateChange(IsOn()); };
  }
}

std::vector<SensorParam*> ControlSensor::GetSensorParams() {
  std::vector<SensorParam*> params;
  params.reserve(values.size() + data.size());
  for (SensorFloatParam& p : values) params.push_back(&p);
  for (SensorFloatParam& p : data) params.push_back(&p);
  return params;
}

// Has to keep the order of GetSensorParams, because GetParamIndex searches that list. With 3
// values and 2 data entries, index 4 is data[1] and index 5 gives null.
SensorParam* ControlSensor::GetSensorParamByIndex(int index) {
  if (index < 0) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (i < values.size()) return &values[i];
  if (i - values.size() < data.size()) return &data[i - values.size()];
  return nullptr;
}

SensorParam* ControlSensor::GetSensorParamByName(const std::string& name) {
  if (name.empty()) return nullptr;
  for (SensorFloatParam& p : values)
    if (p.name == name) return &p;
  for (SensorFloatParam& p : data)
    if (p.name == name) return &p;
  return nullptr;
}

std::unique_ptr<BaseSensor> ControlSensor::Deserialize(const std::string& json) const {
  auto model = std::make_unique<ControlSensor>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

// Groups appear in the order they are first met, and parameters without a group name are left out.
// Three parameters in group A, two of them on, give "A On:2 Off:1". The list comes from a virtual
// call, so the colour of the RGB kind counts too.
std::string ControlSensor::GetParamsTextValues() {
  const std::vector<SensorParam*> params = GetSensorParams();
  std::vector<std::string> groups;
  for (const SensorParam* p : params)
    if (!p->groupName.empty() && std::find(groups.begin(), groups.end(), p->groupName) == groups.end())
      groups.push_back(p->groupName);
  std::string text;
  for (const std::string& group : groups) {
    int on = 0;
    int off = 0;
    for (const SensorParam* p : params)
      if (p->groupName == group) ++(p->IsOn() ? on : off);
    if (!text.empty()) text += "\n";
    text += group + " On:" + std::to_string(on) + " Off:" + std::to_string(off);
  }
  return text;
}

void ControlSensor::SetSensorOn(bool on, const std::string& paramName) {
  ForChannels(paramName, [on](SensorFloatParam& c) { c.SetActive(on); });
}

void ControlSensor::SetSensorValue(float value, const std::string& paramName) {
  ForChannels(paramName, [value](SensorFloatParam& c) { c.SetValue(value); });
}

void ControlSensor::Switch(const std::string& paramName) {
  // A picked channel is flipped from its own flag, not from IsOn(), so a mixed set stays mixed: on
  // and off become off and on.
  ForChannels(paramName, [](SensorFloatParam& c) { c.SetActive(!c.active); });
}

void ControlSensor::TurnUp(const std::string& paramName) {
  ForChannels(paramName, [](SensorFloatParam& c) { c.TurnUp(); });
}

void ControlSensor::TurnDown(const std::string& paramName) {
  ForChannels(paramName, [](SensorFloatParam& c) { c.TurnDown(); });
}

bool ControlSensor::IsOn() const {
  // An active channel at value 0 counts as off, and so does a device without channels.
  return std::any_of(values.begin(), values.end(), [](const SensorFloatParam& c) { return c.active && c.floatValue > 0; });
}

bool ControlSensor::HaveDimmer() const {
  return std::any_of(values.begin(), values.end(), [](const SensorFloatParam& c) { return c.HaveDimmer(); });
}

void ControlSensorRGB::Fields(engine::JsonFields& f) {
  ControlSensor::Fields(f);
  f("sensorColorParam", sensorColorParam);
}

void ControlSensorRGB::Init() {
  // Has to come before the base call, which sets inited.
  if (inited) return;
  ControlSensor::Init();
  sensorColorParam.onValueChanged += [this](const SensorValue& value) {
    if (const engine::Color* c = std::get_if<engine::Color>(&value)) onRgbChange(*c);
  };
  WireParamChange(sensorColorParam);
}

std::vector<SensorParam*> ControlSensorRGB::GetSensorParams() {
  // The colour follows the channels, and the data entries are left out although Fields still
  // writes them. With 3 channels the colour has index 3, which GetSensorParamByIndex must match.
  std::vector<SensorParam*> params;
  params.reserve(values.size() + 1);
  for (SensorFloatParam& p : values) params.push_back(&p);
  params.push_back(&sensorColorParam);
  return params;
}

SensorParam* ControlSensorRGB::GetSensorParamByIndex(int index) {
  if (index < 0) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (i < values.size()) return &values[i];
  return i == values.size() ? &sensorColorParam : nullptr;
}

SensorParam* ControlSensorRGB::GetSensorParamByName(const std::string& name) {
  if (name.empty()) return nullptr;
  for (SensorFloatParam& p : values)
    if (p.name == name) return &p;
  // Reached only when no channel has the name, so a channel wins over a colour of the same name.
  return sensorColorParam.name == name ? &sensorColorParam : nullptr;
}

std::unique_ptr<BaseSensor> ControlSensorRGB::Deserialize(const std::string& json) const {
  auto model = std::make_unique<ControlSensorRGB>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

}  // namespace DuduverudIzeriv::SensorModel
