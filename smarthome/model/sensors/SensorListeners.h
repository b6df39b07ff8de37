#pragma once
// The contracts through which a device parameter reaches whatever listens to it: every listener
// (ISensorListener), a room object driven by device parameters (IObjectToSensorListener), a
// device following another device's parameter (ISensorToSensorListener), and the furniture
// activator (IActivator) that lets a device drive its furniture and describes that furniture to
// the planner. The placed devices answer ListenerType::Sensor, the activators RoomObject.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/SensorRecords.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class FurnitureController;

enum class ListenerType : std::int32_t { RoomObject = 0, Sensor = 1 };

enum class ActivatorType : std::int32_t { Switch = 0, Light = 1, Device = 2, Socket = 3, Animation = 4 };

// A parameter a listener offers to be driven by a link, by name and value type.
struct AvailableParam {
  std::string paramName;
  SensorModel::SensorValueType paramType = SensorModel::SensorValueType::None;
};

class ISensorListener {
 public:
  virtual ~ISensorListener() = default;
  virtual std::string GetName() = 0;
  // The identity used in project records and condition keys.
  virtual std::string GetId() = 0;
  virtual engine::SceneObject* AssignedRoomObject() = 0;
  virtual ListenerType GetListenerType() = 0;
  // None (an empty optional) where the listener offers nothing.
  virtual std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam* param) = 0;
  virtual std::optional<std::vector<AvailableParam>> GetAvailableParams() = 0;
  virtual void AddCondition(const std::string& key, SensorModel::SensorPredicates predicate, const std::string& paramName,
                            float paramValue, float conditionValue) = 0;
  // The condition stored under the key; null when none.
  virtual ListenerCondition* GetCondition(const std::string& key) = 0;
};

class IObjectToSensorListener : public virtual ISensorListener {
 public:
  virtual void OnValueChanged(float value) = 0;
  virtual void OnParamChanged(SensorModel::SensorParam* param) = 0;
  virtual void OnStateChanaged(bool state) = 0;
  virtual void OnColorChanged(const engine::Color& color) = 0;
  virtual void UpdateParam(const std::string& paramName, SensorModel::SensorValueType type,
                           const SensorModel::SensorValue& value, const std::string& targetParamName,
                           const SensorModel::SensorValue& targetValue) = 0;
};

class ISensorToSensorListener : public virtual ISensorListener {
 public:
  virtual void OnAssignParamChanged(const SensorModel::SensorValue& value, SensorModel::SensorValueType type,
                                    int paramIndex, const SensorModel::SensorValue& targetValue) = 0;
  virtual void OnAttachedToSensorParam(SensorModel::SensorParam* param) = 0;
  virtual void OnRemovedFromSensorParam(SensorModel::SensorParam* param) = 0;
  virtual TimeCondition* GetTimeCondition(const std::string& key) = 0;
};

// Channels: -2 the device has no channel, -1 not connected, 0 a channel of its own, 1 and more a
// channel shared by every device with the same number.
class IActivator {
 public:
  virtual ~IActivator() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void Switch() = 0;
  virtual void IncreaceValue(float step) = 0;
  virtual void DecreaceValue(float step) = 0;
  virtual void SetValue(float value) = 0;
  virtual std::vector<SensorModel::SensorType> GetSupportedSensorType() = 0;
  virtual void SetController(FurnitureController* controller) = 0;
  virtual std::string GetIconUrl() = 0;
  virtual void SetIconUrl(const std::string& url) = 0;
  virtual engine::Color GetIconColor() = 0;
  virtual void SetIconColor(const engine::Color& color) = 0;
  virtual std::int32_t GetChannelNumber() = 0;
  virtual void SetChannelNumber(std::int32_t channel) = 0;
  virtual ActivatorType GetActivatorType() = 0;
  engine::Event<> onActivated;
  engine::Event<> onDeactivated;
};

}  // namespace DuduverudIzeriv
