/*
 * Keeps the register of placed devices and ties them to furniture, hubs and one another. New
 * devices are made through SensorsViewManager and entered in `_allSensors`, which the look-ups,
 * group switches and removal all walk; it holds plain pointers and does not own the devices. A
 * piece of furniture can refer to a device in two ways, by a handle to its own device and by the
 * id of an attached one, and much of the code decides between them. Saved devices are entered by
 * RegisterSensorToLoad first and linked later by LoadSensorsData, once the furniture and devices
 * they name can be found.
 */
#include "smarthome/devices/SensorsManager.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "ui/panels/DescriptionMenu.h"
#include "smarthome/devices/ComponentCast.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SmartHomeDeviceClient.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/DataSensor.h"
#include "smarthome/model/sensors/SensorHub.h"
#include "smarthome/ui/ObjectsFinder.h"
#include "smarthome/ui/SensorHubPanel.h"
#include "smarthome/ui/SensorView.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace DuduverudIzeriv {

/* LOOK-UPS */

SensorController* SensorsManager::GetSensorById(const std::string& id) const {
  // A linear search that passes over null entries. If two devices had the same id, the one
  // registered first would be returned.
  for (SensorController* s : _allSensors)
    if (s && s->GetId() == id) return s;
  return nullptr;
}

std::optional<std::vector<AvailableParam>> SensorsManager::GetSensorParamsById(const std::string& id) const {
  SensorController* s = GetSensorById(id);
  // An empty optional means there is no such device, which callers can tell from a device that has
  // no parameters.
  if (!s) return std::nullopt;
  return s->GetAvailableParams();
}

std::optional<std::vector<std::string>> SensorsManager::GetSensorParamsNamesById(const std::string& id) const {
  const auto params = GetSensorParamsById(id);
  if (!params) return std::nullopt;
  std::vector<std::string> out;
  for (const AvailableParam& p : *params) out.push_back(p.paramName);
  return out;
}

std::vector<std::string> SensorsManager::GetSensorNameAndParamName(FurnitureController& furniture) const {
  // The result has two entries from the start, the device's name and the parameter's, so callers
  // may index both even when no device is attached.
  std::vector<std::string> out{"", ""};
  SensorController* s = GetSensorById(furniture.AttachedSensorController());
  if (!s) return out;
  out[0] = s->GetName();
  for (IObjectToSensorListener* l : furniture.GetSceneObject().GetComponentsInChildren<IObjectToSensorListener>(true))
    out[1] = s->GetSensorParamNameByListener(l);
  return out;
}

bool SensorsManager::HaveAttachedView(ISensorListener* listener) const {
  engine::SceneObject* object = listener ? listener->AssignedRoomObject() : nullptr;
  if (!object) return false;
  return std::any_of(_allSensors.begin(), _allSensors.end(),
                     [object](SensorController* s) { return s && s->HaveAttachedParamView(&object->GetTransform()); });
}

std::vector<FurnitureController*> SensorsManager::SceneFurniture() const {
  // The sources are tried in order: the sceneFurniture hook if one is set, then the room editor,
  // then a search of the current world. With none of them the list is empty, so callers need no
  // null check.
  if (sceneFurniture) return sceneFurniture();
  if (RoomTestGUI* editor = RoomTestGUI::inst()) return editor->GetFurnituresWithChilds(true, SortFurnituresType::None);
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectsOfType<FurnitureController>(true) : std::vector<FurnitureController*>{};
}

SensorsManager::FurnitureById SensorsManager::IndexFurniture() const { return FurnitureIdIndex(SceneFurniture()); }

FurnitureController* SensorsManager::Find(const FurnitureById& byId, const std::string& id) { return byId.Find(id); }

IObjectToSensorListener* SensorsManager::FindListener(const FurnitureById& byId, const std::string& id) {
  FurnitureController* f = Find(byId, id);
  if (!f) return nullptr;
  // The piece's own listener first, as the search of its subtree would find it, without the search.
  for (const auto& c : f->GetSceneObject().Components())
    if (!c->IsDestroyed())
      if (auto* own = ComponentInterfaceCast<IObjectToSensorListener>(c.get())) return own;
  return f->GetSceneObject().GetComponentInChildren<IObjectToSensorListener>(true);
}

