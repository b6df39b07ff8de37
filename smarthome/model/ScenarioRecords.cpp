/*
 * Keeps a scenario's three typed step lists and its combined sequence in agreement. The sequence
 * holds plain pointers into those lists, so copying has to re-point them and removal has to drop
 * the pointer along with the step. It is built lazily: adding, removing and sorting go through
 * BuildSequence first, which fills it from the lists if it is empty. Once it has entries it is not
 * rebuilt, so later changes must use the Add and Remove methods to be seen in the run order.
 */
#include "smarthome/model/ScenarioRecords.h"

#include <algorithm>

namespace DuduverudIzeriv {

ScenarioValue ScenarioValue::Float(float v) {
  ScenarioValue out;
  out.kind = Kind::Float;
  out.floatValue = v;
  return out;
}

// The kind is what marks a value as entered: Bool(false) still answers true to HasValue, unlike a
// default-built value.
ScenarioValue ScenarioValue::Bool(bool v) {
  ScenarioValue out;
  out.kind = Kind::Bool;
  out.boolValue = v;
  return out;
}

ScenarioValue ScenarioValue::Color(const engine::Color& v) {
  ScenarioValue out;
  out.kind = Kind::Color;
  out.colorValue = v;
  return out;
}

namespace {

// Finds a step by address, not by id or content, so steps with equal ids stay distinct. Returns -1
// when the step is not in this list.
template <class T>
int PositionIn(const engine::StableVector<T>& list, const BaseScenarioElement* step) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (static_cast<const BaseScenarioElement*>(&list[i]) == step) return static_cast<int>(i);
  return -1;
}

template <class T>
bool RemoveFrom(engine::StableVector<T>& list, std::vector<BaseScenarioElement*>& sequence, const T* step) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (&*it == step) {
      // The pointer leaves the sequence before the list destroys the step, so the sequence never
      // names a dead one.
      std::erase(sequence, static_cast<const BaseScenarioElement*>(step));
      list.erase(it);
      return true;
    }
  return false;
}

template <class T>
T* FirstWithId(engine::StableVector<T>& list, const std::string& id) {
  for (T& step : list)
    if (step.id == id) return &step;
  return nullptr;
}

}  // namespace

Scenario::Scenario(const Scenario& other)
    : engine::JsonRecord(other),
      name(other.name),
      id(other.id),
      scenarioSensors(other.scenarioSensors),
      scenarioTimers(other.scenarioTimers),
      scenarioScenarioIds(other.scenarioScenarioIds) {
  // The sequence can't be copied member by member: its pointers would still lead to the other
  // scenario's steps.
  CopySequence(other);
}

Scenario& Scenario::operator=(const Scenario& other) {
  // Without this check CopySequence would clear the very sequence it reads, and a later rebuild
  // would order steps by kind, losing the insertion order that settles equal numbers.
  if (this == &other) return *this;
  name = other.name;
  id = other.id;
  scenarioSensors = other.scenarioSensors;
  scenarioTimers = other.scenarioTimers;
  scenarioScenarioIds = other.scenarioScenarioIds;
  CopySequence(other);
  return *this;
}

// Needs the three lists copied already, as it turns each pointer into a position in the other's
// list and takes the step at that position here. For example, the other's second timer becomes
// this scenario's scenarioTimers[1]. An empty sequence stays empty and is built on first use.
void Scenario::CopySequence(const Scenario& other) {
  _elementsSequence.clear();
  _elementsSequence.reserve(other._elementsSequence.size());
  for (const BaseScenarioElement* step : other._elementsSequence) {
    if (int i = PositionIn(other.scenarioSensors, step); i >= 0)
      _elementsSequence.push_back(&scenarioSensors[static_cast<std::size_t>(i)]);
    else if (int t = PositionIn(other.scenarioTimers, step); t >= 0)
      _elementsSequence.push_back(&scenarioTimers[static_cast<std::size_t>(t)]);
    else if (int n = PositionIn(other.scenarioScenarioIds, step); n >= 0)
      _elementsSequence.push_back(&scenarioScenarioIds[static_cast<std::size_t>(n)]);
  }
}

// With no recorded order, as after reading a project, sensors come first, then timers, then nested
// scenarios.
void Scenario::BuildSequence() {
  if (!_elementsSequence.empty()) return;
  for (ScenarioSensor& s : scenarioSensors) _elementsSequence.push_back(&s);
  for (ScenarioTimer& t : scenarioTimers) _elementsSequence.push_back(&t);
  for (ScenarioScenarioId& n : scenarioScenarioIds) _elementsSequence.push_back(&n);
}

std::vector<BaseScenarioElement*> Scenario::ElementsSequence() {
  BuildSequence();
  // Sorts a copy, so _elementsSequence keeps its insertion order. Steps numbered 2, 0, 2 come out
  // as 0, then the two 2s in the order they were inserted.
  std::vector<BaseScenarioElement*> sorted = _elementsSequence;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const BaseScenarioElement* a, const BaseScenarioElement* b) { return a->indexNumber < b->indexNumber; });
  return sorted;
}

std::int32_t Scenario::GetIndexNumber() {
  BuildSequence();
  if (_elementsSequence.empty()) return 0;
  // Starts from a real step rather than 0, so negative numbers count too: -5 and -3 give -2. Gaps
  // are not refilled: after removing 1 from 0, 1, 2 the next number is 3.
  std::int32_t largest = _elementsSequence.front()->indexNumber;
  for (const BaseScenarioElement* step : _elementsSequence) largest = std::max(largest, step->indexNumber);
  return largest + 1;
}

ScenarioSensor& Scenario::AddScenarioSensor(ScenarioSensor step) {
  // Overwrites any number the caller set. It must also run before the step joins its list:
  // GetIndexNumber may build the sequence from the lists, and a step already there would then be
  // entered twice.
  step.indexNumber = GetIndexNumber();
  ScenarioSensor& added = scenarioSensors.emplace_back(std::move(step));
  _elementsSequence.push_back(&added);
  return added;
}

ScenarioTimer& Scenario::AddTimer(ScenarioTimer step) {
  step.indexNumber = GetIndexNumber();
  ScenarioTimer& added = scenarioTimers.emplace_back(std::move(step));
  _elementsSequence.push_back(&added);
  return added;
}

ScenarioScenarioId& Scenario::AddScenario(ScenarioScenarioId step) {
  step.indexNumber = GetIndexNumber();
  ScenarioScenarioId& added = scenarioScenarioIds.emplace_back(std::move(step));
  _elementsSequence.push_back(&added);
  return added;
}

bool Scenario::RemoveScenarioSensor(const ScenarioSensor* step) {
  BuildSequence();
  return RemoveFrom(scenarioSensors, _elementsSequence, step);
}

bool Scenario::RemoveTimer(const ScenarioTimer* step) {
  BuildSequence();
  return RemoveFrom(scenarioTimers, _elementsSequence, step);
}

bool Scenario::RemoveScenario(const ScenarioScenarioId* step) {
  BuildSequence();
  return RemoveFrom(scenarioScenarioIds, _elementsSequence, step);
}

// When ids repeat within a list, the earliest step in it wins.
ScenarioSensor* Scenario::GetScenarioSensor(const std::string& stepId) { return FirstWithId(scenarioSensors, stepId); }
ScenarioTimer* Scenario::GetScenarioTimer(const std::string& stepId) { return FirstWithId(scenarioTimers, stepId); }
ScenarioScenarioId* Scenario::GetScenarioScenario(const std::string& stepId) {
  return FirstWithId(scenarioScenarioIds, stepId);
}

}  // namespace DuduverudIzeriv
