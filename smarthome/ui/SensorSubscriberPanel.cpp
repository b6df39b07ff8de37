/*
 * Builds the rows that show a parameter's listeners, fills them from the conditions held by a
 * SensorController, and turns edits in a row back into callbacks. InitWithParam and Init come
 * before FillItems, which drops the old rows, makes new ones through SubscriberPrefab and hands
 * each its condition. An edit in a row goes through its OnUpdate or OnSelect handlers to
 * OnUpdateDropdown, which rereads the controls and calls the row's callback. Handlers hold engine
 * handles instead of raw pointers, so an event that arrives after a row or panel is gone does
 * nothing. Heights flow upwards: a row stacks its visible children, the panel stacks its rows, and
 * onRelayout tells the menu.
 */
#include "smarthome/ui/SensorSubscriberPanel.h"

#include <algorithm>
#include <utility>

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
#include "smarthome/clock/TimeOfDayView.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/EnumToNameHelper.h"
#include "smarthome/ui/SensorMenuWidgets.h"

namespace DuduverudIzeriv {

namespace w = sensor_widgets;
using SensorModel::AssignedAction;
using SensorModel::SensorPredicates;

namespace {

void SetShown(const engine::Handle<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* object = o.Get()) object->SetActive(shown);
}

// Switches the whole object that carries the component, so anything else on that object hides with
// it. For a handle to a scene object, overload resolution picks the plain function above.
template <class T>
void SetShown(const engine::Handle<T>& c, bool shown) {
  if (T* component = c.Get()) component->GetSceneObject().SetActive(shown);
}

}  // namespace

/* NUMERIC FIELD */

void ConditionNumberInput::SetValueWithoutNotify(float value) {
  // The number is stored before the text is touched, so Value() is right even when no field is
  // attached.
  value_ = value;
  if (engine::ui::InputField* f = field.Get()) f->SetTextWithoutNotify(w::NumberText(value));
}

// Typing "12,5" stores 12.5 and reports it, while "abc" puts the last number back and reports
// nothing. The value is not compared with the old one, so ending an edit without a change reports
// it again.
void ConditionNumberInput::OnEndEdit(const std::string& text) {
  float read = 0;
  if (!w::ReadNumber(text, read)) {
    if (engine::ui::InputField* f = field.Get()) f->SetTextWithoutNotify(w::NumberText(value_));
    return;
  }
  // Stored before the event, because OnUpdateDropdown ignores the event's argument and asks
  // Value() for the number.
  value_ = read;
  onValueChanged(read);
}

/* ITEM */

void SensorSubscriberItem::OnDestroy() {
  // Rows are destroyed on every refill, so the shared raw pointer is cleared here. The check keeps
  // it intact when some other row dies.
  if (CurrentSensorSubscriberItem == this) CurrentSensorSubscriberItem = nullptr;
}

