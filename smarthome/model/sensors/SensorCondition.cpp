/*
 * Compares a device parameter with a reference value by a chosen predicate and keeps the actions
 * assigned to the condition. SetPredicates supplies the predicate and the parameter;
 * CompareCondition then reads the parameter's current value and hands both numbers to
 * ComparePredicate. A comparison only returns its result: onConditionComplete is raised by
 * CheckCondition(true).
 */
#include "smarthome/model/sensors/SensorCondition.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace DuduverudIzeriv::SensorModel {

bool ComparePredicate(SensorPredicates predicate, float listened, float reference) {
  switch (predicate) {
    case SensorPredicates::Equal: return listened == reference;
    case SensorPredicates::NotEqual: return listened != reference;
    case SensorPredicates::More: return listened > reference;
    case SensorPredicates::Less: return listened < reference;
    case SensorPredicates::EqualsAndMore: return listened >= reference;
    case SensorPredicates::EqualsAndLess: return listened <= reference;
    default: return false;
  }
}

void SensorCondition::Fields(engine::JsonFields& f) {
  JsonRecord::Fields(f);
  f("name", name);
  f("assignedActions", assignedActions);
}

SensorCondition& SensorCondition::operator=(const SensorCondition& other) {
  // Assigning a condition to itself must not cost it its link and listeners.
  if (this != &other) {
    name = other.name;
    assignedActions = other.assignedActions;
    predicate_ = other.predicate_;
    // The old link goes too, so the float comparison logs an error and fails until SetPredicates
    // is called again.
    param_ = nullptr;
    onConditionComplete.Clear();
  }
  return *this;
}

void SensorCondition::RemoveAction(const AssignedAction& action) {
  const auto it = std::find_if(assignedActions.begin(), assignedActions.end(),
                               [&](const AssignedAction& a) { return a.SameAs(action); });
  if (it != assignedActions.end()) assignedActions.erase(it);
}

bool SesnorFloatCondition::CompareCondition(const SensorValue& value) const {
  // A null link stays null through the cast, so a condition not yet linked also takes the error
  // path.
  const auto* param = dynamic_cast<const SensorFloatParam*>(LinkedParam());
  const float* reference = std::get_if<float>(&value);
  if (!param || !reference) {
    engine::Log::Error("[SesnorFloatCondition] " + name + " compares a float parameter with a float value");
    return false;
  }
  // The parameter is the left side: with More, a reading of 25 against 20 is true.
  return ComparePredicate(Predicate(), param->floatValue, *reference);
}

void SesnorFloatCondition::SetValue(const SensorValue& value) {
  if (const float* f = std::get_if<float>(&value)) value_ = *f;
}

}  // namespace DuduverudIzeriv::SensorModel
