#pragma once
// The listener panel of one observable device parameter in the sensor menu: one item per listener
// of the parameter (a furniture's activator or another device) in the device's listener order,
// with the listener's name and the condition under which it reacts (a parameter of the listener,
// a predicate with its value, a target value) and its time window. The panel only shows and
// reports: every change goes to the callbacks the sensor menu sets, which store it on the device.
// Items are rebuilt on every fill, so an item's position is the listener's index. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "smarthome/model/SensorRecords.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "smarthome/model/sensors/SensorParam.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Dropdown;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ISensorListener;
class SensorController;
class SensorSubscriberPanel;
class TimerConditionView;

// The condition callback: (predicate index, parameter name, parameter value, predicate value).
using ConditionCallback = std::function<void(int, const std::string&, float, float)>;

// A numeric field of a listener item: the value it shows (a text that does not read as a number
// is ignored and the last value shows again) and one change handler.
class ConditionNumberInput : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> field;
  engine::Event<float> onValueChanged;

  float Value() const { return value_; }
  // Shows the value without reporting it.
  void SetValueWithoutNotify(float value);
  // The field's end of edit.
  void OnEndEdit(const std::string& text);

 private:
  float value_ = 0;
};

class SensorSubscriberItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::SceneObject> methodsGo, paramsGo;
  engine::Handle<engine::ui::Dropdown> MethodsDropdown, PredicatesDropdown, ParamsDropdown;
  engine::Handle<ConditionNumberInput> Input, ParamsInput, PredicatesInput;
  engine::Handle<engine::ui::Toggle> Switch;
  engine::Handle<engine::ui::Button> SelectItemButton, DeleteItemButton;
  engine::Handle<DuduverudIzeriv::TimerConditionView> TimerConditionView;
  engine::Handle<engine::ui::Toggle> EnableTimerCondition;
  engine::Handle<engine::ui::InputField> UrlField;
  SensorSubscriberPanel* Panel = nullptr;
  engine::Event<SensorModel::AssignedAction&> onSelectAction;
  engine::Event<SensorModel::AssignedAction&, float> onChangeActionValue;
  engine::Event<bool> onHover;
  ConditionCallback callbackAction;
  static inline SensorSubscriberItem* CurrentSensorSubscriberItem = nullptr;

  void Init(const std::optional<std::vector<SensorModel::AssignedAction>>& actions,
            const std::optional<std::vector<AvailableParam>>& sensorParams,
            const SensorModel::AssignedAction* currentAction, const AvailableParam* currentParam,
            SensorModel::SensorPredicates predicate, ConditionCallback action, float targetParamValue,
            float predicateValue, TimeCondition* timeCondition);
  void OnSelectPredicate(int index);
  void OnSelectParam(int index);
  void OnUpdateParam(float value);
  void OnUpdatePredicate(float value);
  void ShowHideTimerConditionView(bool isActive);
  void OnEnableTimeCondition(bool enable);
  void OnHover(bool hover) { onHover(hover); }
  void OnChangeValue(float value) { onChangeActionValue(_currentAction, value); }
  void OnChangeState(bool state) { onChangeActionValue(_currentAction, state ? 1.0f : 0.0f); }
  void HideDropDawn();
  void SendRequest() {}
  void OnSelect();
  void OnDelete();
  // Lays the item's visible rows out top-down and returns its height.
  float Relayout();

 protected:
  void OnDestroy() override;

 private:
  void InitDropdawn(const std::optional<std::vector<SensorModel::AssignedAction>>& actions,
                    const std::optional<std::vector<AvailableParam>>& sensorParams,
                    const SensorModel::AssignedAction* currentAction, const AvailableParam* currentParam,
                    SensorModel::SensorPredicates predicate);
  void InitParamsDropdown(const std::vector<AvailableParam>& sensorParams, const AvailableParam* currentParam,
                          SensorModel::SensorPredicates predicate);
  void InitMethodsDropdown(const std::vector<SensorModel::AssignedAction>& actions,
                           const SensorModel::AssignedAction* currentAction);
  void OnUpdateDropdown();
  void RefreshLayout();

  std::vector<SensorModel::AssignedAction> _actions;
  SensorModel::AssignedAction _currentAction;
};

