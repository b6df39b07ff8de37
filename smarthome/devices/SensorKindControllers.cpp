/*
 * Carries input from a device's badge to its model and paints model changes back onto the badge,
 * with a variant per kind of device. The base class takes the model over; the kinds keep a plain
 * pointer to it, cast to their own type and null when the type does not match, so methods test it
 * before use. Badge and model events arrive through callbacks that hold a handle instead of
 * `this`, so an event after the controller is gone finds null and does nothing. Colour and alarm
 * changes reported by the model also go on to the listening room objects.
 */
#include "smarthome/devices/SensorKindControllers.h"

#include "smarthome/devices/Activators.h"
#include "smarthome/ui/AlertSensorView.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorView.h"

namespace DuduverudIzeriv {

using SensorModel::SensorParam;

namespace {

// Brings the value variant down to one number for the badge: a float stays as it is, the integer 3
// gives 3.0, true gives 1.0, and a value of another type gives 0, which
// ControlSensorController::UpdateBadge shows as off.
float AsFloat(const SensorModel::SensorValue& v) {
  if (const float* f = std::get_if<float>(&v)) return *f;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&v)) return static_cast<float>(*i);
  if (const bool* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  return 0;
}

}  // namespace

/* CONTROL */

void ControlSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  SensorController::SetModel(std::move(model));
  _model = dynamic_cast<SensorModel::ControlSensor*>(sensorModel());
  PassOnModelChanges();
}

void ControlSensorController::SetView(SensorView* view) {
  SensorController::SetView(view);
  auto* control = dynamic_cast<ControlSensorView*>(view);
  _view = control;
  if (control) {
    const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
    // Wraps the methods that take no arguments. A call through a pointer to a virtual method still
    // goes by the object's real type, so a click on a colour lamp runs RGBSensorController::Switch
    // although ControlSensorController::Switch is named here.
    auto call = [self](void (ControlSensorController::*op)()) {
      return [self, op] {
        if (auto* c = static_cast<ControlSensorController*>(self.Get())) (c->*op)();
      };
    };
    subscriptions_.list.push_back(control->onClick.Subscribe(call(&ControlSensorController::Switch)));
    subscriptions_.list.push_back(control->onDrag.Subscribe([self](float x, float y) {
      if (auto* c = static_cast<ControlSensorController*>(self.Get())) c->ChangeValue(x, y);
    }));
    subscriptions_.list.push_back(control->onPressUpButton.Subscribe(call(&ControlSensorController::TurnUp)));
    subscriptions_.list.push_back(control->onPressDownButton.Subscribe(call(&ControlSensorController::TurnDown)));
    // Needs the model to be set already, so SetModel has to come before SetView for this step to
    // happen. Colour lamps are left out: their buttons and first lit state are not taken from
    // HaveDimmer and IsOn.
    if (_model && !dynamic_cast<SensorModel::ControlSensorRGB*>(_model)) {
      control->SetActivePlusMinusButtons(_model->HaveDimmer());
      control->SetActive(_model->IsOn());
    }
  }
  SetViewParams();
}

std::string ControlSensorController::CurrentViewParam() const {
  const ControlSensorView* view = _view.Get();
  return view ? view->CurrentViewParam : std::string();
}

void ControlSensorController::SetValue(float value) {
  if (_model) _model->SetSensorValue(value, CurrentViewParam());
}
void ControlSensorController::SetOn(bool on) {
  if (_model) _model->SetSensorOn(on, CurrentViewParam());
}

void ControlSensorController::Switch() {
  if (!_model) return;
  if (!_model->IsMultipleZones()) {
    _model->Switch(CurrentViewParam());
    return;
  }
  // With several zones the new state is the opposite of IsOn, so on becomes off. It is worked out
  // once, before the model changes, so that the model and the badge are given the same value.
  const bool state = !_model->IsOn();
  _model->SetSensorOn(state, "");
  if (ControlSensorView* view = _view.Get()) view->SetActive(state);
}