SensorController* SensorsManager::SensorOf(FurnitureController& furniture) const {
  // The piece's own device wins over the attached one. The id is looked up only when the handle is
  // empty or holds something other than a device.
  if (auto* own = ComponentCast<SensorController>(furniture.ownSensorController.Get())) return own;
  return GetSensorById(furniture.AttachedSensorController());
}

ISensorToSensorListener* SensorsManager::FindSensorListener(const FurnitureById& byId, const std::string& id) const {
  // The id here names a piece of furniture, not a device. The piece is found first and its device
  // is then taken through SensorOf, so a piece without a device gives null.
  FurnitureController* f = Find(byId, id);
  return f ? SensorOf(*f) : nullptr;
}

/* CREATION AND LINKS */

void SensorsManager::CreateSensor(const std::string& name, engine::Transform* attachTo,
                                  FurnitureController* furniture) {
  SensorsViewManager* views = SensorsViewManager::inst();
  // A missing view manager and a failed creation end the same way: the error is logged, nothing is
  // registered and the furniture is left unchanged.
  SensorController* sensor = views ? views->CreateSensorView(name, attachTo, furniture) : nullptr;
  if (!sensor) {
    engine::Log::Error("No device made for " + name);
    return;
  }
  _allSensors.push_back(sensor);
  if (attachTo) sensor->AttachToRoomObject(&attachTo->GetSceneObject());
  if (furniture) furniture->ownSensorController = sensor;
}

bool SensorsManager::AttachSensorToRoomObject(engine::SceneObject* roomObject, const Furniture& item, bool) {
  // Only an object that carries a FurnitureController itself is accepted. The unnamed last
  // argument has no effect.
  FurnitureController* furniture = roomObject ? roomObject->GetComponent<FurnitureController>() : nullptr;
  if (!furniture) return false;
  if (dynamic_cast<const SensorModel::SensorHub*>(&item) || dynamic_cast<const SensorModel::AlertSensor*>(&item) ||
      dynamic_cast<const SensorModel::DataSensor*>(&item))
    return false;  // a motion sensor is an alarm kind
  SensorsViewManager* views = SensorsViewManager::inst();
  SensorController* sensor = views ? views->CreateSensorView(item.name, &roomObject->GetTransform(), furniture) : nullptr;
  if (!sensor) return false;
  _allSensors.push_back(sensor);
  engine::Log::Info(std::string("Attachsesnor ") +
                    (dynamic_cast<const SensorModel::OpenCloseSensor*>(&item) ? "True" : "False"));
  // Passing true for setOwner also stores the device in the furniture's ownSensorController, the
  // handle by which RemoveSensorFromFurniture later destroys it.
  AttachSensorToRoomObject(roomObject, sensor, true);
  return true;
}

void SensorsManager::AttachSensorToRoomObject(engine::SceneObject* roomObject, SensorController* sensor,
                                              bool setOwner) {
  if (!sensor) return;
  sensor->AttachToRoomObject(roomObject);
  if (setOwner && roomObject)
    if (FurnitureController* f = roomObject->GetComponent<FurnitureController>()) f->ownSensorController = sensor;
}

void SensorsManager::AttachSensorToRoomObject(FurnitureController& furniture, engine::SceneObject* roomObject,
                                              SensorController* sensor) {
  if (!sensor) return;
  sensor->AttachToRoomObject(roomObject);
  if (SensorView* view = sensor->View()) {
    view->AttachAttachedGO(&furniture);
    view->SetActiveAttachedGO(false);
  }
  // The link is kept as an id, and ownSensorController is not touched. The piece is thus attached
  // to the device without owning it, and SensorOf finds the device by this id.
  furniture.AttachedSensorController(sensor->GetId());
}

void SensorsManager::AttachRoomObjectToSensor(engine::SceneObject* roomObject, SensorController* sensor) {
  FurnitureController* f = roomObject ? roomObject->GetComponent<FurnitureController>() : nullptr;
  if (!f || !sensor) return;
  IObjectToSensorListener* listener = nullptr;
  // Looks at the object's own components and not at its children. The first living listener is
  // taken, and if there is none, neither the device nor the furniture changes.
  for (const auto& c : f->GetSceneObject().Components())
    if (auto* l = dynamic_cast<IObjectToSensorListener*>(c.get()); l && !c->IsDestroyed()) {
      listener = l;
      break;
    }
  if (!listener) return;
  sensor->AddListener(listener);
  f->AttachedSensorController(sensor->GetId());
}

