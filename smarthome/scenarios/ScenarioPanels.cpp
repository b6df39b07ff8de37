/*
 * Builds and drives the scenario list and the editor of one scenario's steps. BuildScenarioPanels
 * makes both panels and their hidden row templates and links them to the manager. List rows and
 * step rows are then cloned from the templates, and the clones' controls are bound one copy at a
 * time. A press in a list row goes from row to panel to controller to manager, while step rows
 * write straight into the manager's scenario through raw pointers. Rows must therefore go before,
 * or together with, the data they show. Listeners hold handles, so one that outlives its target
 * does nothing.
 */
#include "smarthome/scenarios/ScenarioPanels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/editor/ColorPickerPanel.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/scenarios/ScenarioManager.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

namespace {

// Heights are minimums: StackChildren uses the larger of the height given and the child's own. The
// 68 high list rows thus keep their height, and the 32 high create button still takes a slot of
// 40.
constexpr float kListRowHeight = 40, kStepRowHeight = 40, kRowGap = 4;

// Accepts one whole number with spaces around it and nothing else: " 12 " gives 12 and "-3" gives
// -3, while "12a", "+3" and a number too large for int are refused. `out` is written only on
// success, so a caller's old value survives bad input.
bool ParseInt(const std::string& text, int& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  if (first == last) return false;
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character that does not fit, so "12a" parses as 12 with `end` on
  // the "a". The comparison with `last` is what refuses it.
  if (error != std::errc() || end != last) return false;
  out = value;
  return true;
}

// Infinity and NaN are refused even if the parser takes them, so neither gets into a step's value
// or a timer. As in ParseInt, `out` keeps its value on failure.
bool ParseFloat(const std::string& text, float& out) {
  double value = 0;
  if (!UIExtensions::TryParseDecimal(text, value) || !std::isfinite(value)) return false;
  out = static_cast<float>(value);
  return true;
}

// std::to_string writes six decimals, so 2.5 starts as "2.500000" and is cut to "2.5", and 100
// starts as "100.000000". The cutting runs only when there is a point, or the zeros of a whole
// number would go too.
std::string NumberText(float value) {
  std::string text = std::to_string(value);
  // A point and no trailing zeros: "2.5", "3".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The zeros stop at the point, which leaves "3." for 3; the point goes in a step of its own.
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text;
}

// A pause of none shows an empty field under its grey "0", so that what is typed replaces it.
std::string TimerText(float seconds) { return seconds == 0 ? std::string() : NumberText(seconds); }

// The active children of `parent` one under the other, `height` high each, by sibling order.
void StackChildren(engine::Transform& parent, float height) {
  // `y` is the distance from the top down to the next child. In the list the create button sits at
  // 0, the first row at 40 + 4 = 44 and the second at 44 + 68 + 4 = 116; positions are set to the
  // negative of these.
  float y = 0;
  for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    // Inactive children take no space. Row removal relies on this: a deleted row remains a child
    // until the end of the frame, but is hidden before the stack is laid out again.
    if (!child || !child->GetSceneObject().ActiveSelf()) continue;
    if (auto* rect = engine::ui::RectTransform::Of(child->GetSceneObject())) {
      rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -y});
      y += std::max(height, rect->GetSizeDelta().y) + kRowGap;
    }
  }
}

}  // namespace

/* LIST ROW */

void ScenarioItem::SetScenario(Scenario& scenario, std::function<void(Scenario&)> select,
                               std::function<void(Scenario&, ScenarioItem&)> edit, std::function<void(Scenario&)> remove) {
  // Holds the scenario's address, not a copy, so the scenario must stay in place for as long as
  // the row can be pressed. The id is copied beside it because the row is still looked up by id
  // after the scenario itself has been deleted.
  _scenario = &scenario;
  id_ = scenario.id;
  SetScenarioName(scenario.name);
  onSelectScenario = std::move(select);
  onEditScenario = std::move(edit);
  onDeleteScenario = std::move(remove);
}

void ScenarioItem::SetScenarioName(const std::string& text) {
  if (engine::ui::Text* t = title.Get()) t->SetText(text);
}

void ScenarioItem::OnSelectScenario() {
  if (_scenario && onSelectScenario) onSelectScenario(*_scenario);
}

void ScenarioItem::OnEditScenario() {
  if (_scenario && onEditScenario) onEditScenario(*_scenario, *this);
}

void ScenarioItem::OnDeleteScenario() {
  // The call removes this row: it runs on a copy of the callback.
  if (!_scenario || !onDeleteScenario) return;
  const auto callback = onDeleteScenario;
  callback(*_scenario);
}

// Points the title at the label inside this copy. A handle left on the template's label would send
// the names of all rows there.
void ScenarioItem::OnCloned(const engine::CloneMap& map) { title = map.Remap(title); }

/* LIST */

void ScenarioPanel::SetCallbacks(std::function<void(Scenario&)> select,
                                 std::function<void(Scenario&, ScenarioItem&)> edit,
                                 std::function<void(Scenario&)> remove) {
  // Rows read these through the panel at the moment of a press, not when they are created. The
  // controller can therefore fill the list first and set the callbacks afterwards.
  onSelectScenario = std::move(select);
  onEditScenario = std::move(edit);
  onDeleteScenario = std::move(remove);
}

// Skips handles whose row no longer exists, so the result can be shorter than `_items` but holds
// no null.
std::vector<ScenarioItem*> ScenarioPanel::Items() const {
  std::vector<ScenarioItem*> out;
  for (const auto& h : _items)
    if (ScenarioItem* i = h.Get()) out.push_back(i);
  return out;
}

void ScenarioPanel::Layout() {
  if (engine::Transform* c = _container.Get()) StackChildren(*c, kListRowHeight);
}

// Destroys the rows at once rather than at the end of the frame, so it must not run from a button
// inside one of them; DeleteScenario is the way for that. The create button shares the container
// but is not in `_items`, so it stays.
void ScenarioPanel::ClearItems() {
  for (const auto& h : _items)
    if (ScenarioItem* i = h.Get()) engine::Object::DestroyImmediate(&i->GetSceneObject());
  _items.clear();
  Layout();
}