// Call this once per row: the listeners are added and not removed, so a second call would report
// each edit twice. Values are put in silently and before the listeners are attached, so filling a
// row does not come back as a user's edit.
void SensorSubscriberItem::Init(const std::optional<std::vector<AssignedAction>>& actions,
                                const std::optional<std::vector<AvailableParam>>& sensorParams,
                                const AssignedAction* currentAction, const AvailableParam* currentParam,
                                SensorPredicates predicate, ConditionCallback action, float targetParamValue,
                                float predicateValue, TimeCondition* timeCondition) {
  if (MethodsDropdown.Exists() || ParamsDropdown.Exists())
    InitDropdawn(actions, sensorParams, currentAction, currentParam, predicate);
  else
    engine::Log::Error("Dropdaown in null");
  if (ConditionNumberInput* input = ParamsInput.Get()) input->SetValueWithoutNotify(targetParamValue);
  if (ConditionNumberInput* input = PredicatesInput.Get()) input->SetValueWithoutNotify(predicateValue);
  const engine::Handle<SensorSubscriberItem> self(this);
  if (ConditionNumberInput* input = ParamsInput.Get()) input->onValueChanged += [self](float v) {
    if (self.Exists()) self->OnUpdateParam(v);
  };
  if (ConditionNumberInput* input = PredicatesInput.Get()) input->onValueChanged += [self](float v) {
    if (self.Exists()) self->OnUpdatePredicate(v);
  };
  if (engine::ui::Dropdown* d = ParamsDropdown.Get()) d->onValueChanged.AddListener([self](int i) {
    if (self.Exists()) self->OnSelectParam(i);
  });
  if (engine::ui::Dropdown* d = PredicatesDropdown.Get()) d->onValueChanged.AddListener([self](int i) {
    if (self.Exists()) self->OnSelectPredicate(i);
  });
  // An empty callback leaves the one already set in place.
  if (action) callbackAction = std::move(action);
  // The silent setter does not run the switch's listener, which normally shows or hides the check
  // graphic, so the graphic is matched to the state by hand. Without a time condition there is
  // nothing to switch, and the control is hidden.
  if (engine::ui::Toggle* toggle = EnableTimerCondition.Get()) {
    if (timeCondition) toggle->SetIsOnWithoutNotify(timeCondition->Enabled);
    if (toggle->graphic.Exists()) toggle->graphic->SetEnabled(toggle->GetIsOn());
    toggle->GetSceneObject().SetActive(timeCondition != nullptr);
  }
  // The type is written with its namespace because the member TimerConditionView hides the type of
  // the same name inside this class.
  if (DuduverudIzeriv::TimerConditionView* view = TimerConditionView.Get()) view->SetTimeCondition(timeCondition);
  // The window's fields show while the window is in force.
  if (timeCondition && !timeCondition->Enabled) SetShown(TimerConditionView, false);
  RefreshLayout();
}

// Parameters win over actions when both are given. What counts is whether the optional holds a
// list, so an empty list still shows its group.
void SensorSubscriberItem::InitDropdawn(const std::optional<std::vector<AssignedAction>>& actions,
                                        const std::optional<std::vector<AvailableParam>>& sensorParams,
                                        const AssignedAction* currentAction, const AvailableParam* currentParam,
                                        SensorPredicates predicate) {
  if (sensorParams) {
    SetShown(methodsGo, false);
    SetShown(paramsGo, true);
    InitParamsDropdown(*sensorParams, currentParam, predicate);
  } else if (actions) {
    SetShown(methodsGo, true);
    InitMethodsDropdown(*actions, currentAction);
  } else {
    SetShown(methodsGo, false);
    SetShown(paramsGo, false);
  }
}

// Fills both dropdowns and selects the stored condition silently. No current parameter, or one
// whose name is not in the list, selects the first entry, "Все".
void SensorSubscriberItem::InitParamsDropdown(const std::vector<AvailableParam>& sensorParams,
                                              const AvailableParam* currentParam, SensorPredicates predicate) {
  engine::ui::Dropdown* params = ParamsDropdown.Get();
  engine::ui::Dropdown* predicates = PredicatesDropdown.Get();
  if (params) params->ClearOptions();
  if (predicates) predicates->ClearOptions();
  std::vector<std::string> names{"Все"};
  for (const AvailableParam& p : sensorParams) names.push_back(p.paramName);
  if (params) params->AddOptions(names);
  if (predicates) predicates->AddOptions(EnumToNameHelper::GetSensorPredicatesNames());
  int selected = 0;
  if (currentParam)
    for (std::size_t i = 0; i < sensorParams.size(); ++i)
      if (sensorParams[i].paramName == currentParam->paramName) {
        // Shifted by one because "Все" takes position 0: with parameters "a" and "b", a current
        // "b" is found at i = 1 and selects entry 2.
        selected = static_cast<int>(i) + 1;
        break;
      }
  if (params) params->SetValueWithoutNotify(selected);
  // The enum's numeric value serves as the list position, so the names from EnumToNameHelper must
  // stay in the order of the enum values.
  if (predicates) predicates->SetValueWithoutNotify(static_cast<int>(predicate));
  SetShown(PredicatesInput, predicate != SensorPredicates::None);
}