class SensorSubscriberPanel : public engine::Component {
 public:
  // Makes one listener item under the container (the panel's item template).
  std::function<SensorSubscriberItem*(engine::SceneObject& container)> SubscriberPrefab;
  engine::Handle<engine::ui::RectTransform> _container;
  engine::Handle<engine::ui::RectTransform> _addButton;
  std::vector<engine::Handle<engine::SceneObject>> _subscribers;
  std::function<void(const std::string&, int)> _onSelectSubscriber;
  std::function<void(const std::string&, int)> _onDeletedSubscriber;
  std::function<void(const std::string&)> _onDeleteCondition;
  std::function<void(const std::string&, int, bool)> _onHoverSubscriber;
  SensorModel::SensorParam* _param = nullptr;
  engine::Event<SensorModel::AssignedAction&> onSelectAction;
  engine::Event<> onAddListener;
  // Told after an item changed its height (the menu lays its rows out again).
  std::function<void()> onRelayout;

  void Init(std::function<void(const std::string&, int)> onSelectSubscriber,
            std::function<void(const std::string&, int)> onDeleteSubscriber,
            std::function<void(const std::string&)> onDeleteCondition,
            std::function<void(const std::string&, int, bool)> onHoverSubscriber);
  void InitWithParam(SensorModel::SensorParam* param) { _param = param; }
  // Rebuilds the items; `listeners` none leaves the panel empty.
  void FillItems(const std::vector<ISensorListener*>* listeners, SensorController* controller, ConditionCallback action);
  SensorSubscriberItem* CreateSubscriber(const std::string& name, const std::string& id);
  SensorSubscriberItem* CreateSubscriber(const std::string& name, const std::string& id,
                                         const std::optional<std::vector<SensorModel::AssignedAction>>& actions,
                                         const SensorModel::AssignedAction* currentAction,
                                         const std::optional<std::vector<AvailableParam>>& sensorParams,
                                         const AvailableParam* param, SensorModel::SensorPredicates predicate,
                                         float targetParamValue, float predicateValue, ConditionCallback action,
                                         TimeCondition* timeCondition);
  void OnClickItem(SensorSubscriberItem* item);
  void OnDeleteItem(SensorSubscriberItem* item);
  void OnClickAddButton() { onAddListener(); }
  void OnHoverItem(SensorSubscriberItem* item, bool hover);
  std::vector<SensorSubscriberItem*> Items() const;
  // Lays the items out under the add button and returns the panel's height.
  float Relayout();

 private:
  std::string ParamName() const { return _param ? _param->name : std::string(); }
  int IndexOf(const SensorSubscriberItem* item) const;
};

// A condition editor no panel creates: a predicate choice and a value.
class SensorConditionItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Dropdown> ConditionType;
  engine::Handle<ConditionNumberInput> Input;
  engine::Event<int> onUpdatePredicate;
  engine::Event<const SensorModel::SensorValue&> onUpdateValue;

  void Init(const std::vector<std::string>& conditions, int currentPredicate);
  void OnUpdateConditionPredicate(int index) { onUpdatePredicate(index); }
  void OnUpdateConditionState(bool state) { onUpdateValue(SensorModel::SensorValue(state)); }
  void OnUpdateConditionValue(float value) { onUpdateValue(SensorModel::SensorValue(value)); }
};

// A numeric field of the listener items under `parent`.
ConditionNumberInput& BuildConditionNumberInput(engine::SceneObject& parent, const std::string& name,
                                                engine::Vector2 at, engine::Vector2 size);
// Makes the time-window editor of an item under the item.
using TimerViewBuilder = std::function<TimerConditionView*(engine::SceneObject& item)>;
// One listener item with all its controls under `container`.
SensorSubscriberItem* BuildSensorSubscriberItem(engine::SceneObject& container, const TimerViewBuilder& timerView);
// The panel under `parent`: its add-listener button over the container of its items.
SensorSubscriberPanel& BuildSensorSubscriberPanel(engine::SceneObject& parent, TimerViewBuilder timerView);

}  // namespace DuduverudIzeriv