// Returns null, with no row made, when the template or the container is missing. It does not lay
// the list out: FillItems adds many rows and does so once at the end, and any other caller has to
// do it too.
ScenarioItem* ScenarioPanel::CreateNewScenario(Scenario& scenario) {
  const ScenarioItem* prefab = scenarioItemPrefab.Get();
  engine::Transform* parent = _container.Get();
  if (!prefab || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), parent);
  // The template is kept inactive and the copy is taken from it, so the row has to be switched on.
  copy->SetActive(true);
  copy->SetName("ScenarioItem");
  auto* item = copy->GetComponent<ScenarioItem>();
  const engine::Handle<ScenarioPanel> self(this);
  item->SetScenario(
      scenario,
      [self](Scenario& s) {
        if (ScenarioPanel* p = self.Get(); p && p->onSelectScenario) p->onSelectScenario(s);
      },
      [self](Scenario& s, ScenarioItem& row) {
        if (ScenarioPanel* p = self.Get(); p && p->onEditScenario) p->onEditScenario(s, row);
      },
      [self](Scenario& s) {
        if (ScenarioPanel* p = self.Get(); p && p->onDeleteScenario) p->onDeleteScenario(s);
      });
  // The row's buttons (the template's are bound per copy).
  const engine::Handle<ScenarioItem> held(item);
  // Finds a button by its object name within the copy. The names must match those
  // BuildScenarioPanels gives the template's buttons; a name that is not found leaves that button
  // without an action and reports nothing.
  auto bind = [&copy, held](const char* name, void (ScenarioItem::*op)()) {
    if (engine::Transform* t = copy->GetTransform().Find(name))
      if (auto* button = t->GetSceneObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener([held, op] {
          if (ScenarioItem* i = held.Get()) (i->*op)();
        });
  };
  bind("RunScenario", &ScenarioItem::OnSelectScenario);
  bind("EditScenario", &ScenarioItem::OnEditScenario);
  bind("DeleteScenario", &ScenarioItem::OnDeleteScenario);
  _items.emplace_back(item);
  return item;
}

void ScenarioPanel::FillItems(engine::StableVector<Scenario>& scenarios) {
  ClearItems();
  for (Scenario& s : scenarios) CreateNewScenario(s);
  Layout();
}

void ScenarioPanel::AddNewScenario(Scenario& scenario) {
  CreateNewScenario(scenario);
  // Children are stacked in sibling order, so the create button has to be the first child to stay
  // above the rows.
  if (engine::ui::RectTransform* button = _createScenarioButton.Get()) button->GetTransform().SetAsFirstSibling();
  Layout();
}

// Matches by id alone, so a copy of the scenario serves as well as the original. The first row
// with that id is removed; if there is none, an error is logged and the list stays as it is.
void ScenarioPanel::DeleteScenario(const Scenario& scenario) {
  for (auto it = _items.begin(); it != _items.end(); ++it)
    if (ScenarioItem* i = it->Get(); i && i->Id() == scenario.id) {
      // The erase makes `it` unusable, so the row is reached through `i` from here on and the loop
      // is left by the return.
      _items.erase(it);
      // Its own button may be the caller: the row goes at the end of the frame, hidden at once.
      i->GetSceneObject().SetActive(false);
      engine::Object::Destroy(&i->GetSceneObject());
      Layout();
      return;
    }
  engine::Log::Error("No scenario item " + scenario.id);
}

/* LIST CONTROLLER */

void ScenarioPanelController::OnEnable() { ShowScenarioPanel(); }

// Rebuilds all rows from the manager's list whenever the controller is enabled, so the list also
// picks up scenarios that were added or replaced while it was off. Without a panel or a manager it
// does nothing.
void ScenarioPanelController::ShowScenarioPanel() {
  ScenarioPanel* panel = _scenarioPanel.Get();
  ScenarioManager* manager = _scenarioManager.Get();
  if (!panel || !manager) return;
  panel->FillItems(manager->scenarios);
  const engine::Handle<ScenarioPanelController> self(this);
  panel->SetCallbacks(
      [self](Scenario& s) {
        if (ScenarioPanelController* c = self.Get()) c->OnSelectScenario(s);
      },
      [self](Scenario& s, ScenarioItem& row) {
        if (ScenarioPanelController* c = self.Get()) c->OnEditScenario(s, row);
      },
      [self](Scenario& s) {
        if (ScenarioPanelController* c = self.Get()) c->OnDeleteScenario(s);
      });
}

void ScenarioPanelController::OnCreateNewScenario() {
  ScenarioPanel* panel = _scenarioPanel.Get();
  ScenarioManager* manager = _scenarioManager.Get();
  if (!panel || !manager) return;
  // The new row keeps the address of the scenario returned here, so the manager's list must hold
  // it in place while later scenarios are added.
  panel->AddNewScenario(manager->CreateNewScenario());
}

void ScenarioPanelController::OnDeleteScenario(Scenario& scenario) {
  ScenarioPanel* panel = _scenarioPanel.Get();
  ScenarioManager* manager = _scenarioManager.Get();
  if (!panel || !manager) return;
  // The row goes first: it names the scenario by its id.
  const Scenario copy = scenario;
  // `scenario` refers into the manager's list and may be gone after this call. From here only the
  // copy is used, and its id finds the row.
  manager->DeleteScenario(scenario);
  panel->DeleteScenario(copy);
}

void ScenarioPanelController::OnEditScenario(Scenario& scenario, ScenarioItem&) {
  if (ScenarioManager* manager = _scenarioManager.Get()) manager->EditScenario(scenario);
}

void ScenarioPanelController::OnSelectScenario(Scenario& scenario) {
  engine::Log::Info("OnSelectScenario");
  // The run is started on the manager, so it is a task of that component and not of this
  // controller.
  if (ScenarioManager* manager = _scenarioManager.Get()) manager->StartTask(manager->ExcecuteScenarioCoroutine(scenario));
}

/* STEP ROWS */

void ScenarioElementItem::SetTitle(const std::string& name, int index) {
  if (engine::ui::Text* t = title.Get()) t->SetText(name);
  // Set without notifying, since the number comes from the step and should not return as an edit.
  // `Index` is the row's own record of it, used for sorting and for restoring the field.
  if (engine::ui::InputField* field = indexNumber.Get()) field->SetTextWithoutNotify(std::to_string(index));
  Index = index;
}

