/*
 * Turns characters near a placed device into an alarm that ends by itself. Each frame OnUpdate
 * first overlaps the carrier's trigger colliders with the characters' colliders, which reaches the
 * listeners and the badge but does not write `state`, and then tests character positions against
 * the frustum planes, which does. State changes reported by the model come back through
 * OnStateChanaged, and both routes restart the same switch-off timer. SetModel has to run before
 * SetView: CreateFrustum reads the radius and angle copied there, and SetModel clears the list
 * that holds the badge's click subscription.
 */
#include "smarthome/devices/MotionSensorController.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/FrustumTool.h"
#include "smarthome/ui/AlertSensorView.h"
#include "views/presence/CharactersManager.h"

namespace DuduverudIzeriv {

using SensorModel::SensorParam;
using SensorModel::SensorValue;

namespace {

// A whole number 5 becomes 5.0, while a flag, colour or text gives 0. The setters below ignore 0,
// so such a value leaves the zone as it was.
float ZoneValue(const SensorValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) return static_cast<float>(*i);
  return 0;
}

// Waits `seconds` of game time, then switches the alarm off through the controller.
engine::Task SwitchOffAfter(engine::Handle<engine::Component> self, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // The controller is looked up only after the wait and its model read afresh, because either may
  // have gone or been replaced in the meantime.
  auto* c = static_cast<MotionSensorController*>(self.Get());
  if (c && c->Model()) c->ChangeModelParam(&c->Model()->state, false);
}

}  // namespace

/* SET-UP */

void MotionSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  // These subscriptions belong to the former model's events, so they go before the base class lets
  // go of that model.
  subscriptions_.list.clear();
  SensorController::SetModel(std::move(model));
  // A typed pointer to the model the base class holds. It is null for no model or one of another
  // kind, which the other methods check for.
  _model = dynamic_cast<SensorModel::MotionSensor*>(sensorModel());
  // The callbacks hold a handle instead of `this`, so an event that arrives after the controller
  // is destroyed finds null and does nothing.
  const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
  auto me = [self] { return static_cast<MotionSensorController*>(self.Get()); };
  if (_model)
    subscriptions_.list.push_back(_model->onStateChange.Subscribe([me](bool state) {
      if (auto* c = me()) c->OnStateChanaged(state);
    }));
  // Comes after the base SetModel, which only withdraws from the old model. It stands before the
  // null check, so a model of another kind still passes its changes on.
  PassOnModelChanges();
  if (!_model) return;
  // Copied directly, since the setters do nothing until there is a frustum; CreateFrustum picks
  // these values up later.
  _frustrumRadius = _model->radius.floatValue;
  _frustrumFov = _model->angle.floatValue;
  subscriptions_.list.push_back(_model->radius.onValueChanged.Subscribe([me](const SensorValue& value) {
    if (auto* c = me()) c->SetFrustrumRadius(value);
  }));
  subscriptions_.list.push_back(_model->angle.onValueChanged.Subscribe([me](const SensorValue& value) {
    if (auto* c = me()) c->SetFrustrumAngle(value);
  }));
}

void MotionSensorController::SetView(SensorView* view) {
  auto* alert = dynamic_cast<AlertSensorView*>(view);
  _view = alert;
  // Kept apart from subscriptions_, so a new view can renew the selection events without losing
  // those of the model.
  selection_.list.clear();
  engine::SceneObject* carrier = AttachedGo();
  if (FurnitureController* fc = carrier ? carrier->GetComponent<FurnitureController>() : nullptr) {
    const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
    selection_.list.push_back(fc->OnSelect.Subscribe([self] {
      if (auto* c = static_cast<MotionSensorController*>(self.Get())) c->EnableFrustum();
    }));
    selection_.list.push_back(fc->OnDeselect.Subscribe([self] {
      if (auto* c = static_cast<MotionSensorController*>(self.Get())) c->DisableFrustum();
    }));
    // Must be set before CreateFrustum, which asks it whether the carrier is already selected.
    _fc = fc;
  }
  // The base class stores the view first, because CreateFrustum and SetViewParams both read it
  // through View().
  SensorController::SetView(view);
  CreateFrustum();
  SetViewParams();
  if (alert) {
    const engine::Handle<engine::Component> self(static_cast<engine::Component*>(this));
    subscriptions_.list.push_back(alert->onClick.Subscribe([self] {
      if (auto* c = static_cast<MotionSensorController*>(self.Get())) c->Switch();
    }));
  }
}