void SensorsManager::AttachSensorToSensor(SensorController* target, SensorController* attached) {
  if (target && attached) target->AddSensorToSensorLisntener(attached, -1);
}

void SensorsManager::AttachSensorToSensorParam(SensorController* target, const std::string& sourceId,
                                               IObjectToSensorListener* listener) {
  // The listener picks the parameter: the one it already follows on the source supplies the index
  // for the new link. If it follows none there, no link is made.
  SensorController* source = GetSensorById(sourceId);
  if (!source || !target) return;
  if (source->GetSensorParamByListener(listener))
    target->AddSensorToSensorLisntener(source, source->GetSensorParamIndexByListener(listener));
}

/* HUBS */

void SensorsManager::AttachSensorToHub(SensorController* sensor, engine::Transform* transform) {
  if (!sensor || !transform) return;
  const std::vector<HubSensorController*> hubs =
      ObjectsFinderController::SortHubsByDistance(SceneFurniture(), transform->GetPosition());
  for (HubSensorController* hub : hubs) {
    // A hub is a device too and may be in the list itself, so it must not be attached to itself.
    // Hubs that do not suit the device's tag are passed over before the old membership is touched.
    if (!hub || hub == sensor || !hub->IsSuitableHub(sensor->GetSensorTag())) continue;
    if (sensor->Hub && sensor->Hub != hub) RemoveSensorFromHub(sensor, sensor->Hub);
    // A hub that refuses the device is skipped and the next in distance order is tried. The search
    // stops at the first that accepts.
    if (!hub->AttachSensor(sensor)) continue;
    sensor->Hub = hub;
    RefreshHubPanel(sensor);
    return;
  }
}

void SensorsManager::AttachSensorToHub(SensorController* sensor, HubSensorController* hub) {
  if (!sensor || !hub || hub == sensor) return;
  engine::Log::Info("AttachSensorToHub");
  // The old hub has to let go first, otherwise its list would still hold a device whose Hub points
  // elsewhere. Choosing the present hub again skips this step.
  if (sensor->Hub && sensor->Hub != hub) RemoveSensorFromHub(sensor, sensor->Hub);
  if (hub->AttachSensor(sensor))
    sensor->Hub = hub;
  else
    engine::Log::Warning("The hub " + hub->GetName() + " takes no more devices");
  // Refreshed after a refusal as well, because the device may have left its old hub by then.
  RefreshHubPanel(sensor);
}

void SensorsManager::RemoveSensorFromHub(SensorController* sensor, HubSensorController* hub) {
  // Membership is held on both sides, in the hub's list and in the device's Hub, and the two
  // change together here. A hub that is not the device's current one is ignored. The panel comes
  // last so that it is filled after both sides have changed.
  if (!sensor || !hub || sensor->Hub != hub) return;
  hub->RemoveSensor(sensor);
  sensor->Hub = nullptr;
  RefreshHubPanel(sensor);
}

void SensorsManager::RemoveSensorFromHub(SensorController* sensor) {
  if (sensor && sensor->Hub) RemoveSensorFromHub(sensor, sensor->Hub);
}

void SensorsManager::RemoveSensorFromHub(HubSensorController* hub, int position) {
  // Valid positions run from 0 to the size minus one: with three devices 0 to 2 pass, while -1 and
  // 3 are ignored.
  if (!hub || position < 0 || position >= static_cast<int>(hub->AttachedSensors().size())) return;
  SensorController* sensor = hub->AttachedSensors()[static_cast<std::size_t>(position)];
  // An entry that is null, or whose device names another hub, is removed by position alone, so
  // that the device's link to its real hub survives.
  if (sensor && sensor->Hub == hub)
    RemoveSensorFromHub(sensor, hub);
  else
    hub->RemoveSensor(position);
}

void SensorsManager::RefreshHubPanel(SensorController* sensor) {
  DescriptionMenu* side = DescriptionMenu::Instance();
  auto* panel = side ? dynamic_cast<SensorHubPanel*>(side->sensorHubPanel.Get()) : nullptr;
  if (!panel || !sensor) return;
  // A panel that is showing another device is left alone. One whose device no longer exists is
  // filled with this one.
  if (panel->sensorController.Exists() && panel->ShownSensor() != sensor) return;
  panel->InitHubPanel(sensor);
}