void ControlSensorController::ChangeValue(float x, float y) {
  // The signs of both axes decide, not the distance. A drag of (3, 2) turns up, (-3, -2) turns
  // down and (3, -2) does nothing. (0, 0) fits both tests and turns up, because that one comes
  // first.
  if (x >= 0 && y >= 0) TurnUp();
  else if (x <= 0 && y <= 0) TurnDown();
}
void ControlSensorController::TurnUp() {
  if (_model) _model->TurnUp(CurrentViewParam());
}
void ControlSensorController::TurnDown() {
  if (_model) _model->TurnDown(CurrentViewParam());
}

void ControlSensorController::UpdateBadge(SensorParam& param) {
  ControlSensorView* view = _view.Get();
  if (!view) return;
  view->UpdateParam(&param);
  // The badge is lit only if the parameter is active and its value is above zero, so an active
  // dimmer at 0 looks off.
  view->SetActive(param.active && AsFloat(param.GetValue()) > 0);
}

void ControlSensorController::OnDestroy() {
  SensorController::OnDestroy();
  subscriptions_.list.clear();
}

/* COLOUR */

void RGBSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  // Goes straight to the SensorController version and then points _rgb and _model at the same
  // object, so the inherited TurnUp, TurnDown and SetOn work on the lamp too. With a model of
  // another type both become null, and nothing is subscribed or passed on.
  SensorController::SetModel(std::move(model));
  _rgb = dynamic_cast<SensorModel::ControlSensorRGB*>(sensorModel());
  _model = _rgb;
  if (!_rgb) return;
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  subscriptions_.list.push_back(_rgb->onRgbChange.Subscribe([self](const engine::Color& color) {
    if (auto* c = static_cast<RGBSensorController*>(self.Get())) c->OnColorChanged(color);
  }));
  PassOnModelChanges();
}

void RGBSensorController::SetView(SensorView* view) {
  // The parent already subscribes to clicks, drags and buttons. Subscribing to them here as well
  // would handle each click twice, so only the colour choice is added.
  ControlSensorController::SetView(view);
  if (auto* rgb = dynamic_cast<RGBSensorView*>(view)) {
    const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
    subscriptions_.list.push_back(rgb->onPickColor.Subscribe([self](const engine::Color& color) {
      if (auto* c = static_cast<RGBSensorController*>(self.Get())) c->ChangeColor(color);
    }));
  }
}

void RGBSensorController::Switch() {
  if (_rgb) _rgb->Switch(CurrentViewParam());
}

void RGBSensorController::ChangeState(SensorParam* param, bool state) {
  if (param) param->SetActive(state);
}

void RGBSensorController::ChangeColor(const engine::Color& color) {
  // Nothing is painted here. OnColorChanged paints when the model raises onRgbChange, so the badge
  // and the listeners show the colour the model reports.
  if (_rgb) _rgb->SetRGB(color);
}

void RGBSensorController::OnColorChanged(const engine::Color& color) {
  if (SensorView* view = View()) view->SetBackgroundColor(color);
  // Walks a copy, so a listener that adds or removes listeners during its call does not upset the
  // loop. Handles that have gone empty are skipped here and erased from the real list afterwards.
  for (const auto& held : std::vector(listeners))
    if (IObjectToSensorListener* l = held.Get()) l->OnColorChanged(color);
  std::erase_if(listeners, [](const auto& h) { return h.Get() == nullptr; });
}

void RGBSensorController::UpdateBadge(SensorParam& param) {
  ControlSensorView* view = _view.Get();
  if (!view) return;
  view->UpdateParam(&param);
  // The value plays no part, unlike in the parent: an active parameter at 0 still lights the
  // badge. A parameter that is not observable leaves the lit state alone.
  if (param.observable) view->SetActive(param.active);
}

/* DATA */

void DataSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  SensorController::SetModel(std::move(model));
  _model = dynamic_cast<SensorModel::DataSensor*>(sensorModel());
  PassOnModelChanges();
}

void DataSensorController::SetView(SensorView* view) {
  SensorController::SetView(view);
  _view = dynamic_cast<DataSensorView*>(view);
  SetViewParams();
}

void DataSensorController::SetValue(const std::string& key, const SensorModel::SensorValue& value) {
  if (_model) _model->SetParam(key, value);
}

void DataSensorController::UpdateBadge(SensorParam& param) {
  if (SensorView* view = View()) view->UpdateParam(&param);
}

void DataSensorController::OnDestroy() {
  SensorController::OnDestroy();
  subscriptions_.list.clear();
}

