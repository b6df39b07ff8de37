/*
 * Gives the device kinds their shared behaviour: the JSON form, parameter lookup and the path of a
 * parameter change. Lookup goes through the virtual GetSensorParams, so a kind that lists its
 * parameters gets counting and search by index or name from here. A change travels from a wired
 * parameter to OnParamChange, which passes it outward and then rebuilds the summary text.
 */
#include "smarthome/model/sensors/BaseSensor.h"

#include <algorithm>

#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv::SensorModel {

void SensorGroup::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("sensorGroupType", sensorGroupType);
  f("sensorGroupName", sensorGroupName);
  f("sensorGroupTitle", sensorGroupTitle);
  f("sensorGroupIcon", sensorGroupIcon);
  f("color", color);
}

void BaseSensor::Fields(engine::JsonFields& f) {
  Furniture::Fields(f);
  f("guid", guid);
  f("lookId", lookId);
  f("signalRaidus", signalRaidus);
  f("maxWattage", maxWattage);
  f("iconUrl", iconUrl);
  f("iconName", iconName);
  f("activeBackgroundColor", activeBackgroundColor);
  f("sensorProtocol", sensorProtocol);
  f("connectionType", connectionType);
  f("connectionsAmount", connectionsAmount);
  f("conditions", conditions);
  f("hubTag", hubTag);
  f("sensorGroup", sensorGroup);
  f("sensorType", sensorType);
}

std::string BaseSensor::Serialize() const { return engine::JsonUtility::ToJson(*this); }

// Builds a plain BaseSensor, so a kind with fields of its own has to override this or its copies
// lose them.
std::unique_ptr<BaseSensor> BaseSensor::Deserialize(const std::string& json) const {
  auto model = std::make_unique<BaseSensor>();
  engine::JsonUtility::FromJsonOverwrite(json, *model);
  return model;
}

// Hidden parameters are not counted, so the result is no bound for GetSensorParamByIndex: with
// five parameters, two of them hidden, it is 3 while the indices run to 4.
int BaseSensor::GetSensorParamsAmount() {
  const std::vector<SensorParam*> params = GetSensorParams();
  return static_cast<int>(std::count_if(params.begin(), params.end(), [](const SensorParam* p) { return p && p->visibleView; }));
}

int BaseSensor::GetParamIndex(const SensorParam* param) {
  if (!param) return -1;
  const std::vector<SensorParam*> params = GetSensorParams();
  const auto it = std::find(params.begin(), params.end(), param);
  return it == params.end() ? -1 : static_cast<int>(it - params.begin());
}

SensorParam* BaseSensor::GetSensorParamByIndex(int index) {
  const std::vector<SensorParam*> params = GetSensorParams();
  if (index < 0 || index >= static_cast<int>(params.size())) return nullptr;
  return params[static_cast<std::size_t>(index)];
}

SensorParam* BaseSensor::GetSensorParamByName(const std::string& name) {
  if (name.empty()) return nullptr;
  for (SensorParam* p : GetSensorParams())
    if (p && p->name == name) return p;
  return nullptr;
}

bool BaseSensor::IsRelay() const {
  // A stored None answers false, even for a kind whose default is a relay type, until
  // GetSensorType has stored that default.
  switch (sensorType) {
    case SensorType::Relay:
    case SensorType::Switch:
    case SensorType::Plug:
    case SensorType::Socket:
    case SensorType::RelaySocket:
    case SensorType::RelaySwitch:
      return true;
    default:
      return false;
  }
}

bool BaseSensor::IsSupportSensorType(const std::vector<SensorType>& types) {
  const SensorType own = GetSensorType();
  return std::find(types.begin(), types.end(), own) != types.end();
}

void BaseSensor::CreateConditions(const std::vector<SensorParam*>& params) {
  for (SensorParam* p : params) {
    if (!p) continue;
    SensorCondition& condition = conditions.emplace_back();
    condition.name = p->name;
    condition.SetPredicates(SensorPredicates::Equal, p);
  }
}

void BaseSensor::OnParamChange(SensorParam* param) {
  if (!param) return;
  if (IParamChangeOwner* owner = changeOwner_.owner) owner->OnOwnedParamChange(*param);
  onParamChange(*param);
  // By index: a handler may bind further actions.
  for (std::size_t i = 0; i < param->assignedActions.size(); ++i) {
    // Subscribers get a reference to this copy, which stays valid if a handler's new binding moves
    // the list's storage. The size is read again on each turn, so an action appended meanwhile is
    // raised in the same pass.
    AssignedAction action = param->assignedActions[i];
    onUpdateAssignAction(action);
  }
  // Done last, so a handler that reads ParamsText during the events above still sees the previous
  // summary.
  ParamsText = GetParamsTextValues();
}

void BaseSensor::WireParamChange(SensorParam& param) {
  param.onParamChanged += [this](SensorParam& changed) { OnParamChange(&changed); };
}

SensorType BaseSensor::StoredOr(SensorType kindDefault) {
  // The default is kept, so a later Serialize writes it: a CameraSensor asked for its type first
  // gives a copy that still answers Camera.
  if (sensorType == SensorType::None) sensorType = kindDefault;
  return sensorType;
}

}  // namespace DuduverudIzeriv::SensorModel