void SensorSubscriberItem::InitMethodsDropdown(const std::vector<AssignedAction>& actions,
                                               const AssignedAction* currentAction) {
  SetShown(paramsGo, false);
  engine::ui::Dropdown* methods = MethodsDropdown.Get();
  _actions = actions;
  std::vector<std::string> names;
  for (const AssignedAction& a : actions) names.push_back(a.actionName);
  if (methods) {
    methods->ClearOptions();
    methods->AddOptions(names);
  }
  int selected = 0;
  if (currentAction) {
    // Kept as a copy, because OnChangeValue and OnChangeState pass it by reference to their
    // listeners long after the caller's pointer may have gone.
    _currentAction = *currentAction;
    for (std::size_t i = 0; i < actions.size(); ++i)
      if (actions[i].actionName == currentAction->actionName) {
        selected = static_cast<int>(i);
        break;
      }
  }
  if (methods) methods->SetValueWithoutNotify(selected);
}

// Entry 0 means no predicate and needs no value, so the value field hides. The field keeps its
// number while hidden, and OnUpdateDropdown still reports it.
void SensorSubscriberItem::OnSelectPredicate(int index) {
  SetShown(PredicatesInput, index != 0);
  OnUpdateDropdown();
}

void SensorSubscriberItem::OnSelectParam(int) { OnUpdateDropdown(); }
void SensorSubscriberItem::OnUpdateParam(float) { OnUpdateDropdown(); }
void SensorSubscriberItem::OnUpdatePredicate(float) { OnUpdateDropdown(); }

// Reports the whole condition, whichever control changed, so the receiver can store it without
// merging. With the first entry selected the name sent is the caption "Все" itself; an empty name
// means there is no dropdown or its index lies outside the options.
void SensorSubscriberItem::OnUpdateDropdown() {
  std::string paramName;
  if (const engine::ui::Dropdown* params = ParamsDropdown.Get()) {
    const int i = params->GetValue();
    if (i >= 0 && i < static_cast<int>(params->options.size()))
      paramName = params->options[static_cast<std::size_t>(i)].text;
  }
  const int predicate = PredicatesDropdown.Exists() ? PredicatesDropdown->GetValue() : 0;
  // A missing control reports -1, the same number FillItems uses for a listener without a
  // condition.
  const float paramValue = ParamsInput.Exists() ? ParamsInput->Value() : -1.0f;
  const float predicateValue = PredicatesInput.Exists() ? PredicatesInput->Value() : -1.0f;
  // Set before the callback runs, so that code called from it can tell which row was edited.
  CurrentSensorSubscriberItem = this;
  if (callbackAction) callbackAction(predicate, paramName, paramValue, predicateValue);
  RefreshLayout();
}

// Changes only what is visible; OnEnableTimeCondition also passes the new state on to the view.
void SensorSubscriberItem::ShowHideTimerConditionView(bool isActive) {
  SetShown(TimerConditionView, isActive);
  RefreshLayout();
}

void SensorSubscriberItem::OnEnableTimeCondition(bool enable) {
  SetShown(TimerConditionView, enable);
  if (DuduverudIzeriv::TimerConditionView* view = TimerConditionView.Get()) view->EnableTimeCondition(enable);
  RefreshLayout();
}

void SensorSubscriberItem::HideDropDawn() {
  if (engine::ui::Dropdown* methods = MethodsDropdown.Get()) {
    methods->GetSceneObject().SetActive(false);
    methods->ClearOptions();
  }
}

void SensorSubscriberItem::OnSelect() {
  if (Panel) Panel->OnClickItem(this);
}

void SensorSubscriberItem::OnDelete() {
  if (Panel) Panel->OnDeleteItem(this);
}

// Stacks the active children from y = 34, below the title row. With the parameter group (64) and
// the window switch (26) shown, the group sits at 34, the switch at 34 + 64 + 4 = 102, and the row
// ends at 102 + 26 + 4 = 132.
float SensorSubscriberItem::Relayout() {
  // The title row, then each shown group, one under the other.
  float y = w::kRow + 4;
  // Rows appear in child order, which is the order BuildSensorSubscriberItem creates them in.
  for (engine::Transform* child : GetSceneObject().GetTransform().Children()) {
    if (!child) continue;
    engine::SceneObject& o = child->GetSceneObject();
    // These two are matched by the names given at building, so renaming them there would push them
    // into the stack. The child's own active flag is tested, so the heights also come out right
    // while a parent is hidden.
    if (o.GetName() == "TitleRow" || o.GetName() == "Background" || !o.ActiveSelf()) continue;
    w::SetTop(o, y);
    y += w::Height(o) + 4;
  }
  w::SetHeight(GetSceneObject(), y);
  return y;
}