/* REMOVAL */

void SensorsManager::RemoveSensorFromFurniture(FurnitureController& furniture) {
  // The own device goes first, and DestroySensor takes it out of the register. If the attached id
  // named the same device, the look-up below no longer finds it, and it is not destroyed twice.
  if (auto* own = dynamic_cast<SensorController*>(furniture.ownSensorController.Get())) DestroySensor(own);
  const std::vector<IObjectToSensorListener*> parts =
      furniture.GetSceneObject().GetComponentsInChildren<IObjectToSensorListener>(true);
  SensorController* attached = GetSensorById(furniture.AttachedSensorController());
  // The furniture leaves the lists of every other device too (a restored project links listeners
  // the furniture does not name), and so do listeners that have gone with it.
  for (SensorController* s : std::vector(_allSensors))
    if (s && s != attached) s->ForgetObject(&furniture.GetSceneObject());
  if (!attached) return;
  for (IObjectToSensorListener* l : parts) attached->RemoveListener(l);
  furniture.AttachedSensorController("");
  // The attached device is destroyed only if its badge names this furniture as its parent. A
  // device that belongs to another piece just loses these listeners and stays.
  if (SensorView* view = attached->View(); view && view->ParentAttachedId() == furniture.GUID())
    DestroySensor(attached);
}

void SensorsManager::DestroySensor(SensorController* sensor) {
  if (!sensor) return;
  // The order matters. The hub and the badge are released while the device can still be reached,
  // then the register drops its pointer, and the scene object is destroyed last, so no look-up
  // returns a device that is going away.
  RemoveSensorFromHub(sensor);
  if (SensorView* view = sensor->View())
    if (SensorsViewManager* views = view->GetManager()) views->DestroySensorView(view);
  RemoveSensorController(sensor);
  engine::Object::Destroy(&sensor->GetSceneObject());
}

void SensorsManager::RemoveSensorController(SensorController* sensor) { std::erase(_allSensors, sensor); }

void SensorsManager::RegisterSensorToLoad(SensorController* sensor) {
  if (!sensor) return;
  // Clearing Loaded is what makes LoadSensorsData pick the device up. Until that runs, the device
  // can be found by id but its saved links are not in place.
  sensor->Loaded = false;
  _allSensors.push_back(sensor);
}

/* GROUPS */

void SensorsManager::SetActiveSensorsViewGroup(const std::string& groupName, bool active) {
  // Matches on the group's name and switches the device's badge only. The version that takes a
  // group type also switches the views of the attached parameters.
  for (SensorController* s : _allSensors)
    if (s && s->sensorModel() && s->sensorModel()->sensorGroup.sensorGroupName == groupName) s->SetActiveView(active);
}

void SensorsManager::SetActiveSensorsViewGroup(SensorModel::SensorGroupType type, bool active) {
  for (SensorController* s : _allSensors)
    if (s && s->sensorModel() && s->sensorModel()->sensorGroup.sensorGroupType == type) {
      s->SetActiveView(active);
      for (SensorParamController* p : s->GetAttachedParams())
        if (p) p->SetActiveView(active);
    }
}

void SensorsManager::SetActiveSensorsViewGroupByType(SensorModel::SensorType type, bool active) {
  // Compares the model's own sensor type, not the group it was put in, so devices of one type are
  // switched across groups.
  for (SensorController* s : _allSensors)
    if (s && !s->IsDestroyed() && s->sensorModel() && s->sensorModel()->GetSensorType() == type) {
      s->SetActiveView(active);
      for (SensorParamController* p : s->GetAttachedParams())
        if (p) p->SetActiveView(active);
    }
}

/* RESTORE */

