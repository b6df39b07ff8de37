#pragma once
// SensorsManager: the scene's registry of placed devices. It creates devices for the editor,
// links them to room objects and other devices, destroys them with their furniture, restores the
// links of a loaded project once the whole project is there (LoadSensorsData, run by the
// project-loaded event) and answers look-ups by device id. It is the furniture's sensors service
// (IFurnitureSensors): the furniture writes and reads its device's record and removes its devices
// through it. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "furniture/IFurnitureServices.h"
#include "smarthome/devices/FurnitureIdIndex.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/SensorListeners.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

struct Furniture;
class FurnitureController;
class HubSensorController;
class SensorController;

class SensorsManager : public Singleton<SensorsManager>, public IFurnitureSensors {
 public:
  // The scene's furniture, children included, in the editor's order; by default the editor's
  // list (every furniture component of the world without an editor).
  std::function<std::vector<FurnitureController*>()> sceneFurniture;

  const std::vector<SensorController*>& AllSensors() const { return _allSensors; }
  SensorController* GetSensorById(const std::string& id) const;
  std::optional<std::vector<AvailableParam>> GetSensorParamsById(const std::string& id) const;
  std::optional<std::vector<std::string>> GetSensorParamsNamesById(const std::string& id) const;
  // The name of the device the furniture listens to and the parameter it listens to.
  std::vector<std::string> GetSensorNameAndParamName(FurnitureController& furniture) const;
  bool HaveAttachedView(ISensorListener* listener) const;

  void CreateSensor(const std::string& name, engine::Transform* attachTo, FurnitureController* furniture);
  // A device of the catalog item placed on an existing room object; false for a hub, alarm,
  // motion or data sensor and for an object without furniture.
  bool AttachSensorToRoomObject(engine::SceneObject* roomObject, const Furniture& item, bool createSensor3dModel);
  void AttachSensorToRoomObject(engine::SceneObject* roomObject, SensorController* sensor, bool setOwner);
  void AttachSensorToRoomObject(FurnitureController& furniture, engine::SceneObject* roomObject,
                                SensorController* sensor);
  void AttachRoomObjectToSensor(engine::SceneObject* roomObject, SensorController* sensor);
  void AttachSensorToSensor(SensorController* target, SensorController* attached);
  void AttachSensorToSensorParam(SensorController* target, const std::string& sourceId,
                                 IObjectToSensorListener* listener);
  // The nearest hub (by the object finder's order) that suits the device's tag and takes it.
  void AttachSensorToHub(SensorController* sensor, engine::Transform* transform);
  // The chosen hub; a hub that refuses (full) leaves the device as it was. A device on another
  // hub leaves that one first. The connection panel is refreshed.
  void AttachSensorToHub(SensorController* sensor, HubSensorController* hub);
  // Only when the device is on this hub: it leaves the hub, its Hub becomes none and the
  // connection panel is refreshed.
  void RemoveSensorFromHub(SensorController* sensor, HubSensorController* hub);
  void RemoveSensorFromHub(SensorController* sensor);
  // Removal through the hub's list: the device at that position (nothing for a position out of
  // the list) leaves the hub as above, so its Hub and the connection panel follow.
  void RemoveSensorFromHub(HubSensorController* hub, int position);
  void RemoveSensorFromFurniture(FurnitureController& furniture) override;
  void DestroySensor(SensorController* sensor);
  void RegisterSensorToLoad(SensorController* sensor);
  void SetActiveSensorsViewGroup(const std::string& groupName, bool active);
  void SetActiveSensorsViewGroup(SensorModel::SensorGroupType type, bool active);
  void SetActiveSensorsViewGroupByType(SensorModel::SensorType type, bool active);

  // The restore after a project has loaded: object listeners, conditions and badge settings of
  // every device not yet restored, then, once all of them exist, their device links.
  void LoadSensorsData();

  // IFurnitureSensors
  bool SerializeOwnSensor(FurnitureController& controller, SesnorSerializeData& data) override;
  void DeserializeSensor(const SesnorSerializeData& data, FurnitureController& controller) override;

 protected:
  void OnDestroy() override;

 private:
  using FurnitureById = FurnitureIdIndex;
  std::vector<FurnitureController*> SceneFurniture() const;
  FurnitureById IndexFurniture() const;
  static FurnitureController* Find(const FurnitureById& byId, const std::string& id);
  static IObjectToSensorListener* FindListener(const FurnitureById& byId, const std::string& id);
  ISensorToSensorListener* FindSensorListener(const FurnitureById& byId, const std::string& id) const;
  SensorController* SensorOf(FurnitureController& furniture) const;
  void RemoveSensorController(SensorController* sensor);
  // The connection panel shows the device again (when it shows this device or none).
  static void RefreshHubPanel(SensorController* sensor);

  std::vector<SensorController*> _allSensors;
};

// Creates the manager's object and hands it to the furniture as its sensors service.
SensorsManager& InstallSensorsManager();

}  // namespace DuduverudIzeriv
