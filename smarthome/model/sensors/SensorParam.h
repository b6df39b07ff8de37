#pragma once
// The typed parameters of a device model: the family SensorParam (float, integer, flag, text and
// colour), the general value they exchange (SensorValue), and the actions other objects bind to a
// parameter (AssignedAction). A parameter never rejects a value: floats and integers are clamped
// into their range, and a range whose ends are equal takes anything.
//
// Events (never written, never copied): onStateCnanged (the previous on-state, raised by a float
// value crossing zero while it has subscribers), onValueChanged (the new value), onParamChanged
// (the parameter) and onUpdateAssignedAction (an action given the new value). A value change
// raises them in that order. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/SmartHomeServerHttpRequest.h"

namespace DuduverudIzeriv::SensorModel {

// A parameter's value of any kind; monostate is no value.
using SensorValue = std::variant<std::monostate, float, std::int32_t, bool, std::string, engine::Color>;
enum class SensorValueType { None, Float, Integer, Bool, String, Color };

SensorValueType TypeOf(const SensorValue& value);
// The value's default text on the wire: numbers in the invariant general form, a flag as "True"
// or "False", a colour as "RGBA(r, g, b, a)" with three decimals each.
std::string InvariantText(const SensorValue& value);

struct AssignedAction : engine::JsonRecord {
  std::string objectName;  // the id of the object that acts
  std::string actionName;  // "OnValueChanged", "OnStateChanaged" or "OnColorChanged"
  ActionValueType actionValueType = ActionValueType::None;
  SensorValue value;  // the value last passed; not written

  void Fields(engine::JsonFields& f) override;
  // The same object, action and value type.
  bool SameAs(const AssignedAction& other) const {
    return objectName == other.objectName && actionName == other.actionName && actionValueType == other.actionValueType;
  }
};

class SensorParam : public engine::JsonRecord {
 public:
  std::string name;
  std::string units;
  std::string groupName;
  std::string groupTitle;
  bool visibleView = true;
  bool observable = true;
  bool editable = true;
  bool additionalController = false;
  bool active = true;
  bool canBeSwitched = false;
  bool additionalView = true;
  std::int32_t maxListeners = -1;  // -1: no limit
  float maxPower = -1;             // watts; 0 or less: none
  std::string textParamOn;
  std::string textParamOff;
  SensorPredicates predicateType = SensorPredicates::None;
  SensorValue predicateValue;  // not written
  SmartHomeServerHttpRequest httpRequest;  // an empty address: the parameter sends no request
  ConnectionType connectionType = ConnectionType::None;
  std::int32_t currentListeners = 0;  // not written
  std::vector<AssignedAction> assignedActions;

  engine::Event<bool> onStateCnanged;
  engine::Event<const SensorValue&> onValueChanged;
  engine::Event<SensorParam&> onParamChanged;
  engine::Event<AssignedAction&> onUpdateAssignedAction;

  void Fields(engine::JsonFields& f) override;

  // The parameter as one line of a device summary: "name: value units".
  virtual std::string ToString() const;
  virtual float Step() const { return 0; }
  // A value of another kind than the parameter's own is logged as an error and changes nothing.
  virtual void SetValue(const SensorValue& value) { (void)value; }
  virtual SensorValue GetValue() const { return {}; }
  virtual SensorValueType GetValueType() const { return SensorValueType::None; }
  virtual SensorValue GetMinValue() const { return {}; }
  virtual SensorValue GetMaxValue() const { return {}; }
  virtual std::string GetValueText() const;
  virtual void SetActive(bool value);
  virtual bool HaveDimmer() const { return false; }
  virtual bool IsOn() const { return active; }
  virtual void TurnUp() {}
  virtual void TurnDown() {}
  virtual void SetPreicateValue(SensorValue value) { predicateValue = std::move(value); }

  // maxPower followed by " Вт", or the empty text when there is none.
  std::string GetMaxPowerText() const;
  bool CanAddListeners() const { return maxListeners == -1 || currentListeners < maxListeners; }
  // Counts a listener in or out; the count never goes below 0.
  void CountListeners(bool add);
  bool CanBeUpdatedByOtherSensor() const { return editable && observable; }

