#pragma once
// The controllable devices: ControlSensor (switches, relays, dimmers, sockets: one float channel
// per zone in `values`) and ControlSensorRGB (a colour lamp). The channel operations act on every
// channel of the given name, or on all channels when the name is empty.
// Once wired: onValueChange carries a channel's new value, onStateChange whether the whole device
// is on after a channel crossed zero, onRgbChange the new colour.

#include <memory>
#include <string>
#include <vector>

#include "smarthome/model/sensors/BaseSensor.h"

namespace DuduverudIzeriv::SensorModel {

class ControlSensor : public BaseSensor {
 public:
  std::vector<SensorFloatParam> values;  // the channels
  std::vector<SensorFloatParam> data;    // listed, but neither wired nor touched by the channel operations
  engine::Event<float> onValueChange;
  engine::Event<bool> onStateChange;

  void Fields(engine::JsonFields& f) override;
  // Wires every channel once; a second call does nothing.
  void Init() override;
  std::vector<SensorParam*> GetSensorParams() override;
  // The same order as GetSensorParams, read from the lists in place.
  SensorParam* GetSensorParamByIndex(int index) override;
  SensorParam* GetSensorParamByName(const std::string& name) override;
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::Relay); }
  // One line "<group> On:<n> Off:<m>" per group name, in order of first appearance, joined by "\n".
  std::string GetParamsTextValues() override;

  void SetSensorOn(bool on, const std::string& paramName = "");
  void SetSensorValue(float value, const std::string& paramName = "");
  // Inverts each channel's own active flag.
  void Switch(const std::string& paramName = "");
  void TurnUp(const std::string& paramName = "");
  void TurnDown(const std::string& paramName = "");
  // Some channel is active above 0.
  bool IsOn() const;
  bool IsMultipleZones() const { return values.size() > 1; }
  bool HaveDimmer() const;

 protected:
  template <class F>
  void ForChannels(const std::string& paramName, F&& act) {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (paramName.empty() || values[i].name == paramName) act(values[i]);
  }
};

class ControlSensorRGB : public ControlSensor {
 public:
  SensorColorParam sensorColorParam;
  engine::Event<const engine::Color&> onRgbChange;

  void Fields(engine::JsonFields& f) override;
  // The channel wiring, then the colour; once.
  void Init() override;
  // The channels, then the colour (not `data`).
  std::vector<SensorParam*> GetSensorParams() override;
  SensorParam* GetSensorParamByIndex(int index) override;
  SensorParam* GetSensorParamByName(const std::string& name) override;
  std::unique_ptr<BaseSensor> Deserialize(const std::string& json) const override;
  SensorType GetSensorType() override { return StoredOr(SensorType::RGB); }

  // Through the colour parameter, with all its events.
  void SetRGB(const engine::Color& color) { sensorColorParam.SetValue(color); }
  // Stored directly (alpha 1); no event.
  void SetRGB(float r, float g, float b) { sensorColorParam.colorValue = engine::Color(r, g, b, 1); }
};

}  // namespace DuduverudIzeriv::SensorModel