// Makes no zone while the radius or angle is 0 or below, or while the view has no anchor. A tool
// already on the anchor is reused, so a second call adjusts it instead of adding another.
void MotionSensorController::CreateFrustum() {
  if (_frustrumRadius <= 0 || _frustrumFov <= 0) return;
  SensorView* view = View();
  engine::Transform* anchor = view ? view->m_trsAttach.Get() : nullptr;
  if (!anchor) return;
  engine::SceneObject& object = anchor->GetSceneObject();
  FrustumTool* tool = object.GetComponent<FrustumTool>();
  if (!tool) tool = object.AddComponent<FrustumTool>();
  tool->nearClipPlane = 0.1f;
  tool->farClipPlane = _frustrumRadius;
  tool->fov = _frustrumFov;
  _frustrumTool = tool;
  // If the carrier was selected before the tool existed, its select event has already passed, so
  // the drawing is switched on here.
  if (FurnitureController* fc = _fc.Get(); fc && fc->IsSelected()) EnableFrustum();
}

FrustumTool* MotionSensorController::Frustum() const { return _frustrumTool.Get(); }

/* COMMANDS */

void MotionSensorController::Switch() {
  if (_model) _model->Switch();
}

// Acts only while `notActive` holds true. With `useNoMotion` off, `state` and `noMotion` are
// opposites: on gives true and false, AlertOff gives false and true. With it on, each call sets
// its own parameter and leaves the other alone.
void MotionSensorController::AlertOn() {
  if (!_model || !_model->notActive.boolValue) return;
  if (!_model->useNoMotion.boolValue) _model->noMotion.SetValue(false);
  _model->SetState(true);
}

void MotionSensorController::AlertOff() {
  if (!_model || !_model->notActive.boolValue) return;
  if (!_model->useNoMotion.boolValue) _model->SetState(false);
  _model->noMotion.SetValue(true);
}

void MotionSensorController::EnableFrustum() {
  if (FrustumTool* tool = _frustrumTool.Get()) tool->DrawFrustrum(true);
}

void MotionSensorController::DisableFrustum() {
  if (FrustumTool* tool = _frustrumTool.Get()) tool->DrawFrustrum(false);
}

void MotionSensorController::SetFrustrumRadius(float value) {
  FrustumTool* tool = _frustrumTool.Get();
  if (value == 0 || !tool) return;
  _frustrumRadius = value;
  tool->farClipPlane = value;
}
void MotionSensorController::SetFrustrumRadius(const SensorValue& value) { SetFrustrumRadius(ZoneValue(value)); }

void MotionSensorController::SetFrustrumAngle(float value) {
  FrustumTool* tool = _frustrumTool.Get();
  if (value == 0 || !tool) return;
  _frustrumFov = value;
  tool->fov = value;
}
void MotionSensorController::SetFrustrumAngle(const SensorValue& value) { SetFrustrumAngle(ZoneValue(value)); }

void MotionSensorController::SetFrustrumAspect(float value) {
  FrustumTool* tool = _frustrumTool.Get();
  if (value == 0 || !tool) return;
  _frustrumValue = value;
  tool->aspect = value;
}

/* DETECTION */

void MotionSensorController::OnUpdate() {
  // Runs ahead of the checks below, so entering and leaving are followed even while detection
  // waits for `period`.
  UpdateTriggerVolume();
  const FrustumTool* tool = _frustrumTool.Get();
  CharactersManager* characters = CharactersManager::Instance();
  if (!tool || !characters || !_model) return;
  // With a period of 5 and a detection at 12, testing resumes once the time is past 17. The last
  // time starts at 0, so the first test also waits for one period to pass.
  if (engine::Time::GetTime() <= _lastUpdateTime + _model->period.floatValue) return;
  // The zone's planes are taken once for the frame's characters.
  const std::array<engine::Plane, 6> zone = tool->WorldPlanes();
  // Walks over a copy, since an alarm runs listeners that may change the list. The period is not
  // checked again inside the loop: two characters in the zone raise two alarms in one frame.
  for (const auto& held : std::vector(characters->CharacterControllerMovements)) {
    const CharacterControllerMovement* movement = held.Get();
    if (!movement) continue;
    const engine::Vector3 position = movement->GetTransform().GetPosition();
    if (!FrustumTool::ContainsPoint(zone, position)) continue;
    engine::Log::Info("(" + std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
                      std::to_string(position.z) + ") " + std::to_string(tool->nearClipPlane));
    engine::Log::Info("Detect character " + movement->GetSceneObject().GetName());
    _motionDeteceted = true;
    AlertEvent();
  }
}

