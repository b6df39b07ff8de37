/*
 * Stores the values of device parameters and tells listeners about changes. Each kind's SetValue
 * checks or converts the incoming value, stores it, calls RaiseValueChange and ends with
 * onParamChanged. RaiseValueChange sends the value to onValueChanged and then to the assigned
 * actions one by one. A change coming from another parameter enters through
 * UpdateParamByEnotherParam, which passes it to SetValue or SetActive. Values become text in two
 * ways: DisplayText for the user, InvariantText for requests.
 */
#include "smarthome/model/sensors/SensorParam.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace DuduverudIzeriv::SensorModel {

namespace {

const char* TypeName(SensorValueType type) {
  switch (type) {
    case SensorValueType::None: return "none";
    case SensorValueType::Float: return "float";
    case SensorValueType::Integer: return "integer";
    case SensorValueType::Bool: return "flag";
    case SensorValueType::String: return "text";
    case SensorValueType::Color: return "colour";
  }
  return "?";
}

// The value as the user reads it: numbers in the Russian culture.
std::string DisplayText(const SensorValue& value) {
  if (const float* f = std::get_if<float>(&value)) return engine::NumberFormat::ToText(*f);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  if (const engine::Color* c = std::get_if<engine::Color>(&value)) {
    // The decimal mark is a comma here, so semicolons keep the channels apart.
    return "RGBA(" + engine::NumberFormat::ToText(c->r) + "; " + engine::NumberFormat::ToText(c->g) + "; " +
           engine::NumberFormat::ToText(c->b) + "; " + engine::NumberFormat::ToText(c->a) + ")";
  }
  return "";
}

// The longest finite float takes a sign, 39 digits, the point, three decimals and the ending zero,
// 45 characters in all, so the buffer holds it.
std::string Fixed3(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  return buffer;
}

}  // namespace

// The case numbers are the positions of the alternatives inside SensorValue, so its order and this
// list must change together. An empty value is None.
SensorValueType TypeOf(const SensorValue& value) {
  switch (value.index()) {
    case 1: return SensorValueType::Float;
    case 2: return SensorValueType::Integer;
    case 3: return SensorValueType::Bool;
    case 4: return SensorValueType::String;
    case 5: return SensorValueType::Color;
    default: return SensorValueType::None;
  }
}

// MakeHttpRequest puts this text into the request, so it must not follow the user's number format
// as DisplayText does.
std::string InvariantText(const SensorValue& value) {
  if (const float* f = std::get_if<float>(&value)) return engine::NumberFormat::ToInvariantText(*f);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  if (const engine::Color* c = std::get_if<engine::Color>(&value))
    return "RGBA(" + Fixed3(c->r) + ", " + Fixed3(c->g) + ", " + Fixed3(c->b) + ", " + Fixed3(c->a) + ")";
  return "";
}

void AssignedAction::Fields(engine::JsonFields& f) {
  // The action's value is not written; RaiseValueChange fills it from the parameter before an
  // action is sent.
  JsonRecord::Fields(f);
  f("objectName", objectName);
  f("actionName", actionName);
  f("actionValueType", actionValueType);
}

// ----------------------------------------------------------------------------------------------
// SensorParam

void SensorParam::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("units", units);
  f("groupName", groupName);
  f("groupTitle", groupTitle);
  f("visibleView", visibleView);
  f("observable", observable);
  f("editable", editable);
  f("additionalController", additionalController);
  f("active", active);
  f("canBeSwitched", canBeSwitched);
  f("additionalView", additionalView);
  // Only the limit is written; the current count is kept at run time by CountListeners.
  f("maxListeners", maxListeners);
  f("maxPower", maxPower);
  f("textParamOn", textParamOn);
  f("textParamOff", textParamOff);
  f("predicateType", predicateType);
  f("httpRequest", httpRequest);
  f("connectionType", connectionType);
  f("assignedActions", assignedActions);
}

std::string SensorParam::ToString() const { return name + ": " + DisplayText(GetValue()) + units; }

// Unlike ToString, this leaves out the name and puts a blank before the units, even when there are
// none.
std::string SensorParam::GetValueText() const { return DisplayText(GetValue()) + " " + units; }

// The base form changes the flag alone: the value stays and onValueChanged is not raised.
void SensorParam::SetActive(bool value) {
  active = value;
  onParamChanged(*this);
}

std::string SensorParam::GetMaxPowerText() const {
  return maxPower > 0 ? engine::NumberFormat::ToText(maxPower) + " Вт" : std::string();
}

void SensorParam::CountListeners(bool add) {
  // Attention: a removal the count never saw would otherwise leave room for one listener too many.
  currentListeners = add ? currentListeners + 1 : std::max(0, currentListeners - 1);
}