// Text that is not a whole number puts the last good number back and changes nothing else. A good
// one may be negative or equal another step's number; the rows are then sorted again, but no other
// step is renumbered.
void ScenarioElementItem::OnEditIndexNumber(const std::string& text) {
  int value = 0;
  if (!ParseInt(text, value)) {
    if (engine::ui::InputField* field = indexNumber.Get()) field->SetTextWithoutNotify(std::to_string(Index));
    return;
  }
  // The step and `Index` both take the new value before the callback, because the editor sorts the
  // rows by `Index` inside it.
  if (std::int32_t* step = StepIndex()) *step = value;
  Index = value;
  if (onUpdateIndex) onUpdateIndex();
}

void ScenarioElementItem::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  indexNumber = map.Remap(indexNumber);
}

// The base call has to stay: it remaps the title and the order field, and this override adds only
// the controls of a sensor row.
void ScenarioElementSensorItem::OnCloned(const engine::CloneMap& map) {
  ScenarioElementItem::OnCloned(map);
  paramsDropdown = map.Remap(paramsDropdown);
  paramValue = map.Remap(paramValue);
  paramColorValue = map.Remap(paramColorValue);
  paramBoolValue = map.Remap(paramBoolValue);
}

// Options are added in the order of `params`, so an index in the dropdown is also an index in
// `_sensorParams`. OnSelectItem depends on that match. ClearOptions comes first, so filling again
// does not add the names twice.
void ScenarioElementSensorItem::FillParams(const std::vector<AvailableParam>& params) {
  engine::ui::Dropdown* dropdown = paramsDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  std::vector<std::string> names;
  for (const AvailableParam& p : params) names.push_back(p.paramName);
  dropdown->AddOptions(names);
}

void ScenarioElementSensorItem::ShowValueInput(SensorModel::SensorValueType type) {
  // The three inputs share one place in the row, so all are hidden before one is chosen. At most
  // one shows, whichever was visible before; None leaves them all hidden.
  if (engine::ui::InputField* f = paramValue.Get()) f->GetSceneObject().SetActive(false);
  if (engine::ui::Toggle* t = paramBoolValue.Get()) t->GetSceneObject().SetActive(false);
  if (engine::ui::Image* i = paramColorValue.Get()) i->GetSceneObject().SetActive(false);
  switch (type) {
    case SensorModel::SensorValueType::None: break;
    case SensorModel::SensorValueType::Float:
      if (engine::ui::InputField* f = paramValue.Get()) f->GetSceneObject().SetActive(true);
      break;
    case SensorModel::SensorValueType::Bool:
      if (engine::ui::Toggle* t = paramBoolValue.Get()) t->GetSceneObject().SetActive(true);
      break;
    default:
      if (engine::ui::Image* i = paramColorValue.Get()) i->GetSceneObject().SetActive(true);
      break;
  }
}

// `params` tells two cases apart: no value means that the device is missing, an empty list that it
// has no parameters. Init can change the step, since a parameter name that is not in the list is
// replaced by the first one. `currentParam` may refer to step.paramName itself, as it does when
// the editor calls, so it is read only before the step is written.
void ScenarioElementSensorItem::Init(ScenarioSensor& step, const std::optional<std::vector<AvailableParam>>& params,
                                     const std::string& currentParam, std::function<void(int)> onSelect,
                                     std::function<void(const SensorModel::SensorValue&)> onValue) {
  _scenarioSensor = &step;
  _sensorParams = params.value_or(std::vector<AvailableParam>{});
  _onSelectParam = std::move(onSelect);
  _onChangeValue = std::move(onValue);
  if (engine::ui::Text* t = title.Get()) t->SetText(step.sensorName);
  FillParams(_sensorParams);
  engine::ui::Dropdown* dropdown = paramsDropdown.Get();
  // Returns before anything is written to the step, so its parameter and value are kept although
  // the row offers no way to edit them.
  if (!params) {
    // The device is no longer in the project: nothing to choose, nothing to enter.
    if (engine::ui::Text* t = title.Get()) t->SetText(step.sensorName + " (нет в проекте)");
    if (dropdown) dropdown->GetSceneObject().SetActive(false);
    ShowValueInput(SensorModel::SensorValueType::None);
    return;
  }
  // With the parameters "power" and "level" and `currentParam` "level", this ends at 1. An unknown
  // or empty name leaves it at 0, the first parameter.
  int selected = 0;
  for (std::size_t i = 0; i < _sensorParams.size(); ++i)
    if (_sensorParams[i].paramName == currentParam) {
      selected = static_cast<int>(i);
      break;
    }
  if (dropdown) {
    dropdown->SetValueWithoutNotify(selected);
    dropdown->RefreshShownValue();
  }
  // False only for an empty list, where `selected` is 0 and so is the size.
  if (static_cast<std::size_t>(selected) < _sensorParams.size()) {
    step.paramName = _sensorParams[static_cast<std::size_t>(selected)].paramName;
    step.paramIndex = selected;
    // The input that fits the chosen parameter, so that its value can be entered at once.
    ShowValueInput(_sensorParams[static_cast<std::size_t>(selected)].paramType);
  } else {
    ShowValueInput(SensorModel::SensorValueType::None);
  }
  // The stored value goes to the input of its own kind, even if the chosen parameter shows another
  // input. A step holding 2.5 on a Bool parameter fills the hidden number field and leaves the
  // toggle alone. Nothing is notified, so loading a row is not taken for an edit.
  if (step.value.kind == ScenarioValue::Kind::Float)
    if (engine::ui::InputField* f = paramValue.Get()) f->SetTextWithoutNotify(NumberText(step.value.floatValue));
  if (step.value.kind == ScenarioValue::Kind::Bool)
    if (engine::ui::Toggle* t = paramBoolValue.Get()) t->SetIsOnWithoutNotify(step.value.boolValue);
  if (step.value.kind == ScenarioValue::Kind::Color)
    if (engine::ui::Image* i = paramColorValue.Get()) i->SetColor(step.value.colorValue);
}

