#pragma once
// The scenario panels: the list (ScenarioPanel, driven by ScenarioPanelController; one
// ScenarioItem per scenario with run, edit and delete, the create button first) and the editor
// (ScenarioEditPanel: the name field, the buttons that add a device, timer or nested-scenario
// step, and one row per step, ordered by its number). Rows hold the live steps: an edit changes
// the scenario at once. Text that does not parse changes nothing. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "smarthome/model/ScenarioRecords.h"
#include "smarthome/model/sensors/SensorListeners.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class Dropdown;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ScenarioManager;
class ShowHideAnimation;

/* LIST */

class ScenarioItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  Scenario* _scenario = nullptr;
  std::function<void(Scenario&)> onSelectScenario;
  std::function<void(Scenario&, ScenarioItem&)> onEditScenario;
  std::function<void(Scenario&)> onDeleteScenario;

  // The scenario's id, kept with the row: the row outlives a deleted scenario until it goes.
  const std::string& Id() const { return id_; }
  void SetScenario(Scenario& scenario, std::function<void(Scenario&)> select,
                   std::function<void(Scenario&, ScenarioItem&)> edit, std::function<void(Scenario&)> remove);
  void SetScenarioName(const std::string& text);
  void OnSelectScenario();
  void OnEditScenario();
  void OnDeleteScenario();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string id_;
};

class ScenarioPanel : public engine::Component {
 public:
  engine::Handle<ScenarioItem> scenarioItemPrefab;
  engine::Handle<engine::Transform> _container;
  engine::Handle<engine::ui::RectTransform> _createScenarioButton;
  std::vector<engine::Handle<ScenarioItem>> _items;
  std::function<void(Scenario&)> onSelectScenario;
  std::function<void(Scenario&)> onDeleteScenario;
  std::function<void(Scenario&, ScenarioItem&)> onEditScenario;

  void SetCallbacks(std::function<void(Scenario&)> select, std::function<void(Scenario&, ScenarioItem&)> edit,
                    std::function<void(Scenario&)> remove);
  void FillItems(engine::StableVector<Scenario>& scenarios);
  void AddNewScenario(Scenario& scenario);
  // "No scenario item " + id (logged) when it has no row.
  void DeleteScenario(const Scenario& scenario);
  std::vector<ScenarioItem*> Items() const;

 private:
  ScenarioItem* CreateNewScenario(Scenario& scenario);
  void ClearItems();
  void Layout();
};

class ScenarioPanelController : public engine::Component {
 public:
  engine::Handle<ScenarioPanel> _scenarioPanel;
  engine::Handle<ScenarioManager> _scenarioManager;

  void ShowScenarioPanel();
  void OnCreateNewScenario();
  void OnDeleteScenario(Scenario& scenario);
  void OnEditScenario(Scenario& scenario, ScenarioItem& item);
  void OnSelectScenario(Scenario& scenario);
  void OnChangeScenarioName() {}

 protected:
  void OnEnable() override;
};

/* STEP ROWS */

class ScenarioElementItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::InputField> indexNumber;
  std::function<void()> onUpdateIndex;
  int Index = 0;

  void SetTitle(const std::string& name, int index);
  virtual void OnDeleteScenarioElement() {}
  virtual void OnEditIndexNumber(const std::string& text);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  // The step's number for a step row; the base has none.
  virtual std::int32_t* StepIndex() { return nullptr; }
};

class ScenarioElementSensorItem : public ScenarioElementItem {
 public:
  engine::Handle<engine::ui::Dropdown> paramsDropdown;
  engine::Handle<engine::ui::InputField> paramValue;
  engine::Handle<engine::ui::Image> paramColorValue;
  engine::Handle<engine::ui::Toggle> paramBoolValue;
  std::function<void(int)> _onSelectParam;
  std::function<void(const SensorModel::SensorValue&)> _onChangeValue;
  ScenarioSensor* _scenarioSensor = nullptr;
  std::vector<AvailableParam> _sensorParams;
  std::function<void(ScenarioSensor&, ScenarioElementSensorItem&)> onDeleteScenarioSensor;