void SensorParam::RemoveAction(const AssignedAction& action) {
  const auto it = std::find_if(assignedActions.begin(), assignedActions.end(),
                               [&](const AssignedAction& a) { return a.SameAs(action); });
  if (it != assignedActions.end()) assignedActions.erase(it);
}

void SensorParam::UpdateAssignedAction(const AssignedAction& action) {
  UpdateAssignedAction(action.objectName, action.actionName, action.actionValueType, action.value);
}

// An entry with the same object and action name gets only the new value; its type stays. Otherwise
// the object's first entry is turned into the new action, and an object without one gets a new
// entry. With "On" stored for a lamp, a call for "Off" on that lamp rewrites the entry instead of
// adding a second.
void SensorParam::UpdateAssignedAction(const std::string& objectName, const std::string& actionName,
                                       ActionValueType type, const SensorValue& value) {
  for (AssignedAction& a : assignedActions)
    if (a.actionName == actionName && a.objectName == objectName) {
      a.value = value;
      return;
    }
  AssignedAction* target = GetAssignedActionForObject(objectName);
  if (!target) {
    AssignedAction added;
    added.objectName = objectName;
    assignedActions.push_back(std::move(added));
    // Taken after the push, which may move the elements.
    target = &assignedActions.back();
  }
  target->actionValueType = type;
  target->actionName = actionName;
  target->value = value;
}

// The pointer leads into assignedActions and must not be kept while that list grows or shrinks.
AssignedAction* SensorParam::GetAssignedActionForObject(const std::string& objectName) {
  for (AssignedAction& a : assignedActions)
    if (a.objectName == objectName) return &a;
  return nullptr;
}

void SensorParam::UpdateParamByEnotherParam(SensorValue valueAssignTo, SensorValueType typeAssignTo,
                                            const SensorValue& targetValue) {
  const float* targetFloat = std::get_if<float>(&targetValue);
  // A target value replaces the incoming one unless it is empty or the float -1, which means no
  // target. For an incoming float 25, a target of 60 passes on 60, while a target of -1 passes on
  // 25.
  if (TypeOf(targetValue) != SensorValueType::None && !(targetFloat && *targetFloat == -1.0f)) {
    valueAssignTo = targetValue;
    typeAssignTo = TypeOf(targetValue);
  }
  // Equal types hand the value over. Otherwise a float or bool can only switch the parameter: 0.5
  // or true activates it, 0 or false deactivates it. Other mismatched types are dropped without a
  // log entry.
  if (GetValueType() == typeAssignTo) {
    SetValue(valueAssignTo);
  } else if (typeAssignTo == SensorValueType::Float) {
    if (const float* f = std::get_if<float>(&valueAssignTo)) SetActive(*f > 0);
  } else if (typeAssignTo == SensorValueType::Bool) {
    if (const bool* b = std::get_if<bool>(&valueAssignTo)) SetActive(*b);
  }
}

// Nothing is sent from here: the request parameters are set and the url is handed to the callback,
// which is not called when the url is empty.
void SensorParam::MakeHttpRequest(const std::function<void(const std::string&)>& onMakeRequest,
                                  const std::vector<std::pair<std::string, std::string>>* additionalParams,
                                  bool pastParamValue) {
  if (httpRequest.url.empty()) return;
  if (pastParamValue) httpRequest.SetRequestParam(httpRequest.paramName, InvariantText(GetValue()));
  if (additionalParams)
    for (const auto& [query, text] : *additionalParams) httpRequest.SetRequestParam(query, text);
  if (onMakeRequest) onMakeRequest(httpRequest.url);
}

void SensorParam::RaiseValueChange() {
  onValueChanged(GetValue());
  // With nobody listening, the actions keep their former values.
  if (onUpdateAssignedAction.Empty()) return;
  // By index: a handler may add actions.
  for (std::size_t i = 0; i < assignedActions.size(); ++i) {
    // Read anew for each action, since a handler may have set the parameter in between.
    assignedActions[i].value = GetValue();
    // A copy goes out: when a handler adds an action the list may move its elements, and a
    // reference into it would dangle.
    AssignedAction action = assignedActions[i];
    onUpdateAssignedAction(action);
  }
}

// The float and int kinds call this only after their own conversions have failed, so there it
// serves just to log the refusal.
bool SensorParam::CheckType(const SensorValue& value, SensorValueType expected) const {
  if (TypeOf(value) == expected) return true;
  engine::Log::Error("[SensorParam] " + name + " takes a " + TypeName(expected) + " value, not a " +
                     TypeName(TypeOf(value)) + " one");
  return false;
}

// ----------------------------------------------------------------------------------------------
// The kinds

void SensorFloatParam::Fields(engine::JsonFields& f) {
  SensorParam::Fields(f);
  f("floatValue", floatValue);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("step", step);
}

