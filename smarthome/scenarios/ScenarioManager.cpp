/*
 * Keeps the scenarios, applies edits to the one being edited and runs scenarios as coroutines.
 * Editing hangs on _currentScenario: EditScenario sets it, the add and remove calls work on it,
 * and deleting that scenario or loading a record clears it. Choosing a device takes a detour
 * through the finder, whose callback leads by OnSelectSensor to AddSensorToScenario. A run works
 * on copied steps, and its nested runs share one RunState that cuts cycles and limits depth and
 * number.
 */
#include "smarthome/scenarios/ScenarioManager.h"

#include <algorithm>
#include <utility>

#include "core/base/Provider.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "smarthome/scenarios/ScenarioPanels.h"
#include "smarthome/ui/ObjectsFinder.h"

namespace DuduverudIzeriv {

// Kind::None becomes monostate, the SensorValue that holds nothing.
SensorModel::SensorValue ToSensorValue(const ScenarioValue& value) {
  switch (value.kind) {
    case ScenarioValue::Kind::Float: return value.floatValue;
    case ScenarioValue::Kind::Bool: return value.boolValue;
    case ScenarioValue::Kind::Color: return value.colorValue;
    case ScenarioValue::Kind::None: break;
  }
  return {};
}

void ScenarioManager::OnCreate() {
  MonoSingleton<ScenarioManager>::OnCreate();
  // The provider looks the manager up through a handle on each request instead of keeping a raw
  // `this`, which would dangle after destruction.
  const engine::Handle<ScenarioManager> self(this);
  Provider<IScenarioRecords>::Set([self]() -> IScenarioRecords* { return self.Get(); });
}

void ScenarioManager::OnDestroy() {
  // Clears the provider only while it still answers this manager, so another instance's
  // registration is left alone.
  if (Provider<IScenarioRecords>::Get() == this) Provider<IScenarioRecords>::Set({});
}

SensorsManager* ScenarioManager::Sensors() const {
  // An assigned manager wins over the singleton; both may be missing, so callers check for null.
  return sensorsManager.Get() ? sensorsManager.Get() : SensorsManager::inst();
}

Scenario* ScenarioManager::FindScenario(const std::string& id) {
  for (Scenario& s : scenarios)
    if (s.id == id) return &s;
  return nullptr;
}

/* EDITING */

Scenario& ScenarioManager::CreateNewScenario() {
  Scenario& scenario = scenarios.emplace_back();
  scenario.name = "Новый сценарий";
  scenario.id = engine::Guid::NewGuid().ToStringD();
  return scenario;
}

// Without a panel nothing changes, and a scenario edited before stays the current one.
void ScenarioManager::EditScenario(Scenario& scenario) {
  ScenarioEditPanel* panel = _scenarioEditPanel.Get();
  if (!panel) return;
  panel->Show();
  panel->EditScenario(scenario);
  _currentScenario = &scenario;
}

// Finds the scenario by address, so `scenario` must be an element of the list and not a copy. The
// pointers held here and in the panel are dropped before the erase, and the reference is dead once
// this returns.
void ScenarioManager::DeleteScenario(Scenario& scenario) {
  if (_currentScenario == &scenario) {
    _currentScenario = nullptr;
    // The editor shows none of a deleted scenario's steps.
    if (ScenarioEditPanel* panel = _scenarioEditPanel.Get(); panel && panel->_currentScenario == &scenario) {
      panel->Clear();
      panel->Hide();
    }
  }
  for (auto it = scenarios.begin(); it != scenarios.end(); ++it)
    if (&*it == &scenario) {
      scenarios.erase(it);
      return;
    }
}

void ScenarioManager::GetSensor() {
  ObjectsFinderManager* finder = objectsFinder.Get() ? objectsFinder.Get() : ObjectsFinderManager::inst();
  ScenarioEditPanel* panel = _scenarioEditPanel.Get();
  if (!finder) {
    engine::Log::Error("ScenarioManager: no object finder to choose a device");
    return;
  }
  // Hidden only once a finder is known, so a missing finder leaves the editor on screen. The
  // second callback shows it again, as does AddSensorToScenario.
  if (panel) panel->GetSceneObject().SetActive(false);
  const engine::Handle<ScenarioManager> self(this);
  finder->ShowAllSensors(
      [self](FurnitureController* furniture) {
        if (ScenarioManager* m = self.Get()) m->OnSelectSensor(furniture);
      },
      [self] {
        if (ScenarioManager* m = self.Get())
          if (ScenarioEditPanel* p = m->_scenarioEditPanel.Get()) p->GetSceneObject().SetActive(true);
      });
}

// Furniture with its own controller gives a step without a parameter. Otherwise the device is
// looked up by the attached id, and the furniture's listener, if it has one, decides which
// parameter the step names.
void ScenarioManager::OnSelectSensor(FurnitureController* furniture) {
  if (!furniture) return;
  if (auto* own = dynamic_cast<SensorController*>(furniture->ownSensorController.Get())) {
    AddSensorToScenario(own, nullptr);
    return;
  }
  SensorsManager* sensors = Sensors();
  SensorController* attached = sensors ? sensors->GetSensorById(furniture->AttachedSensorController()) : nullptr;
  if (!attached) {
    engine::Log::Error("Scenario sensor not found " + furniture->AttachedSensorController());
    return;
  }
  IObjectToSensorListener* listener = furniture->GetSceneObject().GetComponentInChildren<IObjectToSensorListener>(true);
  AddSensorToScenario(attached, listener ? attached->GetSensorParamByListener(listener) : nullptr);
}

ScenarioSensor* ScenarioManager::AddSensorToScenario(SensorController* sensor, SensorModel::SensorParam* param) {
  ScenarioEditPanel* panel = _scenarioEditPanel.Get();
  // Shown before the checks, so the user gets the editor back even when no step can be added.
  if (panel) panel->GetSceneObject().SetActive(true);
  if (!sensor || !_currentScenario) {
    engine::Log::Error("ScenarioManager: no scenario is edited or no device is chosen");
    return nullptr;
  }
  ScenarioSensor step;
  step.sensorId = sensor->GetId();
  // Two steps for the same device share this id, so it does not tell them apart.
  step.id = step.sensorId;
  if (param) step.paramName = param->name;
  step.sensorName = sensor->GetName();
  ScenarioSensor& added = _currentScenario->AddScenarioSensor(std::move(step));
  if (panel) panel->OnAddSensorElement(added, sensor->GetAvailableParams());
  return &added;
}

ScenarioTimer* ScenarioManager::AddTimerToScenario() {
  if (!_currentScenario) {
    engine::Log::Error("ScenarioManager: no scenario is edited");
    return nullptr;
  }
  return &_currentScenario->AddTimer(ScenarioTimer{});
}

// Searches the graph of nested scenarios. If A runs B and B runs C, asking whether C may run A
// reaches A, B and then C, and the answer is false; a scenario may not run itself either. An id
// that is not in the list leads nowhere and closes no cycle.
bool ScenarioManager::CanRunNested(const Scenario& scenario, const std::string& nestedId) const {
  // Every scenario reachable from the nested one; the edited one among them closes a cycle.
  std::vector<std::string> reached{nestedId}, queue{nestedId};
  while (!queue.empty()) {
    const std::string id = queue.back();
    queue.pop_back();
    if (id == scenario.id) return false;
    for (const Scenario& s : scenarios) {
      if (s.id != id) continue;
      for (const ScenarioScenarioId& step : s.scenarioScenarioIds)
        if (std::find(reached.begin(), reached.end(), step.id) == reached.end()) {
          reached.push_back(step.id);
          queue.push_back(step.id);
        }
      break;
    }
  }
  return true;
}

ScenarioScenarioId* ScenarioManager::AddScenarioToScenario() {
  if (!_currentScenario) {
    engine::Log::Error("ScenarioManager: no scenario is edited");
    return nullptr;
  }
  // Takes the first scenario in list order that closes no cycle. One that is already nested here
  // qualifies again, since repeats are not cycles.
  for (const Scenario& s : scenarios)
    if (CanRunNested(*_currentScenario, s.id)) {
      ScenarioScenarioId step;
      step.id = s.id;
      return &_currentScenario->AddScenario(std::move(step));
    }
  engine::Log::Warning("ScenarioManager: no other scenario can run from \"" + _currentScenario->name + "\"");
  return nullptr;
}

void ScenarioManager::RemoveSensorFromScenario(const ScenarioSensor& step) {
  if (_currentScenario) _currentScenario->RemoveScenarioSensor(&step);
}

void ScenarioManager::RemoveTimerFromScenario(const ScenarioTimer& step) {
  if (_currentScenario) _currentScenario->RemoveTimer(&step);
}

void ScenarioManager::RemoveScenarioFromScenario(const ScenarioScenarioId& step) {
  if (_currentScenario) _currentScenario->RemoveScenario(&step);
}

/* RUNNING */

void ScenarioManager::ExcecuteScenario(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= scenarios.size()) return;
  ExcecuteScenario(scenarios[static_cast<std::size_t>(index)]);
}