  // No parameters (a device no longer in the project): the row says so and offers no value.
  void Init(ScenarioSensor& step, const std::optional<std::vector<AvailableParam>>& params,
            const std::string& currentParam, std::function<void(int)> onSelect,
            std::function<void(const SensorModel::SensorValue&)> onValue);
  void FillParams(const std::vector<AvailableParam>& params);
  void OnSelectItem(int index);
  void OnChangeFloatValue(const std::string& text);
  void OnChangeBoolValue(bool state);
  void OnChangeColorValue(const engine::Color& color);
  // The swatch's press: the colour picker opens at the step's colour, and what is picked there
  // becomes the step's value.
  void ShowColorPicker();
  void OnDeleteScenarioElement() override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  std::int32_t* StepIndex() override { return _scenarioSensor ? &_scenarioSensor->indexNumber : nullptr; }

 private:
  void ShowValueInput(SensorModel::SensorValueType type);
};

class ScenarioElementTimerItem : public ScenarioElementItem {
 public:
  engine::Handle<engine::ui::InputField> timer;
  ScenarioTimer* _scenarioTimer = nullptr;
  std::function<void(ScenarioTimer&, ScenarioElementTimerItem&)> onDeleteScenarioTimer;

  void Init(ScenarioTimer& step);
  void OnUpdateTimer(const std::string& text);
  void OnDeleteScenarioElement() override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  std::int32_t* StepIndex() override { return _scenarioTimer ? &_scenarioTimer->indexNumber : nullptr; }
};

class ScenarioElementScenarioItem : public ScenarioElementItem {
 public:
  engine::Handle<engine::ui::Dropdown> availableScenariosDropdown;
  ScenarioScenarioId* _scenarioScenarioId = nullptr;
  engine::StableVector<Scenario>* _availableScenarios = nullptr;
  std::function<void(ScenarioScenarioId&, ScenarioElementScenarioItem&)> onDeleteElement;
  // Whether the step may name the scenario of that id (a choice that closes a cycle is refused).
  std::function<bool(const std::string&)> canRun;

  void Init(ScenarioScenarioId& step, engine::StableVector<Scenario>& scenarios);
  void OnSelectScenario(int index);
  void OnDeleteScenarioElement() override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  std::int32_t* StepIndex() override { return _scenarioScenarioId ? &_scenarioScenarioId->indexNumber : nullptr; }

 private:
  void FillDropDown();
};

/* EDITOR */

class ScenarioEditPanel : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::ScenarioElementSensorItem> ScenarioElementSensorItem;
  engine::Handle<DuduverudIzeriv::ScenarioElementTimerItem> ScenarioElementTimerItem;
  engine::Handle<DuduverudIzeriv::ScenarioElementScenarioItem> ScenarioElementScenarioItem;
  engine::Handle<engine::ui::InputField> title;
  engine::Handle<ScenarioManager> _scenarioManager;
  engine::Handle<engine::Transform> _container;
  engine::Handle<ShowHideAnimation> _showHideAnimation;
  Scenario* _currentScenario = nullptr;
  std::vector<engine::Handle<ScenarioElementItem>> _scenarioElementItems;

  void Show();
  void Hide();
  void EditScenario(Scenario& scenario);
  void OnChangeScenarioName(const std::string& text);
  void OnCreateNewSensorScenario();
  void OnCreateNewTimerScenario();
  void OnCreateNewScenarioScenario();
  void OnAddSensorElement(ScenarioSensor& step);
  void OnAddSensorElement(ScenarioSensor& step, const std::optional<std::vector<AvailableParam>>& params);
  void OnAddTimerElement(ScenarioTimer* step);
  void OnAddScenarioElement(ScenarioScenarioId* step);
  void OnDeleteSensorElement(ScenarioSensor& step, ScenarioElementItem& row);
  void OnDeleteTimerElement(ScenarioTimer& step, ScenarioElementItem& row);
  void OnDeleteScenarioElement(ScenarioScenarioId& step, ScenarioElementItem& row);
  // Forgets every row (the scenario shown was replaced or deleted).
  void Clear();
  std::vector<ScenarioElementItem*> Rows() const;

 private:
  void OnUpdateElementOrder();
  void ClearElements();
  template <class Row>
  Row* MakeRow(const Row* prefab);
  void RemoveRow(ScenarioElementItem& row);
};

// Builds the list in `area` (its rows under the create button) and the editor beside it under
// `editorParent`, hidden, both joined to `manager`.
void BuildScenarioPanels(engine::SceneObject& area, engine::SceneObject& editorParent, ScenarioManager& manager);

}  // namespace DuduverudIzeriv
