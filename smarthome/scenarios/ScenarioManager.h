#pragma once
// ScenarioManager: the scenarios of the open project. It creates, edits and deletes them, keeps
// the one being edited (the add and remove operations act on it), runs them as frame-driven tasks
// of its component and hands them to the room record (IScenarioRecords): written with the room,
// read back before the room's objects are rebuilt.
//
// A run takes the scenario's steps once, in order of their numbers: a sensor step sets the
// device's parameter to the step's value at once (a step without a value is skipped with a log),
// a timer waits its seconds of scene time, a nested step runs the scenario it names and waits for
// it. A nested step never closes a cycle: one is refused when it is added or chosen, and a run
// skips a scenario already running in its own chain (a project written elsewhere may hold one).
// Main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/StableVector.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/ProjectRecordServices.h"
#include "smarthome/model/ScenarioRecords.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace DuduverudIzeriv {

class FurnitureController;
class ObjectsFinderManager;
class ScenarioEditPanel;
class ScenarioPanel;
class SensorController;
class SensorsManager;
namespace SensorModel {
class SensorParam;
}

// The step's value as a device parameter takes it; none without one.
SensorModel::SensorValue ToSensorValue(const ScenarioValue& value);

class ScenarioManager : public MonoSingleton<ScenarioManager>, public IScenarioRecords {
 public:
  engine::StableVector<Scenario> scenarios;
  engine::Handle<ScenarioPanel> _scenarioPanel;
  engine::Handle<ScenarioEditPanel> _scenarioEditPanel;
  // Looked up in the scene when not set.
  engine::Handle<SensorsManager> sensorsManager;
  engine::Handle<ObjectsFinderManager> objectsFinder;

  Scenario* CurrentScenario() const { return _currentScenario; }

  Scenario& CreateNewScenario();
  // Without an edit panel nothing happens.
  void EditScenario(Scenario& scenario);
  // Nested steps of other scenarios that run it stay and find nothing when run.
  void DeleteScenario(Scenario& scenario);
  // Hides the editor and opens the object finder on the devices; the editor comes back when a
  // device is chosen or the finder is closed.
  void GetSensor();
  void OnSelectSensor(FurnitureController* furniture);
  // Null (logged) without a current scenario or sensor.
  ScenarioSensor* AddSensorToScenario(SensorController* sensor, SensorModel::SensorParam* param);
  ScenarioTimer* AddTimerToScenario();
  // The first scenario that this one may run (never itself nor one that runs it); null (logged)
  // when there is none or nothing is edited.
  ScenarioScenarioId* AddScenarioToScenario();
  void RemoveSensorFromScenario(const ScenarioSensor& step);
  void RemoveTimerFromScenario(const ScenarioTimer& step);
  void RemoveScenarioFromScenario(const ScenarioScenarioId& step);
  // Whether `scenario` may run the scenario of id `nestedId`: not itself, and that one does not
  // run it, directly or through others.
  bool CanRunNested(const Scenario& scenario, const std::string& nestedId) const;
  Scenario* FindScenario(const std::string& id);

  // A run's nested steps each run their scenario once, and never one already running in that run
  // (a cycle); a run goes at most kMaxNestingDepth scenarios deep and starts at most
  // kMaxNestedRuns nested scenarios in all. A step past either is skipped with a warning.
  static constexpr std::size_t kMaxNestingDepth = 16;
  static constexpr std::size_t kMaxNestedRuns = 256;
  // 0 <= index < the number of scenarios; any other index does nothing.
  void ExcecuteScenario(int index);
  void ExcecuteScenario(Scenario& scenario);
  engine::Task ExcecuteScenarioCoroutine(Scenario& scenario);

  Serialization::SmartHomeScenariosData Serialize() const;
  // The record's scenarios replace the list; null keeps it.
  void Deserialize(const Serialization::SmartHomeScenariosData* record);

  // IScenarioRecords
  Serialization::SmartHomeScenariosData SerializeScenarios() override { return Serialize(); }
  void DeserializeScenarios(const Serialization::SmartHomeScenariosData* data) override { Deserialize(data); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // A step of a run, copied when the run starts.
  struct RunStep {
    DuduverudIzeriv::ScenarioType type = DuduverudIzeriv::ScenarioType::Sensor;
    ScenarioSensor sensor;
    float seconds = 0;
    std::string nestedId;
  };
  // What one run keeps over all the scenarios it nests: the chain of those running now (the
  // outermost first) and how many nested runs it started.
  struct RunState {
    std::vector<std::string> chain;
    std::size_t nestedRuns = 0;
    bool toldRuns = false;
  };
  static engine::Task Run(engine::Handle<ScenarioManager> self, std::vector<RunStep> steps,
                          std::shared_ptr<RunState> state);
  static std::vector<RunStep> StepsOf(Scenario& scenario);
  void ExcecuteSensorScenario(const ScenarioSensor& step);
  SensorsManager* Sensors() const;

  Scenario* _currentScenario = nullptr;
};

}  // namespace DuduverudIzeriv
