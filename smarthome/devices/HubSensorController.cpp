/*
 * Keeps a hub's attached devices and judges whether a device lies within its signal. Three lists
 * run in step by index: the device pointers, the handles that tell whether each device still
 * exists, and the devices' models. A listed pointer can outlive its device, so the handle is asked
 * before the pointer is followed, and every insertion or erasure must touch all three lists. The
 * hub model set by SetModel decides which devices are accepted.
 */
#include "smarthome/devices/HubSensorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "smarthome/ui/SensorView.h"

namespace DuduverudIzeriv {

// NoHub makes GetSensorConnectionStatus return at once, so these texts stay; only NotConnected
// lets a hub fill in its answer.
HubStateInfo::HubStateInfo(const std::string& hubTag) : statusMessage("Не подключен") {
  if (hubTag.empty()) {
    hubName = "Не требуется хаб";
    status = SensorConnectionStatus::NoHub;
  } else {
    hubName = "Необходим хаб " + hubTag;
    status = SensorConnectionStatus::NotConnected;
  }
}

void HubSensorController::SetModel(std::unique_ptr<SensorModel::BaseSensor> model) {
  SensorController::SetModel(std::move(model));
  // Read back from the base because the argument has been moved from. Null when the model is not a
  // hub, and attaching and the range test then answer false.
  _model = dynamic_cast<SensorModel::SensorHub*>(sensorModel());
  // The devices come only by attaching (also on a restore, from the record's list): a copy's
  // written list is not taken over, so a reopened hub does not count its devices twice.
  if (_model) _model->sensors.clear();
}

void HubSensorController::SetView(SensorView* view) {
  SensorController::SetView(view);
  SetViewParams();
}

void HubSensorController::DropMissing() {
  // Runs from the end so that an erasure shifts only entries already visited. The kept model
  // stands in for the vanished device, which can no longer be asked for it.
  for (std::size_t i = _attachedSensors.size(); i-- > 0;)
    if (!alive_[i].Exists()) {
      if (_model) _model->RemoveSensor(models_[i]);
      const auto at = static_cast<std::ptrdiff_t>(i);
      _attachedSensors.erase(_attachedSensors.begin() + at);
      alive_.erase(alive_.begin() + at);
      models_.erase(models_.begin() + at);
    }
}

bool HubSensorController::IsSuitableHub(const std::string& hubTag) const {
  return _model && _model->IsSuitableHub(hubTag);
}

bool HubSensorController::AttachSensor(SensorController* device) {
  if (!device || !_model) return false;
  // Stale entries go first: a new device could occupy a destroyed one's address, and the search
  // below would take it for already listed.
  DropMissing();
  if (!_model->AttachSensor(device->SharedModel())) return false;
  if (std::find(_attachedSensors.begin(), _attachedSensors.end(), device) == _attachedSensors.end()) {
    _attachedSensors.push_back(device);
    alive_.emplace_back(static_cast<engine::Component*>(device));
    models_.push_back(device->SharedModel());
  }
  return true;
}

void HubSensorController::RemoveSensor(SensorController* device) {
  if (!device) return;
  if (_model) _model->RemoveSensor(device->SharedModel());
  const auto it = std::find(_attachedSensors.begin(), _attachedSensors.end(), device);
  if (it == _attachedSensors.end()) return;
  // The index is taken while the iterator is still valid, and the list it points into is erased
  // last.
  const auto at = it - _attachedSensors.begin();
  alive_.erase(alive_.begin() + at);
  models_.erase(models_.begin() + at);
  _attachedSensors.erase(it);
}

void HubSensorController::RemoveSensor(int position) {
  // After the purge a position counts existing devices only, as GetNamesAttachedSensors does: with
  // A, a destroyed device and C listed, position 1 is C.
  DropMissing();
  if (position < 0 || position >= static_cast<int>(_attachedSensors.size())) return;
  RemoveSensor(_attachedSensors[static_cast<std::size_t>(position)]);
}

std::vector<std::string> HubSensorController::GetNamesAttachedSensors() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < _attachedSensors.size(); ++i)
    if (alive_[i].Exists()) names.push_back(_attachedSensors[i]->GetName());
  return names;
}

engine::Vector3 HubSensorController::AnchorPosition(const SensorController& device) {
  if (SensorView* view = device.View())
    if (engine::Transform* anchor = view->m_trsAttach.Get()) return anchor->GetPosition();
  if (engine::SceneObject* carrier = device.AttachedGo()) return carrier->GetTransform().GetPosition();
  return device.GetTransform().GetPosition();
}

engine::Vector3 HubSensorController::AnchorPosition() const { return AnchorPosition(*this); }

// The point's y holds the world z, and height is ignored. The limit itself is outside: with the
// hub above (0, 0), point (3, 4) is 5 away, so radius 5 fails and 5.1 passes.
bool HubSensorController::IsInHubsignalRadius(const engine::Vector2& point) const {
  if (!_model) return false;
  const engine::Vector3 hub = AnchorPosition();
  const float dx = hub.x - point.x, dz = hub.z - point.y;
  return std::sqrt(dx * dx + dz * dz) < _model->signalRaidus;
}

void HubSensorController::GetSensorConnectionStatus(SensorController* device, HubStateInfo& info) const {
  // Each path below replaces NotConnected, so when several hubs are asked in turn with the same
  // info, the first that has a model settles it.
  if (info.status != SensorConnectionStatus::NotConnected || !device || !_model) return;
  const SensorModel::BaseSensor* model = device->sensorModel();
  const std::string tag = engine::TextCase::ToLower(model ? model->hubTag : std::string());
  // The same comparison as attaching: letter case does not count.
  const bool supported = std::any_of(_model->supportedTags.begin(), _model->supportedTags.end(),
                                     [&](const std::string& t) { return engine::TextCase::ToLower(t) == tag; });
  info.hubName = supported ? "Подключен к хабу " + _model->name : "Неподдерживаемый тип хаба " + _model->name;
  const engine::Vector3 at = AnchorPosition(*device);
  if (IsInHubsignalRadius(engine::Vector2(at.x, at.z))) {
    info.status = SensorConnectionStatus::Connected;
    info.statusMessage = "Подключен";
  } else {
    info.status = SensorConnectionStatus::NotInRange;
    info.statusMessage = "Не в зоне действия";
  }
}

SesnorSerializeData HubSensorController::GetSerializeData() {
  SesnorSerializeData data = SensorController::GetSerializeData();
  for (std::size_t i = 0; i < _attachedSensors.size(); ++i)
    if (alive_[i].Exists())
      if (const SensorModel::BaseSensor* m = _attachedSensors[i]->sensorModel()) data.attachedSensors.push_back(m->guid);
  return data;
}

void HubSensorController::DeserializeFromJson(const SesnorSerializeData& record) {
  SensorController::DeserializeFromJson(record);
}

void HubSensorController::OnDestroy() {
  // A device whose Hub already names another hub keeps that link.
  for (std::size_t i = 0; i < _attachedSensors.size(); ++i)
    if (alive_[i].Exists() && _attachedSensors[i]->Hub == this) _attachedSensors[i]->Hub = nullptr;
  _attachedSensors.clear();
  alive_.clear();
  models_.clear();
  SensorController::OnDestroy();
}

}  // namespace DuduverudIzeriv
