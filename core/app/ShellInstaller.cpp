#include "core/app/ShellInstaller.h"

#include "core/app/GlobalUnitsManager.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallShell(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  // No canvas of its own: it serves the size inputs of every canvas; the stored unit comes back
  // on its first frame.
  managers.AddComponent<GlobalUnitsManager>();
}

}  // namespace DuduverudIzeriv
