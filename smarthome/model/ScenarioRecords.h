#pragma once
// The smart-home scenarios: each scenario with its sensor, timer and nested-scenario steps, and
// the project record that holds them all. A scenario keeps each kind's steps in a list of its own
// (in the order they were added or read) and all of them together in insertion order
// (_elementsSequence, not written); its steps run in ascending indexNumber, equal numbers in that
// order. Step lists never move their steps, so a step stays where it is while others come and go.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/StableVector.h"
#include "engine/math/Color.h"

namespace DuduverudIzeriv {

enum class ScenarioType : std::int32_t { Sensor = 0, Timer = 1, Scenario = 2 };

// The typed value a sensor step sets: a number, a state or a colour, or none until entered.
struct ScenarioValue : engine::JsonRecord {
  enum class Kind : std::int32_t { None = 0, Float = 1, Bool = 2, Color = 3 };
  Kind kind = Kind::None;
  float floatValue = 0;
  bool boolValue = false;
  engine::Color colorValue{0, 0, 0, 0};

  static ScenarioValue Float(float v);
  static ScenarioValue Bool(bool v);
  static ScenarioValue Color(const engine::Color& v);
  bool HasValue() const { return kind != Kind::None; }

  void Fields(engine::JsonFields& f) override {
    f("kind", kind);
    f("floatValue", floatValue);
    f("boolValue", boolValue);
    f("colorValue", colorValue);
  }
};

struct BaseScenarioElement : engine::JsonRecord {
  std::int32_t indexNumber = 0;  // steps run in ascending order
  std::string id;

  // Each kind answers its own kind; the stored kind (not written) is only kept.
  virtual DuduverudIzeriv::ScenarioType ScenarioType() const { return scenarioType_; }
  virtual void ScenarioType(DuduverudIzeriv::ScenarioType type) { scenarioType_ = type; }

  void Fields(engine::JsonFields& f) override {
    f("indexNumber", indexNumber);
    f("id", id);
  }

 private:
  DuduverudIzeriv::ScenarioType scenarioType_ = DuduverudIzeriv::ScenarioType::Sensor;
};

struct ScenarioSensor : BaseScenarioElement {
  std::string sensorId;
  std::string sensorName;
  std::string paramName;
  std::int32_t paramIndex = 0;
  // Kept with the step, so that a reopened project runs it as it was entered.
  ScenarioValue value;

  DuduverudIzeriv::ScenarioType ScenarioType() const override { return DuduverudIzeriv::ScenarioType::Sensor; }
  using BaseScenarioElement::ScenarioType;

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("sensorId", sensorId);
    f("sensorName", sensorName);
    f("paramName", paramName);
    f("paramIndex", paramIndex);
    f("value", value);
  }
};

struct ScenarioTimer : BaseScenarioElement {
  float timer = 0;  // seconds

  DuduverudIzeriv::ScenarioType ScenarioType() const override { return DuduverudIzeriv::ScenarioType::Timer; }
  using BaseScenarioElement::ScenarioType;

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("timer", timer);
  }
};

// Runs the scenario its id names.
struct ScenarioScenarioId : BaseScenarioElement {
  std::string scenarioName;  // written, never filled

  DuduverudIzeriv::ScenarioType ScenarioType() const override { return DuduverudIzeriv::ScenarioType::Scenario; }
  using BaseScenarioElement::ScenarioType;

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("scenarioName", scenarioName);
  }
};

struct Scenario : engine::JsonRecord {
  std::string name;
  std::string id;  // hyphenated GUID
  engine::StableVector<ScenarioSensor> scenarioSensors;
  engine::StableVector<ScenarioTimer> scenarioTimers;
  engine::StableVector<ScenarioScenarioId> scenarioScenarioIds;
  // Every step in insertion order; built from the three lists on first use when empty.
  std::vector<BaseScenarioElement*> _elementsSequence;

  Scenario() = default;
  // A copy's sequence names the copy's own steps, in the same order.
  Scenario(const Scenario& other);
  Scenario& operator=(const Scenario& other);
  Scenario(Scenario&&) noexcept = default;
  Scenario& operator=(Scenario&&) noexcept = default;

  // A new list of every step sorted by indexNumber (stable).
  std::vector<BaseScenarioElement*> ElementsSequence();
  // The step takes the next order number and joins its list and the sequence; the step in the
  // list is returned.
  ScenarioSensor& AddScenarioSensor(ScenarioSensor step);
  ScenarioTimer& AddTimer(ScenarioTimer step);
  ScenarioScenarioId& AddScenario(ScenarioScenarioId step);
  // The step (one of this scenario's, by address) leaves its list and the sequence; false for a
  // step this scenario does not hold.
  bool RemoveScenarioSensor(const ScenarioSensor* step);
  bool RemoveTimer(const ScenarioTimer* step);
  bool RemoveScenario(const ScenarioScenarioId* step);
  // The first step of that kind with that id, or null.
  ScenarioSensor* GetScenarioSensor(const std::string& stepId);
  ScenarioTimer* GetScenarioTimer(const std::string& stepId);
  ScenarioScenarioId* GetScenarioScenario(const std::string& stepId);

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("id", id);
    f("scenarioSensors", scenarioSensors);
    f("scenarioTimers", scenarioTimers);
    f("scenarioScenarioIds", scenarioScenarioIds);
  }

 private:
  // 0 for an empty sequence, else the largest number in it plus 1.
  std::int32_t GetIndexNumber();
  void BuildSequence();
  void CopySequence(const Scenario& other);
};

namespace Serialization {

struct SmartHomeScenariosData : engine::JsonRecord {
  std::vector<Scenario> scenarios;

  void Fields(engine::JsonFields& f) override { f("scenarios", scenarios); }
};

}  // namespace Serialization
}  // namespace DuduverudIzeriv