/* ALARM */

void AlertSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  SensorController::SetModel(std::move(model));
  _model = dynamic_cast<SensorModel::AlertSensor*>(sensorModel());
  // Without a model nothing is passed on. A model that is not an alarm is still passed on, but no
  // state change is subscribed to.
  if (!sensorModel()) return;
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  if (_model)
    subscriptions_.list.push_back(_model->onStateChange.Subscribe([self](bool state) {
      if (auto* c = static_cast<AlertSensorController*>(self.Get())) c->OnStateChanaged(state);
    }));
  PassOnModelChanges();
}

void AlertSensorController::SetView(SensorView* view) {
  SensorController::SetView(view);
  auto* alert = dynamic_cast<AlertSensorView*>(view);
  _view = alert;
  SetViewParams();
  if (alert) {
    const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
    subscriptions_.list.push_back(alert->onClick.Subscribe([self] {
      if (auto* c = static_cast<AlertSensorController*>(self.Get())) c->Switch();
    }));
  }
}

void AlertSensorController::AttachToRoomObject(engine::SceneObject* object) {
  AttachedGo(object);
  // The watch has its own list so that moving to another object drops the old object's callbacks
  // and keeps those of the model and badge. Passing null just ends the watch.
  watch_.list.clear();
  if (!object) return;
  AnimationActivator* activator = object->GetComponentInChildren<AnimationActivator>(true);
  if (!activator) return;
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  // The two handlers are virtual, so in an OpenCloseSensorController these callbacks reach its
  // overrides.
  watch_.list.push_back(activator->onActivated.Subscribe([self] {
    if (auto* c = static_cast<AlertSensorController*>(self.Get())) c->OnObjectOpened();
  }));
  watch_.list.push_back(activator->onDeactivated.Subscribe([self] {
    if (auto* c = static_cast<AlertSensorController*>(self.Get())) c->OnObjectClosed();
  }));
}

void AlertSensorController::OnObjectOpened() {
  if (_model) ChangeModelParam(&_model->state, true);
}
void AlertSensorController::OnObjectClosed() {
  if (_model) ChangeModelParam(&_model->state, true);
}

void AlertSensorController::OnStateChanaged(bool state) {
  for (const auto& held : std::vector(listeners))
    if (IObjectToSensorListener* l = held.Get()) l->OnStateChanaged(state);
  std::erase_if(listeners, [](const auto& h) { return h.Get() == nullptr; });
  if (AlertSensorView* view = _view.Get()) view->OnAlert(state);
}

void AlertSensorController::Switch() {
  // This method, AlertOn and AlertOff touch just the model. The badge's alert and the listeners
  // follow in OnStateChanaged, when the model raises onStateChange.
  if (_model) _model->Switch();
}
void AlertSensorController::AlertOn() {
  if (_model) _model->SetState(true);
}
void AlertSensorController::AlertOff() {
  if (_model) _model->SetState(false);
}

void AlertSensorController::UpdateBadge(SensorParam& param) {
  SensorView* view = View();
  if (!view) return;
  view->UpdateParam(&param);
  if (param.observable) view->SetActive(param.active);
}

void AlertSensorController::OnDestroy() {
  SensorController::OnDestroy();
  subscriptions_.list.clear();
  watch_.list.clear();
}

/* OPEN/CLOSE */

void OpenCloseSensorController::OnObjectOpened() {
  SensorModel::OpenCloseSensor* contact = Contact();
  // Returns early only when both flags are already set. With `state` true and `opened` false, both
  // are written again, which brings the pair back in step.
  if (!contact || (contact->state.boolValue && contact->opened.boolValue)) return;
  ChangeModelParam(&contact->state, true);
  ChangeModelParam(&contact->opened, true);
}

void OpenCloseSensorController::OnObjectClosed() {
  SensorModel::OpenCloseSensor* contact = Contact();
  // The mirror of opening: one flag still set is enough to clear both, and a repeated close
  // changes nothing.
  if (!contact || (!contact->state.boolValue && !contact->opened.boolValue)) return;
  ChangeModelParam(&contact->state, false);
  ChangeModelParam(&contact->opened, false);
}

}  // namespace DuduverudIzeriv