// Stores both the name and the index of the chosen parameter and switches to the input for its
// type. The step's value is not touched here; it changes when one of the inputs reports a new one.
void ScenarioElementSensorItem::OnSelectItem(int index) {
  engine::Log::Info("OnSelectItem " + std::to_string(index));
  const engine::ui::Dropdown* dropdown = paramsDropdown.Get();
  if (!dropdown || index < 0 || static_cast<std::size_t>(index) >= dropdown->options.size() || !_scenarioSensor) return;
  _scenarioSensor->paramName = dropdown->options[static_cast<std::size_t>(index)].text;
  _scenarioSensor->paramIndex = index;
  ShowValueInput(static_cast<std::size_t>(index) < _sensorParams.size()
                     ? _sensorParams[static_cast<std::size_t>(index)].paramType
                     : SensorModel::SensorValueType::String);
  if (_onSelectParam) _onSelectParam(index);
}

// Text that is not a finite number leaves the step's value as it was. Otherwise the step gets the
// parsed number, while the listener, if there is one, gets the text as typed.
void ScenarioElementSensorItem::OnChangeFloatValue(const std::string& text) {
  float value = 0;
  if (!_scenarioSensor || !ParseFloat(text, value)) return;
  _scenarioSensor->value = ScenarioValue::Float(value);
  if (_onChangeValue) _onChangeValue(text);
}

void ScenarioElementSensorItem::OnChangeBoolValue(bool state) {
  if (!_scenarioSensor) return;
  _scenarioSensor->value = ScenarioValue::Bool(state);
  if (_onChangeValue) _onChangeValue(state);
}

// Reached from the picker's router, not from a control of the row, so the swatch has to be painted
// here to follow the choice.
void ScenarioElementSensorItem::OnChangeColorValue(const engine::Color& color) {
  if (!_scenarioSensor) return;
  _scenarioSensor->value = ScenarioValue::Color(color);
  if (engine::ui::Image* i = paramColorValue.Get()) i->SetColor(color);
  if (_onChangeValue) _onChangeValue(color);
}

void ScenarioElementSensorItem::ShowColorPicker() {
  ColorPickerPanel* picker = ColorPickerPanel::inst();
  if (!picker || !_scenarioSensor) return;
  picker->Show();
  // The picker starts at the step's colour, at red while the step has none.
  engine::Color start(1, 0, 0, 1);
  if (_scenarioSensor->value.kind == ScenarioValue::Kind::Color)
    start = _scenarioSensor->value.colorValue;
  picker->SetColor(start);
  const engine::Handle<ScenarioElementSensorItem> self(this);
  // The picker is a shared panel and can still be open when this row is deleted. The router
  // therefore holds a handle, and a colour chosen after that is dropped.
  picker->SetColorPickerRouter([self](const engine::Color& c) {
    if (ScenarioElementSensorItem* row = self.Get()) row->OnChangeColorValue(c);
  });
}

void ScenarioElementSensorItem::OnDeleteScenarioElement() {
  if (!_scenarioSensor || !onDeleteScenarioSensor) return;
  // Run from a copy, as in the list row, because the callback takes this row away. It removes the
  // step as well, so `_scenarioSensor` must not be used after the call.
  const auto callback = onDeleteScenarioSensor;
  callback(*_scenarioSensor, *this);
}

void ScenarioElementTimerItem::OnCloned(const engine::CloneMap& map) {
  ScenarioElementItem::OnCloned(map);
  timer = map.Remap(timer);
}

void ScenarioElementTimerItem::Init(ScenarioTimer& step) {
  _scenarioTimer = &step;
  if (engine::ui::InputField* f = timer.Get()) f->SetTextWithoutNotify(TimerText(step.timer));
}

// Zero is a valid pause, a negative one is not. With 2.5 stored, typing "-1" puts "2.5" back in
// the field and leaves the step unchanged.
void ScenarioElementTimerItem::OnUpdateTimer(const std::string& text) {
  float seconds = 0;
  if (!_scenarioTimer) return;
  if (!ParseFloat(text, seconds) || seconds < 0) {
    if (engine::ui::InputField* f = timer.Get()) f->SetTextWithoutNotify(TimerText(_scenarioTimer->timer));
    return;
  }
  _scenarioTimer->timer = seconds;
}

void ScenarioElementTimerItem::OnDeleteScenarioElement() {
  if (!_scenarioTimer || !onDeleteScenarioTimer) return;
  const auto callback = onDeleteScenarioTimer;
  callback(*_scenarioTimer, *this);
}

void ScenarioElementScenarioItem::OnCloned(const engine::CloneMap& map) {
  ScenarioElementItem::OnCloned(map);
  availableScenariosDropdown = map.Remap(availableScenariosDropdown);
}

// Keeps the address of the manager's live list, not a copy of it, so names and ids are read afresh
// whenever the dropdown is filled.
void ScenarioElementScenarioItem::Init(ScenarioScenarioId& step, engine::StableVector<Scenario>& scenarios) {
  _scenarioScenarioId = &step;
  _availableScenarios = &scenarios;
  FillDropDown();
}

// Also serves to undo a refused choice, because the selection is worked out from the step's stored
// id. An option's index is used as an index into the list, so the dropdown has to be filled again
// after the list changes.
void ScenarioElementScenarioItem::FillDropDown() {
  engine::ui::Dropdown* dropdown = availableScenariosDropdown.Get();
  if (!dropdown || !_availableScenarios || !_scenarioScenarioId) return;
  dropdown->ClearOptions();
  std::vector<std::string> names;
  int selected = 0;
  for (std::size_t i = 0; i < _availableScenarios->size(); ++i) {
    const Scenario& s = (*_availableScenarios)[i];
    names.push_back(s.name);
  }
  // The first scenario with the step's id, else the first.
  for (std::size_t i = 0; i < _availableScenarios->size(); ++i)
    if ((*_availableScenarios)[i].id == _scenarioScenarioId->id) {
      selected = static_cast<int>(i);
      break;
    }
  dropdown->AddOptions(names);
  dropdown->SetValueWithoutNotify(selected);
  dropdown->RefreshShownValue();
}

void ScenarioElementScenarioItem::OnSelectScenario(int index) {
  if (!_availableScenarios || !_scenarioScenarioId || index < 0 ||
      static_cast<std::size_t>(index) >= _availableScenarios->size())
    return;
  const Scenario& chosen = (*_availableScenarios)[static_cast<std::size_t>(index)];
  // The list offers all scenarios, the edited one included, and the check is made on choosing. If
  // A already runs B, picking A while B is edited is refused: the step keeps its id and
  // FillDropDown shows the old choice again. With no `canRun` set, any choice is taken.
  if (canRun && !canRun(chosen.id)) {
    engine::Log::Warning("A scenario cannot run \"" + chosen.name + "\": it would run itself");
    FillDropDown();
    return;
  }
  _scenarioScenarioId->id = chosen.id;
}