// Call after anything in the row is shown or hidden. The row is laid out first, so it gets its
// height even with no panel above it; the search stops at the nearest panel.
void SensorSubscriberItem::RefreshLayout() {
  Relayout();
  // The panel above follows the item's new height, and the menu above the panel.
  for (engine::Transform* up = GetSceneObject().GetTransform().GetParent(); up; up = up->GetParent())
    if (auto* panel = up->GetSceneObject().GetComponent<SensorSubscriberPanel>()) {
      panel->Relayout();
      if (panel->onRelayout) panel->onRelayout();
      break;
    }
}

/* PANEL */

void SensorSubscriberPanel::Init(std::function<void(const std::string&, int)> onSelectSubscriber,
                                 std::function<void(const std::string&, int)> onDeleteSubscriber,
                                 std::function<void(const std::string&)> onDeleteCondition,
                                 std::function<void(const std::string&, int, bool)> onHoverSubscriber) {
  _onSelectSubscriber = std::move(onSelectSubscriber);
  _onDeletedSubscriber = std::move(onDeleteSubscriber);
  _onDeleteCondition = std::move(onDeleteCondition);
  _onHoverSubscriber = std::move(onHoverSubscriber);
}

// The controller may be null, in which case the rows show no stored condition. Each row gets its
// own copy of `action`.
void SensorSubscriberPanel::FillItems(const std::vector<ISensorListener*>* listeners, SensorController* controller,
                                      ConditionCallback action) {
  // Destroyed at once and not at a later point, so that old rows are gone before new ones are
  // added to the same container. Handles whose object has already gone are skipped.
  for (const auto& h : _subscribers)
    if (engine::SceneObject* o = h.Get()) engine::Object::DestroyImmediate(o);
  _subscribers.clear();
  if (SensorSubscriberItem::CurrentSensorSubscriberItem &&
      SensorSubscriberItem::CurrentSensorSubscriberItem->IsDestroyed())
    SensorSubscriberItem::CurrentSensorSubscriberItem = nullptr;
  if (!listeners) {
    Relayout();
    return;
  }
  for (ISensorListener* l : *listeners) {
    if (!l) continue;
    // With no parameter set there is no condition to look up, so the row gets only its name, id
    // and buttons.
    if (!_param) {
      CreateSubscriber(l->GetName(), l->GetId());
      continue;
    }
    const std::string key = SensorController::ConditionKey(l->GetId(), _param->name);
    ListenerCondition* condition = controller ? controller->GetCondition(key) : nullptr;
    const SensorPredicates predicate =
        condition ? static_cast<SensorPredicates>(condition->predicate) : SensorPredicates::None;
    TimeCondition* window = condition ? &condition->timeCondition : nullptr;
    // A controller that is itself a sensor-to-sensor listener supplies the window, and its answer
    // replaces the condition's own even when it is null. The cast gives null for a null
    // controller, which leaves the window as it was.
    if (auto* linked = dynamic_cast<ISensorToSensorListener*>(controller)) window = linked->GetTimeCondition(key);
    std::optional<AvailableParam> current;
    // Only the name is filled in, since InitParamsDropdown compares nothing else. An empty name
    // stays unset and leads to "Все".
    if (condition && !condition->paramName.empty()) {
      current.emplace();
      current->paramName = condition->paramName;
    }
    const float target = condition ? condition->paramValue : -1.0f;
    const float predicateValue = condition ? condition->predicateValue : -1.0f;
    const AssignedAction* assigned = _param->GetAssignedActionForObject(l->GetName());
    CreateSubscriber(l->GetName(), l->GetId(), l->GetAvailableActionsForParam(_param), assigned,
                     l->GetAvailableParams(), current ? &*current : nullptr, predicate, target, predicateValue,
                     action, window);
  }
  Relayout();
}