void ScenarioManager::ExcecuteScenario(Scenario& scenario) { StartTask(ExcecuteScenarioCoroutine(scenario)); }

// Copies what a run needs, so editing or deleting the scenario during a timer cannot touch the
// steps being run. The casts rely on ScenarioType() matching the element's real class.
std::vector<ScenarioManager::RunStep> ScenarioManager::StepsOf(Scenario& scenario) {
  std::vector<RunStep> steps;
  for (BaseScenarioElement* element : scenario.ElementsSequence()) {
    RunStep& step = steps.emplace_back();
    step.type = element->ScenarioType();
    switch (step.type) {
      case DuduverudIzeriv::ScenarioType::Sensor: step.sensor = *static_cast<ScenarioSensor*>(element); break;
      case DuduverudIzeriv::ScenarioType::Timer: step.seconds = static_cast<ScenarioTimer*>(element)->timer; break;
      case DuduverudIzeriv::ScenarioType::Scenario: step.nestedId = element->id; break;
    }
  }
  return steps;
}

// Not a coroutine itself: the steps are copied during the call, so the `scenario` reference is not
// held across a wait. The chain starts with the scenario's own id, which lets a nested step back
// to it be recognised.
engine::Task ScenarioManager::ExcecuteScenarioCoroutine(Scenario& scenario) {
  auto state = std::make_shared<RunState>();
  state->chain.push_back(scenario.id);
  return Run(engine::Handle<ScenarioManager>(this), StepsOf(scenario), std::move(state));
}