void ScenarioElementScenarioItem::OnDeleteScenarioElement() {
  if (!_scenarioScenarioId || !onDeleteElement) return;
  const auto callback = onDeleteElement;
  callback(*_scenarioScenarioId, *this);
}

/* EDITOR */

void ScenarioEditPanel::Show() {
  engine::Log::Info("Show");
  ShowHideAnimation* a = _showHideAnimation.Get();
  // A hide still sliding ends first, so that its end does not put the panel away again.
  if (a && a->IsSliding()) a->StopCurrentTween();
  // The animation is a component of this same object, so the object is switched on before it is
  // told to slide.
  GetSceneObject().SetActive(true);
  if (a) a->Show();
}

// With an animation and the panel in view, the object is switched off only when the slide ends.
// Otherwise there is nothing to play and it goes off at once. The rows and the edited scenario are
// kept either way.
void ScenarioEditPanel::Hide() {
  ShowHideAnimation* a = _showHideAnimation.Get();
  if (!a || !GetSceneObject().ActiveInHierarchy()) {
    GetSceneObject().SetActive(false);
    return;
  }
  const engine::Handle<ScenarioEditPanel> self(this);
  a->Hide([self] {
    if (ScenarioEditPanel* p = self.Get()) p->GetSceneObject().SetActive(false);
  });
}

std::vector<ScenarioElementItem*> ScenarioEditPanel::Rows() const {
  std::vector<ScenarioElementItem*> out;
  for (const auto& h : _scenarioElementItems)
    if (ScenarioElementItem* r = h.Get()) out.push_back(r);
  return out;
}

void ScenarioEditPanel::ClearElements() {
  for (const auto& h : _scenarioElementItems)
    if (ScenarioElementItem* r = h.Get()) engine::Object::DestroyImmediate(&r->GetSceneObject());
  _scenarioElementItems.clear();
}

// Step rows hold raw pointers into the scenario, so the rows and the pointer to it are dropped
// together. After this, a change of name has no scenario to go to and is ignored.
void ScenarioEditPanel::Clear() {
  ClearElements();
  _currentScenario = nullptr;
}

void ScenarioEditPanel::EditScenario(Scenario& scenario) {
  // Set before the rows are made: OnAddScenarioElement takes the edited scenario's id from here
  // for its cycle check.
  _currentScenario = &scenario;
  ClearElements();
  for (BaseScenarioElement* step : scenario.ElementsSequence()) {
    // The casts below rely on ScenarioType() naming the step's real class; a step reporting
    // another type would be read as the wrong object.
    switch (step->ScenarioType()) {
      case DuduverudIzeriv::ScenarioType::Sensor: OnAddSensorElement(*static_cast<ScenarioSensor*>(step)); break;
      case DuduverudIzeriv::ScenarioType::Timer: OnAddTimerElement(static_cast<ScenarioTimer*>(step)); break;
      case DuduverudIzeriv::ScenarioType::Scenario: OnAddScenarioElement(static_cast<ScenarioScenarioId*>(step)); break;
    }
  }
  OnUpdateElementOrder();
  // Set without notifying, so that showing the name does not come back as a change of it.
  if (engine::ui::InputField* field = title.Get()) field->SetTextWithoutNotify(scenario.name);
}

void ScenarioEditPanel::OnChangeScenarioName(const std::string& text) {
  if (_currentScenario) _currentScenario->name = text;
}

// Only starts the choice of a device. Unlike the timer and nested steps, which the manager returns
// at once, this one has no row until a device has been picked.
void ScenarioEditPanel::OnCreateNewSensorScenario() {
  if (ScenarioManager* m = _scenarioManager.Get()) m->GetSensor();
}

void ScenarioEditPanel::OnCreateNewTimerScenario() {
  if (ScenarioManager* m = _scenarioManager.Get()) OnAddTimerElement(m->AddTimerToScenario());
}

// The manager returns null when no scenario can be nested without a cycle; OnAddScenarioElement
// then adds no row.
void ScenarioEditPanel::OnCreateNewScenarioScenario() {
  if (ScenarioManager* m = _scenarioManager.Get()) OnAddScenarioElement(m->AddScenarioToScenario());
}

// Clones a template and binds what all step rows share: the order number, the delete button and
// the call that sorts again. `Row` must derive from ScenarioElementItem. The caller still has to
// run Init and SetTitle, set the delete callback, bind the controls of its own kind and call
// OnUpdateElementOrder, since the row's number is not known here. Null without a template or a
// container.
template <class Row>
Row* ScenarioEditPanel::MakeRow(const Row* prefab) {
  engine::Transform* parent = _container.Get();
  if (!prefab || !parent) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(prefab->GetSceneObject(), parent);
  copy->SetActive(true);
  auto* row = copy->GetComponent<Row>();
  const engine::Handle<ScenarioEditPanel> self(this);
  row->onUpdateIndex = [self] {
    if (ScenarioEditPanel* p = self.Get()) p->OnUpdateElementOrder();
  };
  // The row's own controls, bound per copy.
  const engine::Handle<Row> held(row);
  if (engine::ui::InputField* order = row->indexNumber.Get())
    order->onEndEdit.AddListener([held](const std::string& text) {
      if (Row* r = held.Get()) r->OnEditIndexNumber(text);
    });
  // The name is the one StepRowParts gives the button; the two must stay the same, or the delete
  // button does nothing.
  if (engine::Transform* t = copy->GetTransform().Find("DeleteStep"))
    if (auto* button = t->GetSceneObject().GetComponent<engine::ui::Button>())
      button->onClick.AddListener([held] {
        if (Row* r = held.Get()) r->OnDeleteScenarioElement();
      });
  _scenarioElementItems.emplace_back(row);
  return row;
}

void ScenarioEditPanel::OnAddSensorElement(ScenarioSensor& step) {
  SensorsManager* sensors = SensorsManager::inst();
  // Without a SensorsManager the device counts as missing, and the row is shown in that state.
  OnAddSensorElement(step, sensors ? sensors->GetSensorParamsById(step.sensorId) : std::nullopt);
}

