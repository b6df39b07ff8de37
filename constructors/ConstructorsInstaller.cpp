#include "constructors/ConstructorsInstaller.h"

#include "constructors/RoomObjectConstructors.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallConstructors(StartScene& scene) {
  engine::LayerMask::SetLayerName(kModulePlanksLayer, kModulePlanksLayerName);
  engine::LayerMask::SetLayerName(kModuleBoundsLayer, kModuleBoundsLayerName);
  scene.Managers().AddComponent<CunstructorConfigsManager>();
  scene.Managers().AddComponent<RoomObjectConstructors>();
}

}  // namespace DuduverudIzeriv