void ScenarioManager::ExcecuteSensorScenario(const ScenarioSensor& step) {
  engine::Log::Info(step.sensorId);
  SensorsManager* sensors = Sensors();
  SensorController* sensor = sensors ? sensors->GetSensorById(step.sensorId) : nullptr;
  if (!sensor) {
    engine::Log::Error("Scenario sensor not found " + step.sensorId);
    return;
  }
  // Stops before SetParam, so an unset step leaves the device as it is.
  if (!step.value.HasValue()) {
    engine::Log::Warning("Scenario step without a value skipped: " + step.sensorName + " " + step.paramName);
    return;
  }
  sensor->SetParam(step.paramName, ToSensorValue(step.value));
}

// The parameters are taken by value so that the coroutine owns them while suspended.
engine::Task ScenarioManager::Run(engine::Handle<ScenarioManager> self, std::vector<RunStep> steps,
                                  std::shared_ptr<RunState> state) {
  engine::Log::Info("ExcecuteScenarioCoroutine " + std::to_string(steps.size()));
  for (const RunStep& step : steps) {
    // Fetched again for each step, because the manager may have been destroyed during the
    // preceding wait.
    ScenarioManager* manager = self.Get();
    if (!manager) co_return;
    switch (step.type) {
      case DuduverudIzeriv::ScenarioType::Sensor: manager->ExcecuteSensorScenario(step.sensor); break;
      case DuduverudIzeriv::ScenarioType::Timer: co_await engine::WaitForSeconds(step.seconds); break;
      case DuduverudIzeriv::ScenarioType::Scenario: {
        std::vector<std::string>& chain = state->chain;
        // The chain holds the scenarios now open, outermost first. With A running B, a step back
        // to A finds it in {A, B} and is skipped, and B goes on with its next step. Running B
        // twice in a row is fine, as its id is popped in between.
        if (std::find(chain.begin(), chain.end(), step.nestedId) != chain.end()) {
          engine::Log::Warning("Scenario cycle cut: " + step.nestedId + " is already running");
          break;
        }
        // The outermost scenario counts too, so at most kMaxNestingDepth scenarios are open at
        // once.
        if (chain.size() >= kMaxNestingDepth) {
          engine::Log::Warning("Scenario nesting cut: " + step.nestedId + " would run " +
                               std::to_string(chain.size()) + " scenarios deep, at most " +
                               std::to_string(kMaxNestingDepth) + " are");
          break;
        }
        // Counts the nested starts of the whole run and never goes down. Depth alone would not
        // bound the work: ten levels that each run the next one twice end in 1024 runs at the
        // bottom.
        if (state->nestedRuns >= kMaxNestedRuns) {
          // The flag is shared by the whole run, so this warning appears once and not for every
          // skipped step.
          if (!std::exchange(state->toldRuns, true))
            engine::Log::Warning("Scenario runs cut: one run starts at most " + std::to_string(kMaxNestedRuns) +
                                 " nested scenarios, " + step.nestedId + " and those after it are skipped");
          break;
        }
        // Looked up only when the step is reached, so edits made to the nested scenario since the
        // run began take effect.
        Scenario* nested = manager->FindScenario(step.nestedId);
        if (!nested) break;  // deleted: nothing to wait for
        ++state->nestedRuns;
        chain.push_back(step.nestedId);
        // Waits for the nested run to finish before the next step. Its steps are copied before any
        // suspension, so `nested` is not used after the wait.
        co_await Run(self, StepsOf(*nested), state);
        // Must pair with the push above; an id left behind would make later steps to that scenario
        // look like cycles.
        state->chain.pop_back();
        break;
      }
    }
  }
}

/* RECORDS */

Serialization::SmartHomeScenariosData ScenarioManager::Serialize() const {
  Serialization::SmartHomeScenariosData data;
  data.scenarios.reserve(scenarios.size());
  for (const Scenario& s : scenarios) data.scenarios.push_back(s);
  return data;
}

void ScenarioManager::Deserialize(const Serialization::SmartHomeScenariosData* record) {
  if (!record) return;
  // The current scenario and the panel refer to elements of the old list, so both are cleared
  // before it is replaced. A null record leaves everything as it was.
  _currentScenario = nullptr;
  if (ScenarioEditPanel* panel = _scenarioEditPanel.Get()) {
    panel->Clear();
    panel->Hide();
  }
  engine::StableVector<Scenario> read;
  for (const Scenario& s : record->scenarios) read.push_back(s);
  scenarios = std::move(read);
  // Filled last, so the panel is given the new scenarios.
  if (ScenarioPanel* panel = _scenarioPanel.Get()) panel->FillItems(scenarios);
}

}  // namespace DuduverudIzeriv