void ScenarioEditPanel::OnAddSensorElement(ScenarioSensor& step, const std::optional<std::vector<AvailableParam>>& params) {
  auto* row = MakeRow(ScenarioElementSensorItem.Get());
  if (!row) return;
  // No listeners are passed: the row writes its parameter and value into the step by itself.
  row->Init(step, params, step.paramName, nullptr, nullptr);
  // Init may have marked the title to say that the device is missing. SetTitle sets both text and
  // number, so the present text is handed back to it; passing step.sensorName would wipe the mark.
  row->SetTitle(row->title.Exists() ? row->title->GetText() : step.sensorName, step.indexNumber);
  const engine::Handle<ScenarioEditPanel> self(this);
  row->onDeleteScenarioSensor = [self](ScenarioSensor& s, DuduverudIzeriv::ScenarioElementSensorItem& r) {
    if (ScenarioEditPanel* p = self.Get()) p->OnDeleteSensorElement(s, r);
  };
  const engine::Handle<DuduverudIzeriv::ScenarioElementSensorItem> held(row);
  if (engine::ui::Dropdown* d = row->paramsDropdown.Get())
    d->onValueChanged.AddListener([held](int index) {
      if (auto* r = held.Get()) r->OnSelectItem(index);
    });
  if (engine::ui::InputField* f = row->paramValue.Get())
    f->onEndEdit.AddListener([held](const std::string& text) {
      if (auto* r = held.Get()) r->OnChangeFloatValue(text);
    });
  if (engine::ui::Toggle* t = row->paramBoolValue.Get())
    t->onValueChanged.AddListener([held](bool on) {
      if (auto* r = held.Get()) r->OnChangeBoolValue(on);
    });
  // The swatch is an Image with a Button on the same object, so the button is looked up there.
  if (engine::ui::Image* swatch = row->paramColorValue.Get())
    if (auto* button = swatch->GetSceneObject().GetComponent<engine::ui::Button>())
      button->onClick.AddListener([held] {
        if (auto* r = held.Get()) r->ShowColorPicker();
      });
  OnUpdateElementOrder();
}

void ScenarioEditPanel::OnAddTimerElement(ScenarioTimer* step) {
  if (!step) return;
  auto* row = MakeRow(ScenarioElementTimerItem.Get());
  if (!row) return;
  row->Init(*step);
  row->SetTitle(step->id, step->indexNumber);
  const engine::Handle<ScenarioEditPanel> self(this);
  row->onDeleteScenarioTimer = [self](ScenarioTimer& s, DuduverudIzeriv::ScenarioElementTimerItem& r) {
    if (ScenarioEditPanel* p = self.Get()) p->OnDeleteTimerElement(s, r);
  };
  const engine::Handle<DuduverudIzeriv::ScenarioElementTimerItem> held(row);
  if (engine::ui::InputField* f = row->timer.Get())
    f->onEndEdit.AddListener([held](const std::string& text) {
      if (auto* r = held.Get()) r->OnUpdateTimer(text);
    });
  OnUpdateElementOrder();
}

void ScenarioEditPanel::OnAddScenarioElement(ScenarioScenarioId* step) {
  ScenarioManager* manager = _scenarioManager.Get();
  if (!step || !manager) return;
  auto* row = MakeRow(ScenarioElementScenarioItem.Get());
  if (!row) return;
  const engine::Handle<ScenarioManager> m(manager);
  Scenario* edited = _currentScenario;
  // The id is captured, not the pointer, so the scenario is looked up when a choice is made and
  // may have been deleted by then.
  const std::string editedId = edited ? edited->id : std::string();
  // Refuses when the manager is gone. Allows the choice when the edited scenario is no longer
  // found, and otherwise asks CanRunNested: with "a" being edited, choosing "a" gives false.
  row->canRun = [m, editedId](const std::string& id) {
    ScenarioManager* mm = m.Get();
    if (!mm) return false;
    const Scenario* s = mm->FindScenario(editedId);
    return !s || mm->CanRunNested(*s, id);
  };
  row->Init(*step, manager->scenarios);
  row->SetTitle(step->id, step->indexNumber);
  const engine::Handle<ScenarioEditPanel> self(this);
  row->onDeleteElement = [self](ScenarioScenarioId& s, DuduverudIzeriv::ScenarioElementScenarioItem& r) {
    if (ScenarioEditPanel* p = self.Get()) p->OnDeleteScenarioElement(s, r);
  };
  const engine::Handle<DuduverudIzeriv::ScenarioElementScenarioItem> held(row);
  if (engine::ui::Dropdown* d = row->availableScenariosDropdown.Get())
    d->onValueChanged.AddListener([held](int index) {
      if (auto* r = held.Get()) r->OnSelectScenario(index);
    });
  OnUpdateElementOrder();
}

void ScenarioEditPanel::RemoveRow(ScenarioElementItem& row) {
  // The row leaves the list before the order is updated. Otherwise it would still be sorted in and
  // given a sibling place, although it is about to be destroyed.
  std::erase_if(_scenarioElementItems, [&row](const engine::Handle<ScenarioElementItem>& h) { return h.Get() == &row; });
  // Its own delete button is the caller: the row goes at the end of the frame, hidden at once.
  row.GetSceneObject().SetActive(false);
  engine::Object::Destroy(&row.GetSceneObject());
  OnUpdateElementOrder();
}

void ScenarioEditPanel::OnDeleteSensorElement(ScenarioSensor& step, ScenarioElementItem& row) {
  // `step` refers into the scenario and must not be used once the manager has removed it.
  // RemoveRow needs only the row, so this order works; the timer and nested versions follow it
  // too.
  if (ScenarioManager* m = _scenarioManager.Get()) m->RemoveSensorFromScenario(step);
  RemoveRow(row);
}

void ScenarioEditPanel::OnDeleteTimerElement(ScenarioTimer& step, ScenarioElementItem& row) {
  if (ScenarioManager* m = _scenarioManager.Get()) m->RemoveTimerFromScenario(step);
  RemoveRow(row);
}

void ScenarioEditPanel::OnDeleteScenarioElement(ScenarioScenarioId& step, ScenarioElementItem& row) {
  if (ScenarioManager* m = _scenarioManager.Get()) m->RemoveScenarioFromScenario(step);
  RemoveRow(row);
}