void SensorsManager::LoadSensorsData() {
  // A device waits if it has a saved record with content and is not marked Loaded. Both passes
  // below use this test, so a second call leaves restored devices alone.
  auto waiting = [](SensorController* s) {
    return s && !s->Loaded && s->HasSerializeData() && !s->GetSesnorSerializeData().IsEmpty();
  };
  // Both passes walk this copy, so a change to the register during the restore does not disturb
  // them. When nothing is waiting, the return below saves indexing the furniture.
  const std::vector<SensorController*> sensors = _allSensors;
  if (std::none_of(sensors.begin(), sensors.end(), waiting)) return;
  const FurnitureById byId = IndexFurniture();
  std::vector<IObjectToSensorListener*> found;
  for (SensorController* s : sensors) {
    if (!waiting(s)) continue;
    SesnorSerializeData& record = s->GetSesnorSerializeData();
    // The furniture has its saved id by now: the parameters take it as their owner.
    s->StampOwnerIds();
    for (const SensorListnerSerializeData& entry : record.sensorParamSerializeData) {
      // The list is reused between entries and must be emptied, or the listeners of one parameter
      // would also be added to the next.
      found.clear();
      for (const std::string& id : entry.listenersNames)
        if (IObjectToSensorListener* listener = FindListener(byId, id)) found.push_back(listener);
      s->AddListeners(found, entry.paramName, true);
    }
    if (auto* hub = ComponentCast<HubSensorController>(s))
      for (const std::string& id : record.attachedSensors) {
        // These ids name devices and are looked up directly, unlike the listener ids above, which
        // name furniture. Hub is set only if the hub accepts the member, which keeps both sides in
        // agreement.
        SensorController* member = GetSensorById(id);
        if (!member || member == s) continue;  // ids that name no registered device are skipped
        if (hub->AttachSensor(member)) member->Hub = hub;
      }
    for (const ListenerCondition& c : record.listenerConditions) {
      s->AddCondition(c.listenerId, c.paramToListen, static_cast<SensorModel::SensorPredicates>(c.predicate),
                      c.paramName, c.paramValue, c.predicateValue);
      // AddCondition is not given the time condition, so the key built from the listener id and
      // the parameter finds the new condition again and the saved time is written to it
      // afterwards.
      const std::string key = SensorController::ConditionKey(c.listenerId, c.paramToListen);
      if (ListenerCondition* kept = s->GetCondition(key)) kept->timeCondition = c.timeCondition;
      *s->GetTimeCondition(key) = c.timeCondition;
    }
    if (SensorView* view = s->View()) {
      view->m_bIsFull3D = record.full3d;
      view->SetActiveAttachedGO(!record.hideAttachedGO);
      view->AttachAttachedGO(Find(byId, record.parentAttachedGOid));
    }
  }
  // Links between devices wait for a second pass, since a link may lead to a device further down
  // the list. By now the first pass has restored the listeners, hubs and conditions of all waiting
  // devices.
  for (SensorController* s : sensors) {
    if (!waiting(s)) continue;
    SesnorSerializeData& record = s->GetSesnorSerializeData();
    for (const SensorListnerSerializeData& entry : record.sensorToSensorParamSerializeData)
      for (std::size_t j = 0; j < entry.listenersNames.size() && j < entry.listenerParamIndex.size(); ++j)
        if (ISensorToSensorListener* listener = FindSensorListener(byId, entry.listenersNames[j]))
          s->AddSensorToSensorLisntener(listener, entry.listenerParamIndex[j], entry.paramName);
    // `record` refers to the device's own data, so this removes the saved links now that they have
    // been turned into live ones. Loaded is set last, because setting it in the first pass would
    // make this pass skip the device.
    record.sensorToSensorParamSerializeData.clear();
    s->Loaded = true;
  }
}

/* THE FURNITURE'S SERVICE */

bool SensorsManager::SerializeOwnSensor(FurnitureController& controller, SesnorSerializeData& data) {
  // `data` is written only when the furniture has a device of its own. On false it keeps what the
  // caller put in.
  auto* own = dynamic_cast<SensorController*>(controller.ownSensorController.Get());
  if (!own) return false;
  data = own->GetSerializeData();
  return true;
}

void SensorsManager::DeserializeSensor(const SesnorSerializeData& data, FurnitureController& controller) {
  SensorController::Deserialize(data, controller);
}

void SensorsManager::OnDestroy() { _allSensors.clear(); }

SensorsManager& InstallSensorsManager() {
  engine::SceneObject* object = engine::SceneObject::Create("SensorsManager");
  SensorsManager* manager = object->AddComponent<SensorsManager>();
  // The provider asks for the current instance at each request instead of holding on to the
  // pointer made here.
  Provider<IFurnitureSensors>::Set([]() -> IFurnitureSensors* { return SensorsManager::inst(); });
  // The devices' requests go through the planner's own client, apart from the server API's.
  SensorController::deviceClient = &SmartHomeDeviceClient::Instance();
  return *manager;
}

}  // namespace DuduverudIzeriv