void MotionSensorController::AlertEvent() {
  engine::Log::Info("AlertEvent");
  _lastUpdateTime = engine::Time::GetTime();
  if (_model) ChangeModelParam(&_model->state, true);
  // Called directly, so the countdown restarts with each detection whether or not setting `state`
  // reported a change.
  LaunchTimerOff();
}

// Works out who is inside from scratch, compares that with _enteredColliders and reports the
// differences, leaving before entering. Bounds are compared, not exact shapes. Without any enabled
// trigger collider, everyone inside counts as having left.
void MotionSensorController::UpdateTriggerVolume() {
  engine::SceneObject* carrier = AttachedGo();
  CharactersManager* characters = CharactersManager::Instance();
  std::erase_if(_enteredColliders, [](const auto& h) { return !h.Exists(); });
  if (!carrier || !characters) return;
  std::vector<engine::Collider*> volume;
  for (engine::Collider* c : carrier->GetComponentsInChildren<engine::Collider>(false))
    if (c->IsTrigger() && c->IsEnabled()) volume.push_back(c);
  std::vector<engine::Collider*> inside;
  for (const auto& held : characters->CharacterControllerMovements) {
    const CharacterControllerMovement* movement = held.Get();
    if (!movement) continue;
    for (engine::Collider* c : movement->GetSceneObject().GetComponentsInChildren<engine::Collider>(false)) {
      if (!c->GetSceneObject().CompareTag("Character") || !c->IsEnabled()) continue;
      const engine::Bounds bounds = c->GetBounds();
      if (std::any_of(volume.begin(), volume.end(), [&](engine::Collider* v) { return v->GetBounds().Intersects(bounds); }))
        inside.push_back(c);
    }
  }
  // OnTriggerExit erases from _enteredColliders, hence the copy.
  for (const auto& held : std::vector(_enteredColliders))
    if (engine::Collider* c = held.Get(); c && std::find(inside.begin(), inside.end(), c) == inside.end()) OnTriggerExit(c);
  // Colliders already inside are handed over again every frame; OnTriggerEnter drops the known
  // ones.
  for (engine::Collider* c : inside) OnTriggerEnter(c);
}

void MotionSensorController::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->GetSceneObject().CompareTag("Character")) return;
  if (std::any_of(_enteredColliders.begin(), _enteredColliders.end(), [other](const auto& h) { return h.Get() == other; }))
    return;
  // Noted before the listeners are told, and counted by collider: a character with two tagged
  // colliders reports twice.
  _enteredColliders.emplace_back(other);
  OnStateChanaged(true);
}

// Leaving sends no "off"; it only lets the same collider report again on its next entry.
void MotionSensorController::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->GetSceneObject().CompareTag("Character")) return;
  std::erase_if(_enteredColliders, [other](const auto& h) { return h.Get() == other; });
}

void MotionSensorController::OnStateChanaged(bool state) {
  // Each handle in the copy is checked at its turn, so a listener destroyed by an earlier one is
  // skipped. Dead entries are erased only after the walk.
  for (const auto& held : std::vector(listeners))
    if (IObjectToSensorListener* l = held.Get()) l->OnStateChanaged(state);
  std::erase_if(listeners, [](const auto& h) { return h.Get() == nullptr; });
  if (AlertSensorView* view = _view.Get()) view->OnAlert(state);
  if (state) LaunchTimerOff();
}

// At most one countdown runs. With a timeout of 10 and detections at 0 and 4, the first is stopped
// and the alarm goes off at 14.
void MotionSensorController::LaunchTimerOff() {
  if (!_model || _model->timeout.floatValue == 0) return;
  engine::Log::Info("LaunchTimerOff");
  _timeOutCoroutine.Stop();
  _timeOutCoroutine = StartTask(SwitchOffAfter(engine::Handle<engine::Component>(this), _model->timeout.floatValue));
}

void MotionSensorController::UpdateBadge(SensorParam& param) {
  SensorView* view = View();
  if (!view) return;
  view->UpdateParam(&param);
  // Only an observable parameter switches the badge by its `active` flag; the others just refresh
  // what it shows.
  if (param.observable) view->SetActive(param.active);
}

void MotionSensorController::OnDestroy() {
  SensorController::OnDestroy();
  selection_.list.clear();
  subscriptions_.list.clear();
  _timeOutCoroutine.Stop();
}

/* CAMERA */

void CameraSensorController::SetView(SensorView* view) {
  MotionSensorController::SetView(view);
  SetViewParams();
}

void CameraSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  MotionSensorController::SetModel(std::move(model));
  CreateCamera();
}

}  // namespace DuduverudIzeriv