// Sorts a local list of the rows, so `_scenarioElementItems` keeps the order in which they were
// added. Rows with equal numbers stay in that order: if A, B and C are all numbered 2, they show
// as A, B, C. Only the display moves; steps numbered 10 and 20 keep those numbers.
void ScenarioEditPanel::OnUpdateElementOrder() {
  std::vector<ScenarioElementItem*> rows = Rows();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ScenarioElementItem* a, const ScenarioElementItem* b) { return a->Index < b->Index; });
  // Places are handed out from 0 upwards, so each row lands behind the ones already placed and a
  // hidden, deleted row ends up after them. StackChildren reads this order, so it has to come
  // second.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->GetTransform().SetSiblingIndex(i);
  if (engine::Transform* c = _container.Get()) StackChildren(*c, kStepRowHeight);
}

}  // namespace DuduverudIzeriv

/* BUILDING */

namespace DuduverudIzeriv {

namespace {

const engine::Color kEditor(1, 1, 1, 0.98f), kInk(0.12f, 0.12f, 0.14f, 1), kRow(0.95f, 0.96f, 0.98f, 1);

engine::ui::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize = 14) {
  auto* label = form::Block(parent, name, at, size).AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  // Lets a press pass through the text to what lies under it, such as the timer field beneath its
  // grey "0".
  label->SetRaycastTarget(false);
  return *label;
}

// Takes y downwards, as Label and SmallDropdown do, and negates it for placing: {12, 50} becomes
// {12, -50}. Calls to form::AddInput pass y already negated, so an input at {4, -5} and a dropdown
// at {148, 5} both start 5 below the row's top. Without `onClick` the button stays unbound, as the
// row templates need.
engine::SceneObject& SmallButton(engine::SceneObject& parent, const char* name, const char* label, engine::Vector2 at,
                                 float width, std::function<void()> onClick = nullptr) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {at.x, -at.y}, {0, 1});
  button.SetName(name);
  // Sets the size as well, so the buttons here are 32 high and exactly as wide as asked.
  form::Place(button, {at.x, -at.y}, {width, 32});
  auto* b = button.AddComponent<engine::ui::Button>();
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return button;
}

engine::ui::Dropdown& SmallDropdown(engine::SceneObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = form::Block(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 1));
  engine::SceneObject& caption = engine::ui::CreateUIObject("Label", &o.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(caption);
  // The caption is stretched over the whole dropdown and then narrowed by 12, so a dropdown 110
  // wide gets a caption of 98.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({-12, 0});
  auto* text = caption.AddComponent<engine::ui::Text>();
  text->fontSize = 14;
  text->alignment = engine::ui::TextAnchor::MiddleLeft;
  text->SetColor(kInk);
  text->SetRaycastTarget(false);
  auto* dropdown = o.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = text;
  return *dropdown;
}

// The row parts every step row has: its order number, its title and its delete button.
void StepRowParts(engine::SceneObject& row, ScenarioElementItem& item, const char* caption, float titleWidth) {
  row.AddComponent<engine::ui::Image>()->SetColor(kRow);
  item.indexNumber = &form::AddInput(row, "Order", {4, -5}, {36, 30}, kInk);
  // Four characters allow -999 to 9999, which ParseInt reads without overflow.
  item.indexNumber->characterLimit = 4;
  // The caption and the title start at the same x of 46. A row with a caption therefore passes a
  // title width of 0.
  if (caption) Label(row, "Caption", caption, {46, 0}, {104, 40});
  item.title = &Label(row, "Title", "", {46, 0}, {titleWidth, 40}, 13);
  SmallButton(row, "DeleteStep", "Удалить", {326, 4}, 66);
}

}  // namespace