// Makes a bare row and wires its buttons and hover event to the panel; the longer overload adds
// the condition. Returns null when there is no template or the template makes nothing.
SensorSubscriberItem* SensorSubscriberPanel::CreateSubscriber(const std::string& name, const std::string& id) {
  engine::SceneObject* container = _container.Exists() ? &_container->GetSceneObject() : &GetSceneObject();
  SensorSubscriberItem* item = SubscriberPrefab ? SubscriberPrefab(*container) : nullptr;
  if (!item) return nullptr;
  item->GetSceneObject().SetActive(true);
  if (engine::ui::Text* title = item->Title.Get()) title->SetText(name);
  // The object's name carries the listener's id, which OnDeleteItem reads back to form the
  // condition key, so it must not be changed later.
  item->GetSceneObject().SetName(id);
  const engine::Handle<SensorSubscriberPanel> self(this);
  const engine::Handle<SensorSubscriberItem> held(item);
  if (engine::ui::Button* select = item->SelectItemButton.Get()) select->onClick.AddListener([self, held] {
    if (self.Exists() && held.Exists()) self->OnClickItem(held.Get());
  });
  if (engine::ui::Button* remove = item->DeleteItemButton.Get()) remove->onClick.AddListener([self, held] {
    if (self.Exists() && held.Exists()) self->OnDeleteItem(held.Get());
  });
  item->onHover += [self, held](bool hover) {
    if (self.Exists() && held.Exists()) self->OnHoverItem(held.Get(), hover);
  };
  // Added before the longer overload calls Init, because Init lays out the panel and this row has
  // to be counted.
  _subscribers.emplace_back(&item->GetSceneObject());
  item->HideDropDawn();
  return item;
}

SensorSubscriberItem* SensorSubscriberPanel::CreateSubscriber(
    const std::string& name, const std::string& id, const std::optional<std::vector<AssignedAction>>& actions,
    const AssignedAction* currentAction, const std::optional<std::vector<AvailableParam>>& sensorParams,
    const AvailableParam* param, SensorPredicates predicate, float targetParamValue, float predicateValue,
    ConditionCallback action, TimeCondition* timeCondition) {
  SensorSubscriberItem* item = CreateSubscriber(name, id);
  if (item)
    item->Init(actions, sensorParams, currentAction, param, predicate, std::move(action), targetParamValue,
               predicateValue, timeCondition);
  return item;
}

// Finds the row by object identity, so two listeners with the same name stay distinct. Gives -1
// for null or for a row no longer in the list, and the callers pass that on unchanged.
int SensorSubscriberPanel::IndexOf(const SensorSubscriberItem* item) const {
  if (!item) return -1;
  for (std::size_t i = 0; i < _subscribers.size(); ++i)
    if (_subscribers[i].Get() == &item->GetSceneObject()) return static_cast<int>(i);
  return -1;
}

void SensorSubscriberPanel::OnClickItem(SensorSubscriberItem* item) {
  if (_onSelectSubscriber) _onSelectSubscriber(ParamName(), IndexOf(item));
}

void SensorSubscriberPanel::OnHoverItem(SensorSubscriberItem* item, bool hover) {
  if (_onHoverSubscriber) _onHoverSubscriber(ParamName(), IndexOf(item), hover);
}

// The condition goes first, then the subscriber. Id "lamp7" and parameter "light" give the key
// "lamp7_light".
void SensorSubscriberPanel::OnDeleteItem(SensorSubscriberItem* item) {
  if (!item) return;
  const engine::Handle<SensorSubscriberItem> held(item);
  // Name and index are taken before any callback, while the row is certain to exist and the list
  // still has its old order.
  const std::string objectName = item->GetSceneObject().GetName();
  const int index = IndexOf(item);
  if (_onDeleteCondition) {
    _onDeleteCondition(objectName + "_" + ParamName());
    engine::Log::Info(objectName + ParamName());
  }
  if (_onDeletedSubscriber) {
    engine::Log::Info("OnDeleteSubscriber");
    // The device refills the panel at once: the item may be gone after this call.
    _onDeletedSubscriber(ParamName(), index);
  }
  engine::Log::Info(objectName);
  // Runs only if no callback has removed the row already. The entry is looked up again by object,
  // since the earlier index may no longer fit the list.
  if (SensorSubscriberItem* still = held.Get(); still && !still->IsDestroyed()) {
    const auto at = std::find_if(_subscribers.begin(), _subscribers.end(),
                                 [still](const auto& h) { return h.Get() == &still->GetSceneObject(); });
    if (at != _subscribers.end()) _subscribers.erase(at);
    engine::Object::DestroyImmediate(&still->GetSceneObject());
    Relayout();
  }
}

