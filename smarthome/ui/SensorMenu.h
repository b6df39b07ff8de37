#pragma once
// The sensor menu: the section of the side panel that shows one placed device. One parameter item
// per parameter of the device, each with its value control by value type, its on/off switch, its
// request view and, for an observable parameter, its listener panel; the parameters dropdown shows
// one observable item at a time. The view switch and the view mode act on the device's badge.
// Every change goes straight to the device's controller; the menu keeps no values. The items are
// rebuilt whenever the device reports a change of its listeners. A device request goes only on a
// press of a request button, to a host the user has confirmed once. Main thread only.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "smarthome/model/sensors/SensorParam.h"
#include "ui/panels/ISensorMenu.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class RectTransform;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerPanel;
class HubPanel;
class SensorController;
class SensorHubPanel;
class SensorParamController;
class SensorSubscriberPanel;

class SensorParamRequesView : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> urlField, paramNameField;
  std::function<void()> onSendRequest, onSendRequesWithParams;
  std::function<void(const std::string&)> onUpdateUrl, onUpdateParamName;

  void Init(const std::string& url, std::function<void()> request, std::function<void(const std::string&)> updateUrl,
            std::function<void()> requesWithParams);
  void OnSendRequest() {
    if (onSendRequest) onSendRequest();
  }
  void OnSensRequestWithParams() {
    if (onSendRequesWithParams) onSendRequesWithParams();
  }
  void OnUpdateUrl();
  void OnUpdateParamName();
};

class SensorParamItem : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::SensorSubscriberPanel> SensorSubscriberPanel;
  engine::Handle<DuduverudIzeriv::SensorParamRequesView> SensorParamRequesView;
  engine::Event<SensorModel::SensorParam&, SensorModel::AssignedAction&> onUpdateParamAction;
  engine::Event<> onAddListener;
  engine::Handle<engine::SceneObject> devider;

  SensorModel::SensorParam* Param() const { return _param; }
  const std::string& FullParamName() const { return fullParamName_; }
  void FullParamName(std::string name) { fullParamName_ = std::move(name); }
  void Init(const std::vector<class ISensorListener*>* listeners, SensorModel::SensorParam* param,
            std::function<void()> onClickAddListener, SensorController* conroller,
            std::function<void(int, const std::string&, float, float)> action);
  // Lays the item's rows out top-down and returns its height.
  float Relayout();

 private:
  SensorModel::SensorParam* _param = nullptr;
  engine::Handle<engine::Component> _controller;
  std::string fullParamName_;
};

class SensorMenu : public engine::Component, public ISensorMenu {
 public:
  using RowFactory = std::function<engine::SceneObject*(SensorModel::SensorParam&)>;

  engine::Handle<engine::ui::RectTransform> Conteiner;
  // The row and item makers (the menu's templates); set by the builder.
  std::function<engine::SceneObject*(engine::SceneObject& parent)> InputPrefab, TextPrefab, ButtonPrefab,
      MaterialInputPrefab, ColorPrefab;
  std::function<DuduverudIzeriv::SensorParamItem*(engine::SceneObject& parent)> SensorParamItem;
  engine::Handle<DuduverudIzeriv::ColorPickerPanel> ColorPicker;
  engine::Handle<DuduverudIzeriv::SensorSubscriberPanel> SensorSubscriberPanel;
  engine::Handle<DuduverudIzeriv::SensorHubPanel> SensorHubPanel;
  engine::Handle<DuduverudIzeriv::HubPanel> HubPanel;
  engine::Handle<engine::ui::Toggle> SwitchViewActive;
  engine::Handle<engine::ui::Dropdown> SensorViewModeDropdown;
  engine::Handle<engine::ui::Dropdown> ParamsDropdown;
  static SensorModel::SensorParam*& CurrentParam();

  /* ISensorMenu */
  void Show() override;
  void Hide() override;
  void InitMenu(engine::Component* sensorController, engine::Component* sensorParamController) override;

  void InitMenu(SensorController* sc);
  void InitMenu(SensorParamController* sensorParamController);
  void AttachListenerToSensor(std::function<void()> onClickAddItem);
  void OnSwitchViewActive(bool active);
  void SelectViewMode(int index);
  void SelectObervableParam(int index);
  void InitSubscribers();

  SensorController* Shown() const;
  const std::vector<engine::Handle<engine::SceneObject>>& Items() const { return _items; }
  const std::vector<engine::Handle<DuduverudIzeriv::SensorParamItem>>& ObservableItems() const {
    return _observableItems;
  }
  // Lays the rows out top-down in the container.
  void Relayout();

  /* DEVICE REQUESTS */
  // Asks the user once per host (address with its port) whether requests may go there; `send`
  // runs at once for a confirmed host, after a yes otherwise, never after a no.
  static std::function<void(const std::string& host, std::function<void()> yes)> confirmHost;
  static void ForgetConfirmedHosts();
  // Sends the parameter's request (with its value when `useParamValue`) after the host check.
  void SendRequest(SensorModel::SensorParam* param, bool useParamValue);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  void DestroyRows();
  engine::SceneObject* CreateStringInput(SensorModel::SensorParam& param);
  engine::SceneObject* CreateIntInput(SensorModel::SensorParam& param);
  engine::SceneObject* CreateFloatInput(SensorModel::SensorParam& param);
  engine::SceneObject* CreateColor(SensorModel::SensorParam& param);
  engine::SceneObject* CreateOnOffButton(SensorModel::SensorParam& param);
  void ShowColorPicker();
  void CreateSensorParamItem(SensorModel::SensorParam& param, engine::SceneObject& row);
  void FillParamsDropdown();
  void ResetViewMode();
  std::function<void(int, const std::string&, float, float)> ConditionCallback(SensorModel::SensorParam* param);

  std::map<SensorModel::SensorValueType, RowFactory> _paramPrefabs;
  engine::Handle<engine::Component> _sensorController;
  engine::Handle<engine::Component> _sensorParamController;
  bool _notUsingParamAssignedActions = false;
  std::vector<engine::Handle<engine::SceneObject>> _items;
  std::vector<engine::Handle<DuduverudIzeriv::SensorParamItem>> _observableItems;
  engine::Handle<DuduverudIzeriv::SensorParamItem> _currentObservableParamItem;
  engine::Subscription listenersChanged_;
  static std::set<std::string>& ConfirmedHosts();
};

// The menu in the side panel under `parent`, below its tabs and over the connection panel,
// hidden. `timerView` makes the time-window editor of each listener item.
SensorMenu& BuildSensorMenu(engine::SceneObject& parent,
                            std::function<class TimerConditionView*(engine::SceneObject&)> timerView);

}  // namespace DuduverudIzeriv