// Builds the list inside `area` and the editor under `editorParent`, and stores both in the
// manager, replacing any panels it held. The editor gets the manager directly, the list only
// through its controller.
void BuildScenarioPanels(engine::SceneObject& area, engine::SceneObject& editorParent, ScenarioManager& manager) {
  /* the list */
  Label(area, "ScenariosTitle", "Сценарии", {16, 0}, {200, 30}, 17);
  engine::SceneObject& list = form::Block(area, "ScenarioList", {12, 34}, {316, 300});
  auto* panel = area.AddComponent<ScenarioPanel>();
  panel->_container = &list.GetTransform();
  auto* controller = area.AddComponent<ScenarioPanelController>();
  controller->_scenarioPanel = panel;
  controller->_scenarioManager = &manager;
  const engine::Handle<ScenarioPanelController> c(controller);
  // Made a child of the list itself, so that it is stacked together with the rows and scrolls down
  // none of them: it takes the first slot.
  engine::SceneObject& create = SmallButton(list, "CreateScenario", "Создать сценарий", {0, 0}, 316, [c] {
    if (ScenarioPanelController* p = c.Get()) p->OnCreateNewScenario();
  });
  panel->_createScenarioButton = engine::ui::RectTransform::Of(create);
  // The scenario's name across the row, its buttons under it.
  engine::SceneObject& rowObject = form::Block(area, "ScenarioItemTemplate", {0, 0}, {316, 68});
  rowObject.AddComponent<engine::ui::Image>()->SetColor(kRow);
  auto* item = rowObject.AddComponent<ScenarioItem>();
  item->title = &Label(rowObject, "Title", "", {8, 2}, {300, 28});
  // These object names are what CreateNewScenario searches for when it binds a copy. The buttons
  // fill the row with gaps of 6: 8 to 100, 106 to 206, 212 to 308 of 316.
  SmallButton(rowObject, "RunScenario", "Пуск", {8, 32}, 92);
  SmallButton(rowObject, "EditScenario", "Изменить", {106, 32}, 100);
  SmallButton(rowObject, "DeleteScenario", "Удалить", {212, 32}, 96);
  // The template hangs under `area`, not under the list, so neither clearing nor stacking the rows
  // touches it.
  rowObject.SetActive(false);
  panel->scenarioItemPrefab = item;
  manager._scenarioPanel = panel;

  /* the editor, beside the panel at its left */
  engine::SceneObject& editorObject = engine::ui::CreateUIObject("ScenarioEditPanel", &editorParent.GetTransform());
  // The left offset is the width plus a gap: -428 + 420 leaves 8 between the editor and its
  // parent's edge.
  form::Place(editorObject, {-428, 0}, {420, 540});
  editorObject.AddComponent<engine::ui::Image>()->SetColor(kEditor);
  auto* editor = editorObject.AddComponent<ScenarioEditPanel>();
  editor->_scenarioManager = &manager;
  // It slides out from under the sensors panel to the left, and back.
  auto* slide = editorObject.AddComponent<ShowHideAnimation>();
  slide->direction = ShowHideDirection::Right;
  editor->_showHideAnimation = slide;
  const engine::Handle<ScenarioEditPanel> e(editor);
  // Turns a method of the editor into a click handler that does nothing once the editor is gone.
  auto call = [e](void (ScenarioEditPanel::*op)()) {
    return [e, op] {
      if (ScenarioEditPanel* p = e.Get()) (p->*op)();
    };
  };
  Label(editorObject, "NameCaption", "Сценарий", {12, 10}, {86, 30}, 15);
  editor->title = &form::AddInput(editorObject, "ScenarioName", {100, -10}, {210, 30}, kInk);
  editor->title->onEndEdit.AddListener([e](const std::string& text) {
    if (ScenarioEditPanel* p = e.Get()) p->OnChangeScenarioName(text);
  });
  SmallButton(editorObject, "CloseScenarioEditor", "Закрыть", {318, 9}, 90, call(&ScenarioEditPanel::Hide));
  SmallButton(editorObject, "AddSensorStep", "+ Датчик", {12, 50}, 124, call(&ScenarioEditPanel::OnCreateNewSensorScenario));
  SmallButton(editorObject, "AddTimerStep", "+ Пауза", {142, 50}, 124, call(&ScenarioEditPanel::OnCreateNewTimerScenario));
  SmallButton(editorObject, "AddScenarioStep", "+ Сценарий", {272, 50}, 136,
              call(&ScenarioEditPanel::OnCreateNewScenarioScenario));
  // Ten step rows fill this block exactly: 10 x 40 + 9 x 4 = 436.
  engine::SceneObject& steps = form::Block(editorObject, "ScenarioSteps", {12, 94}, {396, 436});
  editor->_container = &steps.GetTransform();

  // The step rows' templates, kept inactive.
  engine::SceneObject& sensorRow = form::Block(editorObject, "ScenarioElementSensorItem", {0, 0}, {396, 40});
  auto* sensorItem = sensorRow.AddComponent<ScenarioElementSensorItem>();
  StepRowParts(sensorRow, *sensorItem, nullptr, 100);
  sensorItem->paramsDropdown = &SmallDropdown(sensorRow, "Params", {148, 5}, {110, 30});
  // The number field, the toggle and the swatch all lie between x 262 and 322. That works because
  // ShowValueInput shows at most one of them.
  sensorItem->paramValue = &form::AddInput(sensorRow, "Value", {262, -5}, {60, 30}, kInk);
  engine::SceneObject& boolObject = form::Block(sensorRow, "BoolValue", {280, 8}, {24, 24});
  boolObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.82f, 0.85f, 0.9f, 1));
  sensorItem->paramBoolValue = boolObject.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& mark = form::Block(boolObject, "Checkmark", {4, 4}, {16, 16});
  auto* check = mark.AddComponent<engine::ui::Image>();
  check->SetColor(engine::Color(0.2f, 0.55f, 0.95f, 1));
  check->SetRaycastTarget(false);
  // The toggle drives this mark to show its state. The mark ignores the pointer, so a press on it
  // reaches the toggle.
  sensorItem->paramBoolValue->graphic = check;
  boolObject.SetActive(false);
  // The colour swatch: a press opens the colour picker. A thin frame keeps a pale colour seen.
  engine::SceneObject& colorObject = form::Block(sensorRow, "ColorValue", {272, 6}, {40, 28});
  sensorItem->paramColorValue = colorObject.AddComponent<engine::ui::Image>();
  colorObject.AddComponent<engine::ui::Button>();
  // Position and size of the top, bottom, left and right lines, each 1 thick. For a swatch of 40
  // by 28 the bottom line starts at y 27 and the right one at x 39; both change with the swatch's
  // size.
  const engine::Vector2 edges[][2] = {{{0, 0}, {40, 1}}, {{0, 27}, {40, 1}}, {{0, 0}, {1, 28}}, {{39, 0}, {1, 28}}};
  for (const auto& edge : edges) {
    auto* line = form::Block(colorObject, "Frame", edge[0], edge[1]).AddComponent<engine::ui::Image>();
    line->SetColor(engine::Color(0.45f, 0.47f, 0.52f, 1));
    line->SetRaycastTarget(false);
  }
  colorObject.SetActive(false);
  sensorRow.SetActive(false);
  editor->ScenarioElementSensorItem = sensorItem;

  engine::SceneObject& timerRow = form::Block(editorObject, "ScenarioElementTimerItem", {0, 0}, {396, 40});
  auto* timerItem = timerRow.AddComponent<ScenarioElementTimerItem>();
  StepRowParts(timerRow, *timerItem, "Пауза, с", 0);
  timerItem->timer = &form::AddInput(timerRow, "Timer", {152, -5}, {80, 30}, kInk);
  timerItem->timer->characterLimit = 8;
  engine::ui::Text& zero = Label(timerItem->timer->GetSceneObject(), "Placeholder", "0", {4, 0}, {72, 30}, 15);
  zero.SetColor(engine::Color(0.55f, 0.56f, 0.6f, 1));
  // Shown while the field is empty, which is how TimerText presents a pause of zero.
  timerItem->timer->placeholder = &zero;
  timerRow.SetActive(false);
  editor->ScenarioElementTimerItem = timerItem;

  engine::SceneObject& nestedRow = form::Block(editorObject, "ScenarioElementScenarioItem", {0, 0}, {396, 40});
  auto* nestedItem = nestedRow.AddComponent<ScenarioElementScenarioItem>();
  StepRowParts(nestedRow, *nestedItem, "Сценарий", 0);
  nestedItem->availableScenariosDropdown = &SmallDropdown(nestedRow, "Scenarios", {148, 5}, {174, 30});
  nestedRow.SetActive(false);
  editor->ScenarioElementScenarioItem = nestedItem;

  // The editor starts hidden; Show switches it on.
  editorObject.SetActive(false);
  manager._scenarioEditPanel = editor;
}

}  // namespace DuduverudIzeriv