// Skips dead handles and objects without the item component, so a position here can differ from
// one in _subscribers.
std::vector<SensorSubscriberItem*> SensorSubscriberPanel::Items() const {
  std::vector<SensorSubscriberItem*> out;
  for (const auto& h : _subscribers)
    if (engine::SceneObject* o = h.Get())
      if (auto* item = o->GetComponent<SensorSubscriberItem>()) out.push_back(item);
  return out;
}

// With the add button present the rows start at 36, and two rows of 132 land at 36 and 36 + 132 +
// 6 = 174, for a total height of 312. It does not raise onRelayout; RefreshLayout does.
float SensorSubscriberPanel::Relayout() {
  float y = _addButton.Exists() ? w::kRow + 6 : 0.0f;
  for (SensorSubscriberItem* item : Items()) {
    w::SetTop(item->GetSceneObject(), y);
    y += item->Relayout() + 6;
  }
  w::SetHeight(GetSceneObject(), y);
  return y;
}

/* CONDITION ITEM */

void SensorConditionItem::Init(const std::vector<std::string>& conditions, int currentPredicate) {
  (void)currentPredicate;  // the selection is left as it is
  engine::ui::Dropdown* type = ConditionType.Get();
  if (!type) return;
  // Keeps the selected position, not its caption: entry 2 stays selected even if the new list has
  // another text there.
  const int kept = type->GetValue();
  type->options.clear();
  type->AddOptions(conditions);
  type->SetValueWithoutNotify(kept);
  // Makes a repeated Init harmless to the reporting, but also drops listeners that others have
  // added to this dropdown.
  type->onValueChanged.RemoveAllListeners();
  const engine::Handle<SensorConditionItem> self(this);
  type->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->OnUpdateConditionPredicate(index);
  });
}

/* BUILDING */

ConditionNumberInput& BuildConditionNumberInput(engine::SceneObject& parent, const std::string& name,
                                                engine::Vector2 at, engine::Vector2 size) {
  engine::ui::InputField& field = w::Field(parent, name, at, size);
  // Sits on the same object as the text field, so hiding the component's object hides the field
  // too.
  auto* number = field.GetSceneObject().AddComponent<ConditionNumberInput>();
  number->field = &field;
  const engine::Handle<ConditionNumberInput> held(number);
  // Only the end of an edit is listened to, so a half-typed number is not reported.
  field.onEndEdit.AddListener([held](const std::string& text) {
    if (held.Exists()) held->OnEndEdit(text);
  });
  return *number;
}

