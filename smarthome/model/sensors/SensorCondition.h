#pragma once
// Conditions on one parameter of a device: SensorCondition (written as its name and actions
// only), the float comparison SesnorFloatCondition, SensorBoolCondition, SensorEventType and the
// predicate test shared with the listener conditions of placed devices.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonRecord.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace DuduverudIzeriv::SensorModel {

// `listened` against `reference` by the predicate, exactly; None and values outside the
// enumeration are never true.
bool ComparePredicate(SensorPredicates predicate, float listened, float reference);

class SensorCondition : public engine::JsonRecord {
 public:
  std::string name;  // the linked parameter's name
  std::vector<AssignedAction> assignedActions;
  engine::Event<> onConditionComplete;

  SensorCondition() = default;
  // A copy belongs to another model: it keeps the predicate but not the link to this model's
  // parameter (nor the listeners). A move keeps both.
  SensorCondition(const SensorCondition& other)
      : JsonRecord(other), name(other.name), assignedActions(other.assignedActions), predicate_(other.predicate_) {}
  SensorCondition& operator=(const SensorCondition& other);
  SensorCondition(SensorCondition&&) noexcept = default;
  SensorCondition& operator=(SensorCondition&&) noexcept = default;

  void Fields(engine::JsonFields& f) override;

  virtual bool CompareCondition(const SensorValue& value) const {
    (void)value;
    return false;
  }
  virtual void SetValue(const SensorValue& value) { (void)value; }

  // `sensorParam` is not owned: it is a parameter of the model that holds the condition.
  void SetPredicates(SensorPredicates predicates, SensorParam* sensorParam) {
    predicate_ = predicates;
    param_ = sensorParam;
  }
  void UpdatePredicates(SensorPredicates predicates) { predicate_ = predicates; }
  SensorPredicates Predicate() const { return predicate_; }
  SensorParam* LinkedParam() const { return param_; }
  void CheckCondition(bool complete) {
    if (complete) onConditionComplete();
  }
  void AddListener(const engine::Delegate<void()>& callback) { onConditionComplete.Add(callback); }
  void RemoveListener(const engine::Delegate<void()>& callback) { onConditionComplete.Remove(callback); }
  void AssignAction(AssignedAction action) { assignedActions.push_back(std::move(action)); }
  // Removes the first action of the same object, name and value type.
  void RemoveAction(const AssignedAction& action);

 private:
  SensorPredicates predicate_ = SensorPredicates::None;
  SensorParam* param_ = nullptr;
};

class SesnorFloatCondition : public SensorCondition {
 public:
  // The linked parameter's floatValue against `value` (a float). A linked parameter that is not a
  // float parameter, or a value that is not a float, is logged and fails.
  bool CompareCondition(const SensorValue& value) const override;
  // Stored; the comparison does not read it.
  void SetValue(const SensorValue& value) override;
  float StoredValue() const { return value_; }

 private:
  float value_ = 0;
};

class SensorBoolCondition : public SensorCondition {
 public:
  bool value = false;
};

struct SensorEventType : engine::JsonRecord {
  std::string name;
  std::string id;
  bool floatPredicate = false;

  void Fields(engine::JsonFields& f) override {
    JsonRecord::Fields(f);
    f("name", name);
    f("id", id);
    f("floatPredicate", floatPredicate);
  }
};

}  // namespace DuduverudIzeriv::SensorModel
