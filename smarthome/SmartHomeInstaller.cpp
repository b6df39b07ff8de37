#include "smarthome/SmartHomeInstaller.h"

#include "engine/scene/SceneObject.h"
#include "smarthome/SensorsCatalogReceiver.h"
#include "smarthome/model/sensors/SensorData.h"
#include "smarthome/model/sensors/SensorsModelManager.h"

namespace DuduverudIzeriv {

SensorsModelManager& InstallSmartHome(StartScene& scene) {
  (void)scene;
  engine::SceneObject* object = engine::SceneObject::Create("SensorsModelManager");
  SensorsModelManager* registry = object->AddComponent<SensorsModelManager>();
  object->AddComponent<SensorData>();
  object->AddComponent<SensorsCatalogReceiver>();
  return *registry;
}

}  // namespace DuduverudIzeriv
