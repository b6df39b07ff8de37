#pragma once
// The saved form of the smart-home scenarios: each scenario with its sensor, timer and nested
// scenario steps, and the project record that holds them all.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

struct BaseScenarioElement : engine::JsonRecord {
  std::int32_t indexNumber = 0;  // steps run in ascending order
  std::string id;

  void Fields(engine::JsonFields& f) override {
    f("indexNumber", indexNumber);
    f("id", id);
  }
};

struct ScenarioSensor : BaseScenarioElement {
  std::string sensorId;
  std::string sensorName;
  std::string paramName;
  std::int32_t paramIndex = 0;

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("sensorId", sensorId);
    f("sensorName", sensorName);
    f("paramName", paramName);
    f("paramIndex", paramIndex);
  }
};

struct ScenarioTimer : BaseScenarioElement {
  float timer = 0;  // seconds

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("timer", timer);
  }
};

struct ScenarioScenarioId : BaseScenarioElement {
  std::string scenarioName;

  void Fields(engine::JsonFields& f) override {
    BaseScenarioElement::Fields(f);
    f("scenarioName", scenarioName);
  }
};

struct Scenario : engine::JsonRecord {
  std::string name;
  std::string id;  // hyphenated GUID
  std::vector<ScenarioSensor> scenarioSensors;
  std::vector<ScenarioTimer> scenarioTimers;
  std::vector<ScenarioScenarioId> scenarioScenarioIds;

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("id", id);
    f("scenarioSensors", scenarioSensors);
    f("scenarioTimers", scenarioTimers);
    f("scenarioScenarioIds", scenarioScenarioIds);
  }
};

namespace Serialization {

struct SmartHomeScenariosData : engine::JsonRecord {
  std::vector<Scenario> scenarios;

  void Fields(engine::JsonFields& f) override { f("scenarios", scenarios); }
};

}  // namespace Serialization
}  // namespace DuduverudIzeriv