// The y positions and the height given to the row and its groups here are provisional; Relayout
// sets them. The order of creation matters, as it becomes the order from top to bottom.
SensorSubscriberItem* BuildSensorSubscriberItem(engine::SceneObject& container, const TimerViewBuilder& timerView) {
  constexpr float kWidth = 292;
  engine::SceneObject& o = w::Place(container, "SensorSubscriberItem", {0, 0}, {kWidth, 120});
  engine::SceneObject& background = w::Place(o, "Background", {0, 0}, {kWidth, 0});
  // Stretched over the whole row with no margins, so it follows every height Relayout sets without
  // being placed itself.
  if (auto* rect = engine::ui::RectTransform::Of(background)) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  background.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.92f, 0.95f, 1));
  auto* item = o.AddComponent<SensorSubscriberItem>();
  const engine::Handle<SensorSubscriberItem> self(item);
  engine::SceneObject& titleRow = w::Place(o, "TitleRow", {0, 2}, {kWidth, w::kRow});
  item->Title = &w::Caption(titleRow, "Title", "", {6, 0}, {170, w::kRow}, 14);
  // Both buttons are built without an action; CreateSubscriber attaches them to the panel that
  // owns the row.
  item->SelectItemButton = &w::PushButton(titleRow, "SelectItemButton", "Показать", {180, 2}, {76, 26}, {});
  item->DeleteItemButton = &w::PushButton(titleRow, "DeleteItemButton", "×", {260, 2}, {28, 26}, {});

  engine::SceneObject& params = w::Place(o, "ParamsGo", {0, 0}, {kWidth, 2 * w::kRow + 4});
  item->paramsGo = &params;
  w::Caption(params, "ParamCaption", "Параметр", {6, 0}, {80, w::kRow});
  item->ParamsDropdown = &w::Choice(params, "ParamsDropdown", {86, 1}, {120, 28});
  item->ParamsInput = &BuildConditionNumberInput(params, "ParamsInput", {212, 1}, {74, 28});
  w::Caption(params, "PredicateCaption", "Условие", {6, w::kRow + 4}, {80, w::kRow});
  item->PredicatesDropdown = &w::Choice(params, "PredicatesDropdown", {86, w::kRow + 5}, {120, 28});
  item->PredicatesInput = &BuildConditionNumberInput(params, "PredicatesInput", {212, w::kRow + 5}, {74, 28});

  engine::SceneObject& methods = w::Place(o, "MethodsGo", {0, 0}, {kWidth, w::kRow});
  item->methodsGo = &methods;
  w::Caption(methods, "MethodCaption", "Действие", {6, 0}, {80, w::kRow});
  item->MethodsDropdown = &w::Choice(methods, "MethodsDropdown", {86, 1}, {200, 28});
  methods.SetActive(false);

  engine::ui::Toggle& window = w::Switch(o, "EnableTimerCondition", "Окно времени", {6, 0}, {140, 26});
  item->EnableTimerCondition = &window;
  // Runs on a user's change, while Init sets the same graphic by hand after its silent assignment.
  // The toggle is reached through the item, so only one handle has to be checked first.
  window.onValueChanged.AddListener([self](bool on) {
    if (!self.Exists()) return;
    if (engine::ui::Toggle* t = self->EnableTimerCondition.Get(); t && t->graphic.Exists()) t->graphic->SetEnabled(on);
    self->OnEnableTimeCondition(on);
  });
  // The builder may be empty or return null; the row then has a window switch but no editor, and
  // the code that uses the view checks for that.
  if (DuduverudIzeriv::TimerConditionView* timer = timerView ? timerView(o) : nullptr) {
    item->TimerConditionView = timer;
    if (auto* rect = engine::ui::RectTransform::Of(timer->GetSceneObject())) rect->SetSizeDelta({kWidth, 36});
  }
  return item;
}

SensorSubscriberPanel& BuildSensorSubscriberPanel(engine::SceneObject& parent, TimerViewBuilder timerView) {
  constexpr float kWidth = 292;
  engine::SceneObject& o = w::Place(parent, "SensorSubscriberPanel", {0, 0}, {kWidth, w::kRow + 6});
  auto* panel = o.AddComponent<SensorSubscriberPanel>();
  const engine::Handle<SensorSubscriberPanel> self(panel);
  engine::ui::Button& add = w::PushButton(o, "AddListenerButton", "Добавить слушателя", {0, 2}, {kWidth, 28}, [self] {
    if (self.Exists()) self->OnClickAddButton();
  });
  // Relayout reserves the top 36 units only while this handle is alive.
  panel->_addButton = engine::ui::RectTransform::Of(add.GetSceneObject());
  // The container is the panel's own object, so row positions and the height set by Relayout share
  // one origin.
  panel->_container = engine::ui::RectTransform::Of(o);
  // The builder moves into the template and lives as long as the panel keeps it, since rows are
  // made anew on each fill.
  panel->SubscriberPrefab = [timerView = std::move(timerView)](engine::SceneObject& container) {
    return BuildSensorSubscriberItem(container, timerView);
  };
  return *panel;
}

}  // namespace DuduverudIzeriv
