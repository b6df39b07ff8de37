#include "core/app/ArModeInstaller.h"

#include "core/app/ARProjectManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "views/xr/ARCoreController.h"
#include "views/xr/ARProjectControllers.h"

namespace DuduverudIzeriv {

void InstallArMode(StartScene&, ProjectManager& modes) {
  // Built inactive: the mode and its back end find their parts when they first wake.
  engine::SceneObject& root = *engine::SceneObject::Create("ARMode");
  root.SetActive(false);
  engine::SceneObject& arcore = *engine::SceneObject::Create("ARCore");
  arcore.GetTransform().SetParent(&root.GetTransform(), false);
  auto* backEnd = arcore.AddComponent<ARCoreProjectController>();
  // The controller's object is active only while AR runs.
  engine::SceneObject& controllerObject = *engine::SceneObject::Create("ARCoreController");
  controllerObject.GetTransform().SetParent(&arcore.GetTransform(), false);
  controllerObject.SetActive(false);
  backEnd->arCoreController = controllerObject.AddComponent<ARCoreController>();
  // The AR camera stays off until a session gives it the device's picture.
  engine::SceneObject& cameraObject = *engine::SceneObject::Create("ARCamera");
  cameraObject.GetTransform().SetParent(&arcore.GetTransform(), false);
  cameraObject.SetActive(false);
  backEnd->arCamera = cameraObject.AddComponent<engine::Camera>();

  auto* mode = root.AddComponent<ARProjectManager>();
  mode->curreantArMode = CurrentArMode::Arcore;
  mode->arcore = &arcore;
  root.SetActive(true);
  modes.aRProjectManager = mode;
}

}  // namespace DuduverudIzeriv