  void AssignAction(AssignedAction action) { assignedActions.push_back(std::move(action)); }
  // Removes the first action of the same object, name and value type.
  void RemoveAction(const AssignedAction& action);
  void UpdateAssignedAction(const AssignedAction& action);
  void UpdateAssignedAction(const std::string& objectName, const std::string& actionName, ActionValueType type,
                            const SensorValue& value);
  // The first action of the object, or null.
  AssignedAction* GetAssignedActionForObject(const std::string& objectName);

  // Applies another parameter's change: `targetValue`, when it holds a value other than the float
  // -1, replaces the passed value and its type.
  void UpdateParamByEnotherParam(SensorValue valueAssignTo, SensorValueType typeAssignTo,
                                 const SensorValue& targetValue = {});
  // Puts the value (when `pastParamValue`) and each of `additionalParams` (query name, value text)
  // into the request's address and hands the address to `onMakeRequest`; without an address
  // nothing happens.
  void MakeHttpRequest(const std::function<void(const std::string&)>& onMakeRequest,
                       const std::vector<std::pair<std::string, std::string>>* additionalParams, bool pastParamValue);

  void SetPreicateType(int index) { predicateType = static_cast<SensorPredicates>(index); }
  const std::string& OwnerId() const { return ownerId_; }
  void OwnerId(std::string id) { ownerId_ = std::move(id); }

 protected:
  // onValueChanged with the value, then (only when someone listens) each action given the value.
  void RaiseValueChange();
  // Logs a value of the wrong kind; true when `value` holds `expected`.
  bool CheckType(const SensorValue& value, SensorValueType expected) const;

 private:
  std::string ownerId_;
};

class SensorFloatParam : public SensorParam {
 public:
  float floatValue = 0;
  float minValue = 0;
  float maxValue = 0;
  float step = 1;

  void Fields(engine::JsonFields& f) override;
  std::string ToString() const override;
  float Step() const override { return step; }
  void Step(float value) { step = value; }
  // Takes a float or an integer.
  void SetValue(const SensorValue& value) override;
  SensorValue GetValue() const override { return floatValue; }
  SensorValueType GetValueType() const override { return SensorValueType::Float; }
  SensorValue GetMinValue() const override { return minValue; }
  SensorValue GetMaxValue() const override { return maxValue; }
  // An on/off channel (one step spans the range) jumps to an end; any other keeps its value.
  void SetActive(bool value) override;
  bool HaveDimmer() const override;
  bool IsOn() const override { return active && floatValue > 0; }
  void TurnUp() override { SetValue(floatValue + step); }
  void TurnDown() override { SetValue(floatValue - step); }

  bool IsNotMin() const { return minValue == maxValue || minValue < floatValue; }
  bool IsSupported() const { return minValue != maxValue; }
};

class SensorIntParam : public SensorParam {
 public:
  std::int32_t intValue = 0;
  std::int32_t minValue = 0;
  std::int32_t maxValue = 0;
  std::int32_t step = 1;

  void Fields(engine::JsonFields& f) override;
  std::string ToString() const override;
  // Takes an integer or a float (truncated).
  void SetValue(const SensorValue& value) override;
  SensorValue GetValue() const override { return intValue; }
  SensorValueType GetValueType() const override { return SensorValueType::Integer; }
  void TurnUp() override { SetValue(intValue + step); }
  void TurnDown() override { SetValue(intValue - step); }

  bool IsNotMin() const { return minValue == maxValue || minValue < intValue; }
};

class SensorBoolParam : public SensorParam {
 public:
  bool boolValue = false;

  void Fields(engine::JsonFields& f) override;
  std::string ToString() const override;
  void SetValue(const SensorValue& value) override;
  SensorValue GetValue() const override { return boolValue; }
  SensorValueType GetValueType() const override { return SensorValueType::Bool; }
  std::string GetValueText() const override;
};

class SensorStringParam : public SensorParam {
 public:
  std::string stringValue;

  void Fields(engine::JsonFields& f) override;
  std::string ToString() const override;
  void SetValue(const SensorValue& value) override;
  SensorValue GetValue() const override { return stringValue; }
  SensorValueType GetValueType() const override { return SensorValueType::String; }
};

class SensorColorParam : public SensorParam {
 public:
  engine::Color colorValue{0, 0, 0, 0};

  void Fields(engine::JsonFields& f) override;
  std::string ToString() const override;
  void SetValue(const SensorValue& value) override;
  SensorValue GetValue() const override { return colorValue; }
  SensorValueType GetValueType() const override { return SensorValueType::Color; }
};

}  // namespace DuduverudIzeriv::SensorModel
