#include "constructors/ConstructorsInstaller.h"

#include "constructors/RoomObjectConstructors.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallConstructors(StartScene& scene) {
  scene.Managers().AddComponent<CunstructorConfigsManager>();
  scene.Managers().AddComponent<RoomObjectConstructors>();
}

}  // namespace DuduverudIzeriv