std::string SensorFloatParam::ToString() const { return name + ": " + engine::NumberFormat::ToText(floatValue) + units; }

void SensorFloatParam::SetValue(const SensorValue& value) {
  float v;
  if (const float* f = std::get_if<float>(&value)) {
    v = *f;
  } else if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
    v = static_cast<float>(*i);
  } else {
    CheckType(value, SensorValueType::Float);
    return;
  }
  floatValue = v;
  // Equal bounds mean no limit. Reversed bounds are put in order first, as std::clamp requires.
  // With 0 and 100, a value of 130 becomes 100.
  if (minValue != maxValue) floatValue = std::clamp(floatValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // Judged by the limited value, not the requested one: with bounds 0 and 100, -5 is stored as 0
  // and counts as off.
  const bool on = floatValue > 0;
  if (on != active && !onStateCnanged.Empty()) onStateCnanged(active);
  active = on;
  RaiseValueChange();
  onParamChanged(*this);
}

void SensorFloatParam::SetActive(bool value) {
  // A step as wide as the range leaves two positions, so switching moves the value: from 0 to 1
  // with step 1, true sets 1 and false sets 0, with all the events of SetValue. A parameter from 0
  // to 100 with step 5 keeps its value and changes only the flag.
  if (step == maxValue - minValue) {
    SetValue(value ? maxValue : minValue);
    return;
  }
  SensorParam::SetActive(value);
}

// There must be positions between the ends: 0 to 100 by 5 is a dimmer, 0 to 1 by 1 is not.
bool SensorFloatParam::HaveDimmer() const { return minValue < maxValue && step > 0 && step != maxValue - minValue; }

void SensorIntParam::Fields(engine::JsonFields& f) {
  SensorParam::Fields(f);
  f("intValue", intValue);
  f("minValue", minValue);
  f("maxValue", maxValue);
  f("step", step);
}

std::string SensorIntParam::ToString() const { return name + ": " + std::to_string(intValue) + units; }

void SensorIntParam::SetValue(const SensorValue& value) {
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
    intValue = *i;
  } else if (const float* f = std::get_if<float>(&value)) {
    // The fraction is cut off, not rounded: 2.9 becomes 2 and -2.9 becomes -2.
    intValue = static_cast<std::int32_t>(*f);
  } else {
    CheckType(value, SensorValueType::Integer);
    return;
  }
  if (minValue != maxValue) intValue = std::clamp(intValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // Unlike the float and bool kinds, this one leaves the active flag as it was.
  RaiseValueChange();
  onParamChanged(*this);
}

void SensorBoolParam::Fields(engine::JsonFields& f) {
  SensorParam::Fields(f);
  f("boolValue", boolValue);
}

std::string SensorBoolParam::ToString() const { return name + ": " + (boolValue ? "Вкл" : "Выкл") + units; }

void SensorBoolParam::SetValue(const SensorValue& value) {
  // Numbers are not converted: a value of another type is logged and refused before anything
  // changes.
  if (!CheckType(value, SensorValueType::Bool)) return;
  boolValue = std::get<bool>(value);
  // The flag follows the value before the events go out, so handlers see both in step.
  active = boolValue;
  RaiseValueChange();
  onParamChanged(*this);
}

// The parameter's own texts come first, with the built-in words standing in for empty ones; units
// are not added.
std::string SensorBoolParam::GetValueText() const {
  if (IsOn()) return textParamOn.empty() ? "Вкл" : textParamOn;
  return textParamOff.empty() ? "Выкл" : textParamOff;
}

void SensorStringParam::Fields(engine::JsonFields& f) {
  SensorParam::Fields(f);
  f("stringValue", stringValue);
}

std::string SensorStringParam::ToString() const { return name + ": " + stringValue + units; }

void SensorStringParam::SetValue(const SensorValue& value) {
  if (!CheckType(value, SensorValueType::String)) return;
  stringValue = std::get<std::string>(value);
  RaiseValueChange();
  onParamChanged(*this);
}

void SensorColorParam::Fields(engine::JsonFields& f) {
  SensorParam::Fields(f);
  f("colorValue", colorValue);
}

// Only the three colour channels, without name, units or alpha.
std::string SensorColorParam::ToString() const {
  return engine::NumberFormat::ToText(colorValue.r) + ":" + engine::NumberFormat::ToText(colorValue.g) + ":" +
         engine::NumberFormat::ToText(colorValue.b);
}

void SensorColorParam::SetValue(const SensorValue& value) {
  if (!CheckType(value, SensorValueType::Color)) return;
  // Stored first, because RaiseValueChange takes what it sends from GetValue.
  colorValue = std::get<engine::Color>(value);
  RaiseValueChange();
  onParamChanged(*this);
}

}  // namespace DuduverudIzeriv::SensorModel
